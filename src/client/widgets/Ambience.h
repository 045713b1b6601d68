#pragma once

#include "client/theme/Palette.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/ui/Element.h"

namespace Quorin {

/// What keeps a screen's scenery from standing still.
namespace Ui {

/// Plays the clip whenever the element is shown.
Element Playing(Element element, Clip clip);
/// Turns clockwise for ever.
Element Turning(Element element, float secondsPerTurn);
Element Bobbing(Element element);
/// Specks of light that drift up across the screen.
Element Motes(Color color = Palette::Sun);

} // namespace Ui

} // namespace Quorin
