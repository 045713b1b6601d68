#pragma once

#include "client/theme/Typography.h"

namespace Quorin::Ui {

// Each of these six is as large as its content plus padding, or stretches the content to a size that it is given.
// `Padding` on the result replaces the usual one.

/// Violet, with a gold rim and corner studs: the main blocks of a screen.
Element Panel(Element content);
/// The same in paper, for tips and documents. The theme's texts inside turn dark.
Element PaperPanel(Element content);
/// A thin gold rim without studs, for small things that stand alone.
Element Plate(Element content);
/// A dark hollow inside a panel: figures, descriptions, lists.
Element Well(Element content);
/// A raised violet entry of a list.
Element Tile(Element content);
/// A panel with a ribbon across its top edge. Bind the title with `Ribbon("Key").Bind(view.Title)`.
Element Dialog(Element ribbon, Element content);

/// A banner with one line of text.
Element Ribbon(const Wording& wording = {});
/// The top of a popup: dims and blocks the screen, and brings the content in at its centre.
Element Modal(Element content);
/// A picture that covers the screen, whatever its shape, and stops the pointer.
Element Backdrop(std::string_view spriteKey = "Theme/Night");
/// Fades and swells the element in each time it is shown.
Element PopIn(Element element);

/// A rule across its column.
Element Divider();
/// An empty place for a card or an icon. What is added to it is centred.
Element Slot(float width, float height);
/// Coloured grounds for a symbol or a portrait. What is added to them is centred.
Element Disc(float size, Tone tone = Tone::Violet);
Element Frame(float size, Tone tone = Tone::Violet);
/// A gold border over its parent, for a picture that has none.
Element Rim();
/// A bright border and halo around its parent. It starts hidden: bind its node and activate that.
Element Selection();
/// A soft light, for behind a prize.
Element Glow(float size, Color color = Palette::Sun);
/// A count or a level on a small dark pill.
Element Badge(const Wording& wording = {});
/// A cream sign from art/interface/symbols.art.mjs: "Settings", "Close", "Lock", "Attack"...
Element Symbol(std::string_view name, float size = 40);

/// The key of a "Button", "Disc", "Frame" or "Bar" in that tone, for changing one later.
std::string ToneSprite(std::string_view family, Tone tone);

} // namespace Quorin::Ui
