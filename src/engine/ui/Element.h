#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/text/TextStyle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Quorin::Ui {

/// A node while a layout function describes it: a mere reference, whose methods set something and return it again.
/// What concerns a text, an image or a control goes to the first one at or below the node, and throws without one.
class Element {
public:
    Element(Node& node) : node(&node) {}

    Node& GetNode() const { return *node; }
    operator Node&() const { return *node; }
    Node* operator->() const { return node; }

    // The tree

    Element Named(std::string name) const;
    Element Hidden() const;
    /// Each is an element or a vector of elements.
    template <class... Children>
    Element Add(const Children&... children) const {
        (Adopt(children), ...);
        return *this;
    }
    /// Makes it the last child of `parent`; below an active parent, that brings it to life.
    Element Into(Node& parent) const;

    template <class T, class... Args>
    Element With(Args&&... args) const {
        node->Add<T>(std::forward<Args>(args)...);
        return *this;
    }
    /// For whatever has no method here: `Edit<Slider>([](Slider& slider) { slider.SetRange(1, 5, 1); })`.
    template <class T, class Function>
    Element Edit(Function edit) const {
        edit(Get<T>());
        return *this;
    }
    /// `T` is `Node` or a behaviour.
    template <class T>
    T& Get() const {
        if constexpr (std::is_same_v<T, Node>) {
            return *node;
        } else {
            T* found = node->GetInChildren<T>(true);
            if (!found) ThrowMissing(typeid(T));
            return *found;
        }
    }

    /// Points a view's field at the node, or at the behaviour of the field's type.
    template <class T>
    Element Bind(T*& field) const {
        field = &Get<T>();
        return *this;
    }
    template <class T>
    Element Bind(Weak<T>& field) const {
        field = &Get<T>();
        return *this;
    }
    /// All behaviours of that type at or below the node, in tree order.
    template <class T>
    Element BindAll(std::vector<T*>& field) const {
        field = node->GetAllInChildren<T>(true);
        return *this;
    }

    // Its size. A side that is not given fits the content.

    Element Size(float width, float height) const;
    Element Size(float side) const { return Size(side, side); }
    Element Width(float width) const;
    Element Height(float height) const;
    Element MinWidth(float width) const;
    Element MinHeight(float height) const;
    /// Text inside wraps there.
    Element MaxWidth(float width) const;
    Element MaxHeight(float height) const;
    /// Takes a share of the room that is left along its row or column.
    Element Grow(float share = 1) const;
    Element AlignSelf(Alignment alignment) const;
    /// Takes all the room across its row or column, or all of its stack or grid cell.
    Element Stretch() const { return AlignSelf(Alignment::Stretch); }

    // Its place. The first three take it out of its parent's flow.

    /// Puts that point of it on the same point of its parent, then shifts it; y runs upwards.
    Element At(Vector2 anchor, Vector2 offset = {}) const;
    Element Fill(Insets margin = {}) const;
    /// Along the whole of one edge: `Anchor::Top`, `Bottom`, `Left` or `Right`.
    Element Dock(Vector2 edge, float margin = 0) const;
    Element Offset(Vector2 offset) const;
    Element Pivot(Vector2 pivot) const;
    Element Scale(float scale) const { return Scale({scale, scale}); }
    Element Scale(Vector2 scale) const;
    Element Rotate(float degrees) const;

    // How a row, column, grid or stack places its children. They are centred unless told otherwise.

    Element Gap(float gap) const { return Gap(gap, gap); }
    Element Gap(float horizontal, float vertical) const;
    /// One number, two (sides, then top and bottom) or four (left, top, right, bottom).
    Element Padding(Insets padding) const;
    Element AlignX(Alignment alignment) const;
    Element AlignY(Alignment alignment) const;
    /// Both at once, by one of `Anchor`'s nine points.
    Element Align(Vector2 anchor) const;

    // How it looks

    /// Behind its children, over its whole rectangle.
    Element Background(std::string_view spriteKey) const;
    Element Background(Color color) const;
    /// The colour of its first graphic: of a label, its letters.
    Element Colored(Color color) const;
    Element Alpha(float alpha) const;
    Element Grey() const;
    Element Additive() const;
    Element Clip() const;
    Element Order(int sortingOrder) const;
    Element Contain() const;
    Element Cover() const;
    Element Filled(FillMethod method, float amount = 1) const;

    Element FontSize(float size) const;
    Element Weight(FontWeight weight) const;
    Element Bold() const { return Weight(FontWeight::Bold); }
    Element Italic() const;
    Element Outline(float width, Color color) const;
    /// Where the text lies in a rectangle larger than itself, and how its lines line up.
    Element TextAlign(Vector2 anchor) const;
    Element Centered() const { return TextAlign(Anchor::Center); }
    Element NoWrap() const;
    Element Shrink() const;

    // The pointer

    /// Makes the node a `Button`, unless it is one.
    Element Clickable() const;
    Element Clickable(const ButtonLook& look) const;
    /// Makes it clickable too. The handler's object must last as long as the node, as a view does for its parts.
    template <class View, class Class, class Method>
    Element OnClick(View& view, Method Class::*method) const {
        Clickable().Get<Button>().Clicked.Add(&view, method);
        return *this;
    }
    Element OnClick(std::function<void()> action) const;
    /// Stops the pointer all over its rectangle, and at least in a square of that side.
    Element Blocking(float minSide = 0) const;
    /// It and all below it let the pointer through.
    Element PassThrough() const;

private:
    void Adopt(Element child) const;
    void Adopt(const std::vector<Element>& children) const;
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    Node* node;
};

} // namespace Quorin::Ui
