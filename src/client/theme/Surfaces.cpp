/*
 * Wraps content in the theme's surfaces and makes its small decorations. Panels and dialogs go
 * through `Framing`, whose picture overhangs the content and which blocks the pointer; plates,
 * wells and tiles go through `Backing`, which draws the picture as a plain background. Sprites
 * that come in several tones get their keys from `ToneSprite`, which the buttons and bars use too.
 */
#include <fmt/format.h>

#include "client/theme/Theme.h"
#include "engine/animation/ClipPlayer.h"

namespace Quorin::Ui {
namespace {

/// How far the pictures of panels and halos reach beyond what they surround.
constexpr float Overhang = 20;

Element Framing(std::string_view spriteKey, Element content) {
    // The picture extends 20 past each edge and passes the pointer through, so the overhang
    // catches nothing; the stack itself does the blocking.
    return Stack(Picture(spriteKey).Fill(-Overhang).PassThrough(), content.Stretch()).Padding(32).Blocking();
}

Element Backing(std::string_view spriteKey, Element content, Insets padding) {
    return Stack(content.Stretch()).Background(spriteKey).Padding(padding);
}

} // namespace

Element Panel(Element content) {
    return Framing("Theme/Panel", content);
}

Element PaperPanel(Element content) {
    return Framing("Theme/Paper", OnPaper(content));
}

Element Plate(Element content) {
    return Backing("Theme/Plate", content, {22, 14});
}

Element Well(Element content) {
    return Backing("Theme/Well", content, {18, 12});
}

Element Tile(Element content) {
    return Backing("Theme/Tile", content, {20, 14});
}

Element Dialog(Element ribbon, Element content) {
    // This padding takes the place of the 32 that `Framing` set, with 76 at the top to leave room
    // for the ribbon.
    return Panel(content).Padding({48, 76, 48, 40}).Add(ribbon.At(Anchor::Top, {0, 38}));
}

Element Ribbon(const Wording& wording) {
    return Stack(Caption(wording, 38).Colored(Palette::Sun))
        .Background("Theme/Ribbon")
        .Height(88)
        .MinWidth(420)
        .Padding({88, 4, 88, 16});
}

Element Modal(Element content) {
    // The animation sits on an inner stack, so the content grows and fades in while the dimmed
    // background covers the screen from the start.
    return Stack(PopIn(Stack(content))).Fill().Background(Palette::Dim);
}

Element Backdrop(std::string_view spriteKey) {
    return Picture(spriteKey).Fill().Cover();
}

Element PopIn(Element element) {
    ClipPlayer& player = element->Add<ClipPlayer>();
    // Scale runs from 0.92 to 1 by time 0.15, and alpha from 0 to 1 by 0.12, so the element is
    // fully opaque just before it stops growing.
    player.Add(Clip("PopIn").Key("", Clip::Scale, {{0, 0.92f}, {0.15f, 1}}).Key("", Clip::Alpha, {{0, 0}, {0.12f, 1}}));
    // Views are hidden and shown again rather than rebuilt, so the clip is tied to showing and not
    // to creation.
    player.PlaysWhenShown = true;
    return element;
}

Element Divider() {
    return Box(Picture("Theme/Rule").Fill()).Height(4).Stretch();
}

Element Slot(float width, float height) {
    return Stack().Background("Theme/Slot").Size(width, height);
}

Element Disc(float size, Tone tone) {
    return Stack().Background(ToneSprite("Disc", tone)).Size(size);
}

Element Frame(float size, Tone tone) {
    return Stack().Background(ToneSprite("Frame", tone)).Size(size);
}

Element Rim() {
    return Picture("Theme/Rim").Fill(-2).PassThrough();
}

Element Selection() {
    // Starts hidden; whoever adds it shows it when its owner is chosen.
    return Picture("Theme/Selection").Fill(-Overhang).PassThrough().Hidden();
}

Element Glow(float size, Color color) {
    return Picture("Theme/Glow").Size(size).Colored(color).At(Anchor::Center).PassThrough();
}

Element Badge(const Wording& wording) {
    return Stack(Caption(wording, TextSize::Small)).Background("Theme/Badge").Height(36).MinWidth(40).Padding({12, 0});
}

Element Symbol(std::string_view name, float size) {
    return Picture(fmt::format("Symbol/{}", name)).Size(size);
}

std::string ToneSprite(std::string_view family, Tone tone) {
    // The names must keep the order of `Tone`, whose value is the index: `Tone::Gold` is 5, so
    // "Bar" gives "Theme/Bar/Gold". A tone added to the enum without a name here makes `at` throw.
    constexpr std::array names{"Violet", "Orange", "Green", "Red", "Blue", "Gold", "Teal", "Purple"};
    return fmt::format("Theme/{}/{}", family, names.at(static_cast<std::size_t>(tone)));
}

} // namespace Quorin::Ui
