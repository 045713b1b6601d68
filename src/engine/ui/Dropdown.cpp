/*
 * A click builds the list of options straight on the canvas and gives this object the keyboard;
 * choosing an item, clicking the sheet, Escape, new options or being disabled all end in Close.
 * The chosen index lives in `value`, and SetValue alone changes it, together with the caption.
 * OnUpdate keeps the keyboard in step with whether the list exists.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/Canvas.h"
#include "engine/text/Text.h"
#include "engine/ui/Builders.h"

namespace Quorin {

Dropdown::Dropdown(Text& caption, FrameBuilder buildFrame, ItemBuilder buildItem)
    : caption(&caption), buildFrame(std::move(buildFrame)), buildItem(std::move(buildItem)) {}

void Dropdown::SetOptions(std::vector<std::string> labels) {
    // Closed first, because the items of an open list hold indices into the old options.
    Close();
    options = std::move(labels);
    SetValue(value, false);
}

void Dropdown::SetValue(int index, bool notify) {
    // With three options, 7 becomes 2 and -1 becomes 0. With none the upper bound is -1, which the
    // outer max lifts to 0, so `value` is never negative and the caption goes blank.
    index = std::max(0, std::min(index, static_cast<int>(options.size()) - 1));
    caption->SetText(options.empty() ? "" : options[static_cast<std::size_t>(index)]);
    if (std::exchange(value, index) != index && notify) Changed(index);
}

void Dropdown::Close() {
    if (Input::HasInstance() && Input::Instance().Focused() == this) Input::Instance().Focus(nullptr);
    // The parent is the sheet under the list. Destroying the list alone would leave the sheet on
    // the canvas, still catching clicks.
    if (list) list->Parent()->Destroy();
}

void Dropdown::OnKey(const KeyChanged& key) {
    if (key.Key == Key::Escape) Close();
}

void Dropdown::OnUpdate(float deltaTime) {
    // Scrolling the open list took the keyboard from it; nothing else can, as the sheet covers the rest. A list
    // destroyed with its canvas gives the keyboard back.
    Input& input = Input::Instance();
    if (list && !input.Focused()) input.Focus(this);
    if (!list && input.Focused() == this) input.Focus(nullptr);
    Button::OnUpdate(deltaTime);
}

void Dropdown::OnClick() {
    Open();
    Button::OnClick();
}

void Dropdown::OnDisable() {
    // The list hangs on the canvas and not below this node, so it would not vanish along with the
    // button.
    Close();
    Button::OnDisable();
}

void Dropdown::Open() {
    using namespace Ui;
    const auto item = [this](int index) {
        return Element(buildItem(options[static_cast<std::size_t>(index)], index == value)).OnClick([this, index] {
            Close();
            SetValue(index);
        });
    };
    const Element items = Column(Repeat(static_cast<int>(options.size()), item)).AlignX(Alignment::Stretch);

    // The list lies on the canvas itself, beyond the reach of any clipping, over a sheet that closes it when clicked.
    Node& canvas = GetNode().GetInParents<Canvas>()->GetNode();
    const Rect face = canvas.LocalToScreen().Inverse().Bounds(GetNode().ScreenRect());
    const float roomBelow = face.Min.y - canvas.LocalRect().Min.y;
    const float roomAbove = canvas.LocalRect().Max.y - face.Max.y;

    const Element frame = Element(buildFrame(Scroll(items).Grow().Stretch())).Width(face.Width());
    // Below is preferred if the list fits there or if there is no more room above. With 100 below
    // and 460 above, a list of 80 opens below, while one of 500 opens above and is held to 460,
    // where it scrolls.
    const bool below = frame->PreferredSize().y <= roomBelow || roomBelow >= roomAbove;
    frame.MaxHeight(below ? roomBelow : roomAbove)
        .Pivot(below ? Anchor::Top : Anchor::Bottom)
        .Offset(face.PointAt(below ? Anchor::Bottom : Anchor::Top));
    list = &frame.GetNode();
    Screen(frame)
        .Named("Dropdown List")
        .Order(std::numeric_limits<int>::max())
        .OnClick(*this, &Dropdown::Close)
        .Into(canvas);
    Input::Instance().Focus(this);
}

} // namespace Quorin
