/*
 * Builds the node trees of the icons and binds them to the view's pointers. `IconOf` makes the
 * frame that the hero, equipment and trial card icons share; each layout passes in its own
 * empty-slot ground, selection halo and marks. Many parts start hidden and wait for the view's
 * setters to show them.
 */
#include "client/shell/input/PointerBehaviours.h"
#include "client/widgets/WidgetParts.h"
#include "client/widgets/icons/Icons.h"

namespace Quorin {

using namespace Ui;

namespace {

/// Leaves room for a selected icon to swell.
constexpr float Face = 104;

Element CornerMark(std::string_view symbol, Tone tone, Vector2 corner) {
    // The shift points from the centre towards the given corner, so one formula pushes a mark
    // outwards at whichever corner it sits.
    return Disc(38, tone).Add(Symbol(symbol, 23)).At(corner, (corner - Anchor::Center) * 12).Hidden();
}

Element Sign(std::string_view symbol, Node*& container, Button*& button) {
    // Container and button are one node, so hiding the sign also takes its button away.
    return Pressable(Stack(Symbol(symbol, 52).Alpha(0.85f))).Fill().Blocking().Hidden().Bind(container).Bind(button);
}

Element RoundHalo() {
    return Box(Picture("Theme/DiscHalo").Fill(-20), Picture("Theme/DiscHalo").Fill(-18)).Fill().PassThrough().Hidden();
}

/// `ground` shows while the slot is empty, and `marks` lie over the picture.
template <class T>
Element IconOf(TCIcon<T>& view, Element ground, Element halo, Element marks) {
    // Later children lie over earlier ones: the covers must follow the picture, and the level
    // medal comes last to stay readable.
    const Element elem =
        Box(Picture(ToneSprite("Frame", Tone::Violet)).Fill().Hidden().Bind(view.EquipFrame),
            Picture().Fill().Contain().Bind(view.Img), Picture("Theme/Ring").Fill(-1).Hidden().Bind(view.HeroFrame),
            Picture("UI/Widgets/RoundCover").Fill().Hidden().Bind(view.BlackMask),
            Stack(Picture("UI/Widgets/RoundCover").Fill().Alpha(0.6f), Symbol("Skull", 52))
                .Fill()
                .Hidden()
                .Bind(view.DeadFrm),
            Picture().Size(38).Contain().At(Anchor::BottomLeft, {-6, -6}).Hidden().Bind(view.CardType),
            LevelMedal(38).At(Anchor::BottomRight, {6, -6}).Bind(view.Lv).Bind(view.LvTxt));
    // The ground, halo and marks stay outside `ElemContainer`, so they can show while the slot is
    // empty.
    const Element content =
        Box(ground.Fill(), halo.Bind(view.SelectedEffect), elem.Fill().Hidden().Bind(view.ElemContainer), marks.Fill(),
            CornerMark("Check", Tone::Green, Anchor::TopRight).Bind(view.EquippedEffect));
    Pressable(content.Size(Face)).Bind(view.Content).Bind(view.IconBtn);
    // Added last, so that the signs lie above everything else in the slot.
    content.Add(Sign("Plus", view.LoadContainer, view.LoadBtn), Sign("Close", view.UnloadContainer, view.UnloadBtn));
    // `SetSelected` scales only the inner content: 104 times 1.15 is 119.6, which still fits the
    // outer 120, so neighbours need not move.
    return Stack(content).Size(IconSize);
}

} // namespace

Node& HeroIconLayout(HeroIcon& view) {
    const Element marks = Stack(Symbol("Lock", 48).Hidden().Bind(view.LockObj),
                                CornerMark("Check", Tone::Green, Anchor::TopRight).Bind(view.TickObj));
    const Element icon = IconOf(view, Picture("UI/Widgets/RoundSlot"), RoundHalo(), marks);
    // Has to follow `IconOf`, which binds `Content`.
    view.LongClickBtn = &view.Content->Add<LongClickBtn>();
    return icon;
}

Node& EquipIconLayout(EquipIcon& view) {
    // Separate from the `Selection` passed as halo below, so a slot can be highlighted and
    // selected independently.
    const Element ready = Selection()
                              .Colored(Palette::Good)
                              .Add(Symbol("Better", 40).At(Anchor::TopLeft, {12, -12}))
                              .Bind(view.HighlightFrame);
    const Element marks = Stack(ready, Symbol("Lock", 48).Hidden().Bind(view.LockObj),
                                Symbol("Star", 40).At(Anchor::TopLeft, {-8, 8}).Hidden().Bind(view.defaultImg));
    // Replaces the black default that `SetEquipState` would otherwise use as its tint.
    view.lockColor = Color::Hex(0x6a5f88);
    return IconOf(view, Picture("Theme/Slot"), Selection(), marks);
}

Node& TrialCardIconLayout(TrialCardIcon& view) {
    return IconOf(view, Picture("UI/Widgets/RoundSlot"), Selection(), Box());
}

Node& HeroTransIconLayout(HeroTransIcon& view) {
    return Row(Build(HeroIconLayout).Bind(view.HeroIcon1), Symbol("Forward", 48).Bind(view.Arrow),
               Build(HeroIconLayout).Bind(view.HeroIcon2))
        .Gap(8);
}

} // namespace Quorin
