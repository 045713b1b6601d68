#pragma once

#include <string>

#include "client/theme/Palette.h"
#include "engine/ui/Element.h"

namespace Quorin::Ui {

/// What a piece of the theme says: a translation key, which follows the language, or a `Literal`. Left out, the view
/// sets the text later.
struct Wording {
    Wording() = default;
    Wording(const char* key) : Value(key) {}
    Wording(std::string key) : Value(std::move(key)) {}

    std::string Value;
    bool IsKey = true;
};

/// A finished text, such as a name or a number.
Wording Literal(std::string text);

/// 64, outlined: "Victory".
Element Headline(const Wording& wording = {});
/// 42, gold.
Element Title(const Wording& wording = {});
/// 34.
Element Heading(const Wording& wording = {});
/// 26. It wraps at the width that is given to it or to anything around it.
Element Paragraph(const Wording& wording = {});
/// 22, muted.
Element Note(const Wording& wording = {});
/// One bold line with an ink outline, for text over pictures. It shrinks rather than overflow.
Element Caption(const Wording& wording = {}, float size = TextSize::Body);
/// A bar's value, over its fill.
Element BarLabel();
/// A stud, a gold heading and a rule, across its column.
Element Section(const Wording& wording = {});

/// Turns the theme's light text colours at and below the element into their dark counterparts.
Element OnPaper(Element element);

} // namespace Quorin::Ui
