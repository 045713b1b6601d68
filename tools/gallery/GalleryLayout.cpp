/*
 * Describes the gallery's two trees of nodes: the panels on the canvas and the small scene in the
 * world. The helpers at the top give plates, words and buttons one look, the functions for the
 * panels combine them, and GalleryLayout sets the panels in two bands. Bind stores a control in
 * the view's pointer of the same purpose, and the handlers of Gallery work through those pointers.
 * The click handlers keep a reference to the view, so it must live as long as the nodes.
 */
#include <fmt/format.h>

#include "engine/input/Collider.h"
#include "engine/scene/Canvas.h"
#include "engine/text/Text.h"
#include "engine/ui/Builders.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "gallery/Gallery.h"
#include "gallery/Shapes.h"

namespace Quorin {
using namespace Ui;
namespace {

constexpr Color Ink = Color::Hex(0x22162b), Night = Color::Hex(0x2b2545), Slate = Color::Hex(0x433a66),
                Paper = Color::Hex(0xf6e7c4), Gold = Color::Hex(0xf0b845), Red = Color::Hex(0xe2503f),
                Blue = Color::Hex(0x3f93e8), Green = Color::Hex(0x62bd4e);

// Puts the plate's image on the element itself, so the element's own size and padding decide how
// far the plate stretches.
Element Plated(Element element, Color fill, Color rim = Ink, float radius = 14) {
    return element.With<Image>(Shapes::Plate(fill, rim, radius));
}

Element Disc(Color fill, float radius = 40) {
    return Picture(Shapes::Disc(fill, Paper, radius));
}

Element Words(std::string text, float size = 26) {
    return Label(std::move(text)).FontSize(size).Colored(Paper);
}

Element Caption(std::string text) {
    return Words(std::move(text), 34).Bold().Outline(3, Ink).Centered().NoWrap().Shrink();
}

// The content grows to take the height that the title leaves, and the panel itself grows within
// its band.
Element Panel(std::string title, Element content) {
    return Plated(Column(Words(std::move(title), 34).Bold().Colored(Gold), content.Grow().Gap(20)), Night, Gold)
        .AlignX(Alignment::Stretch)
        .Padding(28)
        .Gap(16)
        .Grow();
}

// Both flashes are nearly transparent tints, so one pair serves buttons of any fill.
Element Pushable(Element element) {
    return element.Clickable({.HoverFlash = Paper.WithAlpha(0.2f), .PressFlash = Ink.WithAlpha(0.2f), .Sink = 6});
}

// The caption doubles as the node's name, which is how the printed places and the scripts tell
// buttons apart.
Element TextButton(const std::string& caption) {
    return Pushable(Plated(Stack(Caption(caption)), Color::Hex(0xe08a2c)).Size(250, 80).Padding(16)).Named(caption);
}

// The hint is used twice, as the pale text of the empty field and as the node's name, so two
// fields need different hints to be told apart.
Element Field(std::string hint) {
    return InputFieldOf(Plated(Row(), Ink, Slate).Padding({18, 10}).Stretch(), Words(""),
                        Words(hint).Italic().Alpha(0.6f))
        .Named(hint);
}

// Takes three parts: the closed box with its empty label and arrow, a function that wraps the open
// list, and one that makes a row for an option. The options themselves come later, from
// Gallery::OnCreate.
Element Chooser() {
    return DropdownOf(
        Plated(Row(Words("").Grow(), Words("▾")), Slate).Padding({18, 14}).Stretch(),
        [](Element items) { return Plated(Column(items), Slate, Gold).Padding(8); },
        [](const std::string& label, bool chosen) {
            // The chosen row differs by its gold text alone. The row has its own background in the
            // list's colour, which gives the flashes of Pushable something to tint.
            return Pushable(Row(Words(label).Colored(chosen ? Gold : Paper).Grow()).Padding(10).Background(Slate));
        });
}

// The second button has a handler on purpose: it is made non-interactable, so a report from it
// shows that a disabled button was clicked.
Element Controls(Gallery& view) {
    return Column(
        Row(TextButton("Tell").OnClick(view, &Gallery::ClickTell),
            TextButton("Unavailable")
                .OnClick([&view] { view.Report("this must not happen"); })
                .Edit<Button>([](Button& button) { button.SetInteractable(false); }))
            .Gap(20),
        SliderOf(Plated(Box(), Ink, Slate, 12).Size(480, 24).Blocking(60), Plated(Box(), Gold, Ink, 12), Disc(Gold, 20))
            .Named("Amount")
            .Bind(view.Amount),
        Chooser().Named("Season").Bind(view.Season), Field("Name").Bind(view.PlayerName),
        Field("Password").Bind(view.Password));
}

// Samples of sizes, outlines, markup, wrapping and Chinese text. The colours inside the markup
// repeat Red and Gold as text, so a change to those constants has to be made here as well.
Element Texts(Gallery& view) {
    return Column(Row(Words("Victory", 64).Bold(), Words("胜利", 64), Words("0123", 34).Outline(3, Red)).Gap(20),
                  Words("Deal <b><color=#e2503f>120</color></b> damage to an <i>adjacent</i> foe and "
                        "<size=34>stun</size> it. A long paragraph wraps at the width that its panel allows.")
                      .Bind(view.Story),
                  Words("每走一格消耗一张牌。对相邻的敌人造成<color=#f0b845>120</color>点伤害，并使其眩晕一回合。")
                      .Centered(),
                  Words("The smallest size, 22, at the right.", 22).TextAlign(Anchor::Right))
        .AlignX(Alignment::Stretch);
}

// Samples of image effects. Gallery::ShowAmount drives the dial and the bar together, so both show
// the slider's value; at 65 each has a fill amount of 0.65.
Element Images(Gallery& view) {
    const auto card = [](std::string name, Color color) {
        return Plated(Stack(Caption(name)), color, Paper).Size(98, 132).Named(name).With<GalleryCard>();
    };
    // The disc's sprite is a square with transparent corners. The hit threshold on the "Round" one
    // keeps a press in such a corner from counting as a click.
    return Column(Grid(5, Disc(Red), Disc(Red).Grey(), Disc(Green).Filled(FillMethod::Clockwise).Bind(view.Dial),
                       Stack(Disc(Blue), Caption("½")).Alpha(0.5f),
                       Disc(Gold)
                           .Named("Round")
                           .Edit<Image>([](Image& image) { image.AlphaHitThreshold = 0.5f; })
                           .OnClick([&view] { view.Report("round"); }))
                      .Gap(20),
                  Plated(Box(Plated(Box(), Green).Fill().Bind(view.Bar)), Ink).Size(480, 36),
                  Row(card("ATK", Red), card("ES", Blue), card("PT", Green)).Gap(12));
}

Element Scrolling(Gallery& view) {
    // The click handler copies the name, since the local one is gone by the time of a click. The
    // number at the right is the index times 7, so entry 3 shows ×21.
    const auto entry = [&view](int index) {
        const std::string name = fmt::format("Entry {}", index);
        return Pushable(Plated(Row(Disc(Blue, 20), Words(name), Spacer(), Words(fmt::format("×{}", index * 7))), Slate))
            .Padding(12)
            .Gap(16)
            .Named(name)
            .OnClick([&view, name] { view.Report(name); });
    };
    const Element entries = Column(Repeat(20, entry)).AlignX(Alignment::Stretch).Gap(8).Padding({0, 0, 20, 0});
    return WithThumb(Scroll(entries), Plated(Box(), Gold, Gold, 5).Width(10)).Named("List").Bind(view.List);
}

/// A switch with a mask around it that, while it is on, hides and blocks all but the switch.
Element Spotlight(Gallery& view) {
    // The same disc is part of the face and the mark that the toggle switches, so it has to be
    // made before both.
    const Element mark = Disc(Gold, 14);
    // The negative inset makes the hole 16 larger than the switch on each side. Its child is a
    // dark sheet of 8000, meant to reach past the screen's edges, and the higher order lays it
    // over the other panels. It starts hidden, until Gallery::ShowSpotlight activates it.
    const Element hole = Box(Solid(Ink.WithAlpha(0.7f)).Size(8000)).Fill(-16).Order(2).Hidden().Bind(view.Hole);
    // Clipping the outside turns the usual mask around: the sheet is drawn around the hole and
    // left out over the switch.
    hole->Clipping = Clipping::Outside;
    const Element face = Row(Plated(Stack(mark), Ink, Slate).Size(48), Words("Spotlight")).Gap(12);
    return Stack(ToggleOf(face, mark).Named("Spotlight").Bind(view.Spotlight), hole);
}

} // namespace

// Binds every pointer of the view while it builds, so none of them may be used before this
// returns.
Node& GalleryLayout(Gallery& view) {
    const auto band = [](Element row) { return row.AlignY(Alignment::Stretch).Gap(24).Grow(); };
    return Column(
               band(Row(Panel("Controls", Controls(view)), Panel("Text", Texts(view)), Panel("List", Scrolling(view)))),
               band(Row(Panel("Images", Images(view)), Spacer(),
                        Panel("Status", Column(Words("", 42).Bind(view.Status), Spotlight(view))))))
        .AlignX(Alignment::Stretch)
        .Gap(24)
        .Fill(24);
}

Node& GalleryWorldLayout(Gallery& view) {
    // Sizes and offsets here are in world units, so 2 by 1.2 is a large token and not a speck.
    const Element token = Plated(Stack(Caption("World")), Blue, Paper).Size(2, 1.2f).Rotate(15).Order(2);
    const Element badge =
        Plated(Row(Words("A canvas in the world")), Slate).Padding({24, 10}).With<Canvas>(Canvas::Space::World);
    // The orders settle the overlap: the green disc at 1 lies under the token at 2, and the red
    // one at 3 adds its light over both.
    return Box(token.Named("Token").With<Collider>().With<GalleryToken>(view),
               Disc(Green, 70).Offset({1.1f, 0.3f}).Order(1), Disc(Red, 50).Offset({-1.2f, -0.3f}).Additive().Order(3),
               Caption("Mirror").Scale({-1, 1}).Offset({0, 1.3f}), badge.Offset({0, -1.5f}))
        .Named("World")
        .Offset({0, -2.7f});
}

} // namespace Quorin
