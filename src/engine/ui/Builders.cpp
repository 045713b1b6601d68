/*
 * Builds interface parts by chaining calls on elements. Plain parts start from `Container`, which
 * takes a fresh node from the scene, while the `...Of` functions turn parts that already exist
 * into a control by attaching its component to the first of them. Those parts must already hold
 * the images and texts that the control asks for.
 */
#include "engine/ui/Builders.h"

#include "engine/scene/Scene.h"
#include "engine/text/Text.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace Quorin::Ui {
namespace {

Element ScrollAlong(ScrollAxes axes, Element content) {
    return Box(content).Clip().Blocking().With<ScrollView>(content.GetNode(), axes);
}

} // namespace

Element Container(Flow flow) {
    Node& node = Scene::Instance().NewNode();
    node.EditArrangement().Flow = flow;
    return node;
}

std::vector<Element> Repeat(int count, const std::function<Element(int)>& make) {
    std::vector<Element> elements;
    for (int index = 0; index < count; ++index) elements.push_back(make(index));
    return elements;
}

Element Spacer() {
    return Box().Grow();
}

Element Space(float length) {
    return Box().Size(length);
}

Element Picture(std::string_view spriteKey) {
    return Box().Background(spriteKey);
}

Element Picture(SpriteRef sprite) {
    return Box().With<Image>(std::move(sprite));
}

Element Solid(Color color) {
    return Box().Background(color);
}

Element Label(std::string text) {
    return Box().With<Text>(std::move(text));
}

Element Phrase(std::string key) {
    // Goes through `SetPhrase`, not `SetText`, so that the key is kept for `Retranslate`.
    return Label().Edit<Text>([&](Text& text) { text.SetPhrase(std::move(key)); });
}

Element Scroll(Element content) {
    return ScrollAlong(ScrollAxes::Vertical, content);
}

Element ScrollSideways(Element content) {
    return ScrollAlong(ScrollAxes::Horizontal, content);
}

Element WithThumb(Element scroll, Element thumb) {
    // `scroll` must already have its `ScrollView`, as the results of `Scroll` and `ScrollSideways`
    // do.
    ScrollView& view = scroll.Get<ScrollView>();
    thumb.PassThrough().Hidden().Bind(view.Thumb).Into(view.GetNode());
    return scroll;
}

Element ToggleOf(Element face, Element mark) {
    // A mark that the theme has nested deeper in the face stays where it is.
    if (!mark->IsWithin(face)) face.Add(mark);
    return face.With<Toggle>(mark.GetNode()).Clickable();
}

Element SliderOf(Element track, Element fill, Element knob) {
    return track.Add(fill.Fill(), knob.At(Anchor::Center)).With<Slider>(fill.Get<Image>(), knob.GetNode());
}

Element DropdownOf(Element face, std::function<Element(Element)> frame,
                   std::function<Element(const std::string&, bool)> item) {
    return face.With<Dropdown>(face.Get<Text>(), std::move(frame), std::move(item)).Clickable();
}

Element InputFieldOf(Element frame, Element label, Element placeholder) {
    Text& text = label.Get<Text>();
    // The label's style and colour are read now, so they must be set beforehand. A size of 26
    // gives a caret 26 high in a line of 39.
    const float size = text.Style().Size;
    const Element caret = Solid(text.Color).Size(2, size).At(Anchor::Left);
    // The caret is the label's child, so it moves along with the label.
    const Element line = Box(placeholder.At(Anchor::Left), label.At(Anchor::Left).Add(caret));
    return frame.Add(line.Grow().Height(size * 1.5f).Clip())
        .Blocking()
        .With<InputField>(text, caret.GetNode(), placeholder.GetNode());
}

} // namespace Quorin::Ui
