#pragma once

#include "client/theme/Theme.h"

/// Pieces of layout that several widgets, and the screens around them, have in common.
namespace Quorin::Ui {

/// "AbyssCoin", "Medal", "Cipee" or "Hiralion".
Element CurrencyPicture(std::string_view currency, float size = 44);
/// A currency's picture and a number.
Element Amount(std::string_view currency, Text*& number, float size = 30);
/// A level on a small gold-rimmed disc.
Element LevelMedal(float size = 52);
/// Dims the panel that it is added to, and shows the content there. It starts hidden; `mask` is all around the content.
Element Overlay(Element content, Button*& mask);
/// Pins an element across the bottom rim of its panel, which needs 56 pixels of room below it.
Element OnBottomRim(Element element);

} // namespace Quorin::Ui
