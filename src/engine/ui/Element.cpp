/*
 * Turns chained layout calls into immediate writes on the scene node: its sizing for how it sits
 * in its parent, its arrangement for how it places its children, and behaviours found or added for
 * the rest. Nothing is collected for later, so of two calls that set the same property the later
 * one holds. At, Fill and Dock set several properties at once, so finer adjustments belong after
 * them.
 */
#include "engine/ui/Element.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/text/Text.h"
#include "engine/ui/HitArea.h"

namespace Quorin::Ui {
namespace {

Alignment AlignmentAt(float fraction) {
    return fraction < 0.5f ? Alignment::Start : fraction > 0.5f ? Alignment::End : Alignment::Center;
}

Graphic& FirstDrawn(Element element) {
    // Hit areas are passed over, since Clickable and Blocking may have put one on the node itself,
    // and a colour given to it would show nowhere.
    for (Graphic* graphic : element->GetAllInChildren<Graphic>(true))
        if (!dynamic_cast<HitArea*>(graphic)) return *graphic;
    // Reached only when nothing drawn was found, hence no Image either, so this call ends in the
    // exception from ThrowMissing.
    return element.Get<Image>();
}

} // namespace

Element Element::Named(std::string name) const {
    node->Name = std::move(name);
    return *this;
}

Element Element::Hidden() const {
    node->SetActive(false);
    return *this;
}

Element Element::Into(Node& parent) const {
    node->SetParent(parent);
    return *this;
}

Element Element::Size(float width, float height) const {
    node->SetSize({width, height});
    return *this;
}

Element Element::Width(float width) const {
    node->SetWidth(width);
    return *this;
}

Element Element::Height(float height) const {
    node->SetHeight(height);
    return *this;
}

Element Element::MinWidth(float width) const {
    node->EditSizing().Min.x = width;
    return *this;
}

Element Element::MinHeight(float height) const {
    node->EditSizing().Min.y = height;
    return *this;
}

Element Element::MaxWidth(float width) const {
    node->EditSizing().Max.x = width;
    return *this;
}

Element Element::MaxHeight(float height) const {
    node->EditSizing().Max.y = height;
    return *this;
}

Element Element::Grow(float share) const {
    node->EditSizing().Grow = share;
    return *this;
}

Element Element::AlignSelf(Alignment alignment) const {
    node->EditSizing().AlignSelf = alignment;
    return *this;
}

Element Element::At(Vector2 anchor, Vector2 offset) const {
    node->EditSizing().Floating = true;
    node->SetAnchor(anchor);
    // The anchor serves as pivot too, which makes the two points coincide. With {1, 1} and an
    // offset of {-10, -10}, the top right corner lies 10 left of and 10 below the parent's.
    return Pivot(anchor).Offset(offset);
}

Element Element::Fill(Insets margin) const {
    node->EditSizing().Floating = true;
    node->SetAnchors({0, 0}, {1, 1});
    // With the anchors spread, the size is a difference to the parent's. For margins of 10 left
    // and 30 right, a pivot at 0.5 and a parent 200 wide, the width is 200 - 40 = 160 and the
    // offset 10 - 40 * 0.5 = -10, so it spans 10 to 170. The pivot is read here, so set another
    // one before Fill.
    node->SetSize(-margin.Total());
    return Offset(Vector2{margin.Left, margin.Bottom} - margin.Total() * node->Pivot());
}

Element Element::Dock(Vector2 edge, float margin) const {
    // At moves it inwards by the margin: for the top edge and a margin of 8, {0, -0.5} * 16 gives
    // {0, -8}. It also sets both anchors to one point, so they can be spread along the edge only
    // afterwards. The width of -16 then leaves 8 free at either end, and the height stays open.
    At(edge, (Anchor::Center - edge) * (2 * margin));
    if (edge.x == Anchor::Center.x) {
        node->SetAnchors({0, edge.y}, {1, edge.y});
        return Width(-2 * margin);
    }
    node->SetAnchors({edge.x, 0}, {edge.x, 1});
    return Height(-2 * margin);
}

Element Element::Offset(Vector2 offset) const {
    node->SetAnchoredPosition(offset);
    return *this;
}

Element Element::Pivot(Vector2 pivot) const {
    node->SetPivot(pivot);
    return *this;
}

Element Element::Scale(Vector2 scale) const {
    node->SetScale(scale);
    return *this;
}

Element Element::Rotate(float degrees) const {
    node->SetRotation(degrees);
    return *this;
}

Element Element::Gap(float horizontal, float vertical) const {
    node->EditArrangement().Gap = {horizontal, vertical};
    return *this;
}

Element Element::Padding(Insets padding) const {
    node->EditArrangement().Padding = padding;
    return *this;
}

Element Element::AlignX(Alignment alignment) const {
    node->EditArrangement().AlignX = alignment;
    return *this;
}

Element Element::AlignY(Alignment alignment) const {
    node->EditArrangement().AlignY = alignment;
    return *this;
}

Element Element::Align(Vector2 anchor) const {
    // Anchors count y upwards, alignments from the top, hence the flip: a top anchor has y = 1,
    // which becomes 0 and so Start.
    return AlignX(AlignmentAt(anchor.x)).AlignY(AlignmentAt(1 - anchor.y));
}

Element Element::Background(std::string_view spriteKey) const {
    node->GetOrAdd<Image>().SetSprite(spriteKey);
    return *this;
}

Element Element::Background(Color color) const {
    Image& image = node->GetOrAdd<Image>();
    // Matters only while the image has no sprite. If an earlier Background gave it one, the same
    // Image is reused and the colour applies to that sprite.
    image.Solid = true;
    image.Color = color;
    return *this;
}

Element Element::Colored(Color color) const {
    FirstDrawn(*this).Color = color;
    return *this;
}

Element Element::Alpha(float alpha) const {
    node->Tint.a = alpha;
    return *this;
}

Element Element::Grey() const {
    node->Grey = true;
    return *this;
}

Element Element::Additive() const {
    FirstDrawn(*this).Additive = true;
    return *this;
}

Element Element::Clip() const {
    node->Clipping = Clipping::Inside;
    return *this;
}

Element Element::Order(int sortingOrder) const {
    node->SortingOrder = sortingOrder;
    return *this;
}

Element Element::Contain() const {
    Get<Image>().Fit = ImageFit::Contain;
    return *this;
}

Element Element::Cover() const {
    Get<Image>().Fit = ImageFit::Cover;
    return *this;
}

Element Element::Filled(FillMethod method, float amount) const {
    Image& image = Get<Image>();
    image.FillMethod = method;
    image.FillAmount = amount;
    return *this;
}

Element Element::FontSize(float size) const {
    Get<Text>().EditStyle().Size = size;
    return *this;
}

Element Element::Weight(FontWeight weight) const {
    Get<Text>().EditStyle().Weight = weight;
    return *this;
}

Element Element::Italic() const {
    Get<Text>().EditStyle().Italic = true;
    return *this;
}

Element Element::Outline(float width, Color color) const {
    TextStyle& style = Get<Text>().EditStyle();
    style.Outline = width;
    style.OutlineColor = color;
    return *this;
}

Element Element::TextAlign(Vector2 anchor) const {
    TextStyle& style = Get<Text>().EditStyle();
    style.AlignX = AlignmentAt(anchor.x);
    style.AlignY = AlignmentAt(1 - anchor.y);
    return *this;
}

Element Element::NoWrap() const {
    Get<Text>().EditStyle().Wrap = false;
    return *this;
}

Element Element::Shrink() const {
    Get<Text>().EditStyle().Shrink = true;
    return *this;
}

Element Element::Clickable() const {
    node->GetOrAdd<Button>();
    // Only a graphic on the node itself counts; without one, a hit area is added to catch the
    // pointer. An earlier Blocking(40) keeps its size, as its hit area is a graphic already.
    return node->Get<Graphic>() ? *this : Blocking();
}

Element Element::Clickable(const ButtonLook& look) const {
    Clickable().Get<Button>().Look = look;
    return *this;
}

Element Element::OnClick(std::function<void()> action) const {
    Clickable().Get<Button>().Clicked.Add(node, std::move(action));
    return *this;
}

Element Element::Blocking(float minSide) const {
    // Calling this again replaces the side instead of adding a second area. With a side of 40, a
    // node of 20 by 60 is hit over 40 by 60.
    node->GetOrAdd<HitArea>().MinSize = {minSide, minSide};
    return *this;
}

Element Element::PassThrough() const {
    node->CatchesPointer = false;
    return *this;
}

void Element::Adopt(Element child) const {
    child->SetParent(*node);
}

void Element::Adopt(const std::vector<Element>& children) const {
    for (const Element child : children) Adopt(child);
}

void Element::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(fmt::format("the layout has no {} at or below \"{}\"", type.name(), node->Path()));
}

} // namespace Quorin::Ui
