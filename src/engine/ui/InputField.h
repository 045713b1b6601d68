#pragma once

#include <string>

#include "engine/input/Handlers.h"
#include "engine/scene/Behaviour.h"

namespace Quorin {

class Text;

/// One line of typed text, with a caret, pasting, and input methods.
class InputField final : public Behaviour, public IPressHandler, public IKeyboardHandler {
public:
    /// `label` is anchored at the left of a parent that clips it, and `caret` at the left of `label`'s node.
    InputField(Text& label, Node& caret, Node& placeholder);

    Event<const std::string&> Changed;
    /// By Enter, by Escape or by a press elsewhere.
    Event<const std::string&> EditingEnded;
    /// By Enter, after `EditingEnded`.
    Event<const std::string&> Submitted;

    /// In characters; 0 for no limit.
    int MaxLength = 0;
    bool Interactable = true;

    const std::string& GetText() const { return text; }
    void SetText(std::string_view value, bool notify = true);
    /// Shows dots, and keeps the text from the clipboard.
    void SetMasked(bool value);

    bool IsEditing() const;
    void BeginEditing();

    void OnPointerDown(const PointerEvent& event) override;
    void OnKey(const KeyChanged& key) override;
    void OnTextTyped(std::string_view typed) override;
    void OnTextComposed(std::string_view unfinished) override;
    void OnFocusLost() override;

protected:
    void OnLateUpdate(float deltaTime) override;
    void OnDisable() override;

private:
    /// Puts as much of `typed` as is allowed in place of those characters, and the caret after it.
    void Replace(int first, int end, std::string_view typed, bool notify = true);
    void MoveCaret(int character);
    void Refresh();

    Weak<Text> label;
    Weak<Node> caret;
    Weak<Node> placeholder;
    std::string text;
    std::string composition;
    int caretIndex = 0;
    float blinkTime = 0;
    bool masked = false;
};

} // namespace Quorin
