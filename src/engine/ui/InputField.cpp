/*
 * Edits one line of UTF-8 text, with positions counted in characters rather than bytes. The label
 * shows the text with the input method's unfinished composition inserted at the caret. Typing,
 * pasting, deleting and SetText go through Replace, which hands over to MoveCaret, which clamps
 * the index and has Refresh rebuild the label. Editing means holding the keyboard focus of Input,
 * so ending it is asked of Input, and OnFocusLost then cleans up. While editing, each late update
 * blinks the caret and slides the label.
 */
#include "engine/ui/InputField.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/text/Text.h"
#include "engine/text/Utf8.h"
#include "engine/window/Window.h"

namespace Quorin {
namespace {

constexpr float BlinkPeriod = 1;
constexpr float CaretRoom = 4;

} // namespace

InputField::InputField(Text& label, Node& caret, Node& placeholder)
    : label(&label), caret(&caret), placeholder(&placeholder) {
    label.EditStyle().Markup = false;
    label.EditStyle().Wrap = false;
    caret.SetActive(false);
    Refresh();
}

void InputField::SetText(std::string_view value, bool notify) {
    Replace(0, Utf8::Length(text), value, notify);
}

void InputField::SetMasked(bool value) {
    masked = value;
    Refresh();
}

bool InputField::IsEditing() const {
    return Input::Instance().Focused() == this;
}

void InputField::BeginEditing() {
    if (!Interactable || !IsActiveAndEnabled() || IsEditing()) return;
    Input::Instance().Focus(this);
    Window::Instance().SetTextEntry(GetNode().ScreenRect());
    caret->SetActive(true);
    MoveCaret(Utf8::Length(text));
}

void InputField::OnPointerDown(const PointerEvent& event) {
    BeginEditing();
    // BeginEditing puts the caret at the end, and the press then overrides that. The caret goes
    // before the first character whose center is not left of the press: with centers at 5, 15 and
    // 25, a press at 17 gives 2.
    const float x = label->GetNode().ScreenToLocal(event.Position).x;
    int character = 0;
    while (character < label->CharacterCount() && label->CharacterRect(character).Center().x < x) ++character;
    MoveCaret(character);
}

void InputField::OnKey(const KeyChanged& key) {
    if (!composition.empty()) return; // The keys are the input method's.
    if (key.Control && key.Key == Key::V) return OnTextTyped(Window::Instance().Clipboard());
    if (key.Control && key.Key == Key::C && !masked) return Window::Instance().SetClipboard(text);

    switch (key.Key) {
        case Key::Left: return MoveCaret(caretIndex - 1);
        case Key::Right: return MoveCaret(caretIndex + 1);
        case Key::Home: return MoveCaret(0);
        case Key::End: return MoveCaret(Utf8::Length(text));
        // At the start both bounds are 0, so nothing is removed and Changed stays silent. With
        // Control, all before the caret goes.
        case Key::Backspace: return Replace(key.Control ? 0 : std::max(0, caretIndex - 1), caretIndex, "");
        case Key::Delete: return Replace(caretIndex, caretIndex + 1, "");
        case Key::Escape: return Input::Instance().Focus(nullptr);
        case Key::Enter: Input::Instance().Focus(nullptr); return Submitted(text);
        default: return;
    }
}

void InputField::OnTextTyped(std::string_view typed) {
    composition.clear();
    Replace(caretIndex, caretIndex, typed);
}

void InputField::OnTextComposed(std::string_view unfinished) {
    composition = Utf8::Printable(unfinished);
    Refresh();
}

void InputField::OnFocusLost() {
    Window::Instance().SetTextEntry(std::nullopt);
    composition.clear();
    caret->SetActive(false);
    label->GetNode().SetAnchoredPosition({});
    Refresh();
    EditingEnded(text);
}

void InputField::OnLateUpdate(float deltaTime) {
    if (!IsEditing()) return;
    blinkTime = std::fmod(blinkTime + deltaTime, BlinkPeriod);
    caret->Tint.a = blinkTime < BlinkPeriod / 2 ? 1 : 0;

    Node& line = label->GetNode();
    // The drawn caret follows the composition, which the caret index does not count.
    const float x = label->CharacterRect(caretIndex + Utf8::Length(composition)).Min.x - line.LocalRect().Min.x;
    caret->SetAnchoredPosition({x, 0});

    // Slides a long line no further than keeps the caret in view.
    const float room = line.Parent()->Size().x - CaretRoom;
    const float shift = std::min(std::max(line.AnchoredPosition().x, -x), room - x);
    line.SetAnchoredPosition({std::min(0.0f, std::max(shift, room - line.Size().x)), 0});
}

void InputField::OnDisable() {
    if (IsEditing()) Input::Instance().Focus(nullptr);
}

void InputField::Replace(int first, int end, std::string_view typed, bool notify) {
    const std::string before = text.substr(0, Utf8::Offset(text, first));
    const std::string after = text.substr(Utf8::Offset(text, end));
    std::string inserted = Utf8::Printable(typed);
    // Bytes of multi-byte characters are 0x80 or more and stay; as signed chars they would count
    // as below a space. Line breaks and tabs go.
    std::erase_if(inserted, [](unsigned char byte) { return byte < ' ' || byte == 0x7f; });
    // Only the insertion is cut, not the text around it: with a limit of 10, 4 characters before
    // and 3 after, it keeps at most 3.
    if (MaxLength > 0) inserted.resize(Utf8::Offset(inserted, MaxLength - Utf8::Length(before) - Utf8::Length(after)));

    const std::string previous = std::exchange(text, before + inserted + after);
    MoveCaret(first + Utf8::Length(inserted));
    if (notify && text != previous) Changed(text);
}

void InputField::MoveCaret(int character) {
    caretIndex = std::clamp(character, 0, Utf8::Length(text));
    blinkTime = 0;
    Refresh();
}

void InputField::Refresh() {
    std::string shown = text;
    shown.insert(Utf8::Offset(text, caretIndex), composition);
    placeholder->SetActive(shown.empty());
    if (masked)
        for (int left = Utf8::Length(std::exchange(shown, {})); left > 0; --left) shown += "•";
    label->SetText(std::move(shown));
}

} // namespace Quorin
