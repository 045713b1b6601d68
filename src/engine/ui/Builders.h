#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Element.h"

/// The words in which layout functions are written; docs/engine.md shows how. Each makes a new node outside the tree.
namespace Quorin::Ui {

Element Container(Flow flow);

/// Its children go where their anchors put them. It has no size until it is given one.
template <class... Children>
Element Box(const Children&... children) {
    return Container(Flow::None).Add(children...);
}
/// A box as large as its parent: the top of a full-screen view.
template <class... Children>
Element Screen(const Children&... children) {
    return Box(children...).Fill();
}
template <class... Children>
Element Row(const Children&... children) {
    return Container(Flow::Row).Add(children...);
}
template <class... Children>
Element Column(const Children&... children) {
    return Container(Flow::Column).Add(children...);
}
/// Its children lie on top of each other, and it is as large as the largest.
template <class... Children>
Element Stack(const Children&... children) {
    return Container(Flow::Stack).Add(children...);
}
/// Cells as large as the largest child, from the top left. With 0 columns, as many as fit.
template <class... Children>
Element Grid(int columns, const Children&... children) {
    const Element grid = Container(Flow::Grid).Align(Anchor::TopLeft).Add(children...);
    grid->EditArrangement().Columns = columns;
    return grid;
}

/// Children for any of these.
std::vector<Element> Repeat(int count, const std::function<Element(int index)>& make);

/// Takes up the room that is left in a row or a column.
Element Spacer();
Element Space(float length);

/// Without a key: an image whose sprite comes later.
Element Picture(std::string_view spriteKey = {});
Element Picture(SpriteRef sprite);
Element Solid(Color color);
Element Label(std::string text = {});
/// A label that shows the key's translation, and follows the language.
Element Phrase(std::string key);

/// A clipping `ScrollView`, as large as its content unless it is given a size, a maximum or room to grow in.
Element Scroll(Element content);
Element ScrollSideways(Element content);
/// Gives a scroll view a bar, whose thickness is the thumb's own.
Element WithThumb(Element scroll, Element thumb);

// These make controls of parts that a theme has drawn. The first part becomes the control's node.

/// `mark` lies somewhere in `face`, or else is added to it.
Element ToggleOf(Element face, Element mark);
/// `fill` is an image, which is laid over the whole track.
Element SliderOf(Element track, Element fill, Element knob);
/// The first text in `face` shows the chosen option. `frame` wraps the open list in a row, a column or a stack.
Element DropdownOf(Element face, std::function<Element(Element items)> frame,
                   std::function<Element(const std::string& label, bool chosen)> item);
/// `frame` is an empty row with a width; `label` gives the style of what is typed.
Element InputFieldOf(Element frame, Element label, Element placeholder);

/// Makes a view or a widget: its layout function builds the nodes and binds its fields, and it joins the top node.
template <class Result, class View>
Element Build(Result (*layout)(View&)) {
    auto view = std::make_unique<View>();
    const Element top = layout(*view);
    top->Attach(std::move(view));
    return top;
}

} // namespace Quorin::Ui
