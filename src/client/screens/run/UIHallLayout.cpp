/*
 * Builds the campsite: a flickering fire with the party around it, a column of page buttons, the
 * pages themselves, the general frame and two popups. The helpers bind nodes straight to the
 * fields of the view. Panels that depend on the chosen page mostly start hidden, and the view's
 * refresh reveals those that belong to the current one.
 */
#include "client/screens/run/UIHall.h"
#include "client/screens/run/UITrialRoute.h"
#include "client/theme/Theme.h"
#include "client/widgets/Ambience.h"
#include "client/widgets/WidgetParts.h"
#include "client/widgets/equipment/EquipInfo.h"
#include "client/widgets/frame/GeneralFrame.h"
#include "client/widgets/heroes/HeroDetails.h"
#include "client/widgets/heroes/PartyFigures.h"
#include "client/widgets/icons/Icons.h"
#include "client/widgets/run/UITrialEffect.h"
#include "engine/animation/SkeletonView.h"

namespace Quorin {

using namespace Ui;

namespace {

// Both icon shelves take this height, and their lists scroll when there are more icons than fit.
constexpr float PageHeight = 720;
/// The middle of the room beside the page buttons.
constexpr Vector2 PageCentre{80, 0};

Element PageButton(HallInfoType page, const char* symbol) {
    // The size is fixed, so a button takes the same room in the column whether its larger lit look
    // or its plain one is showing.
    const Element top = Stack().Size(160, 150);
    HallPageBtn& view = top->Add<HallPageBtn>();
    view.HallInfoType = page;
    const Element lit = Disc(104, Tone::Gold).Add(Picture("Theme/DiscHalo").Fill(-22), Symbol(symbol, 64));
    const Element selected = Column(lit, Caption().Colored(Palette::Sun).Bind(view.SelectedText));
    const Element plain = Column(Disc(96).Add(Symbol(symbol, 56)), Caption().Bind(view.UnselectedText));
    // The two looks lie in one place and SetSelected shows one of them at a time. The lit one
    // starts hidden, which matches a button that is not selected.
    const Element looks = Stack(selected.Hidden().Bind(view.SelectedObj), plain.Bind(view.UnselectedObj));
    return top.Add(Pressable(looks).Blocking().Bind(view.Btn));
}

// The container is a reference to a pointer in the view, so binding here fills the view's own
// field.
Element IconShelf(const char* title, int columns, Node*& container) {
    // The extra 20 makes up for the padding of 10 on either side, so 3 columns get exactly 3 times
    // IconSize for their icons.
    const Element icons = Grid(columns).Padding(10).Width(static_cast<float>(columns) * IconSize + 20).Bind(container);
    return Panel(Column(Section(title), ScrollList(icons).Grow()).Gap(8)).Height(PageHeight);
}

// Each clip ends on the values it began with, so it loops without a jump. The glow repeats after
// 1.3 seconds and the flame after 1.1, which keeps the two from flickering in step.
Element Camp(UIHall& view) {
    const Element fire =
        Box(Playing(Glow(900, Color::Hex(0xff9a3a, 0.5f)).Additive(),
                    Clip("Flicker").Looping().Key("", Clip::Alpha,
                                                  {{0, 1}, {0.3f, 0.8f}, {0.5f, 0.95f}, {0.9f, 0.75f}, {1.3f, 1}})),
            Picture("UI/Hall/Hearth").At(Anchor::Center),
            Playing(Picture("UI/Hall/Flame").At(Anchor::Center).Pivot({0.5f, 0.385f}),
                    Clip("Flicker")
                        .Looping()
                        .Key("", Clip::ScaleY, {{0, 1}, {0.25f, 1.12f}, {0.55f, 0.94f}, {0.8f, 1.07f}, {1.1f, 1}})
                        .Key("", Clip::Rotation, {{0, 0}, {0.4f, 3}, {0.8f, -3}, {1.1f, 0}})));
    // The places are symmetric about the fire: the first two at 220 to either side, the next two
    // at 430 and 50 lower.
    const Element party = Party({{-220, 10}, {220, 10}, {-430, -40}, {430, -40}}, 1.8f).Bind(view.Party);
    return Box(fire.At(Anchor::Center), party.At(Anchor::Center)).PassThrough();
}

Element Pages(UIHall& view) {
    // The shelf and the details are hidden one by one, not as a row, because the view switches
    // them through separate fields. A page is complete when both are shown.
    const Element heroes = Row(IconShelf("HallHero", 3, view.HeroIconContainer).Hidden().Bind(view.HeroIconList),
                               Build(HeroDetailsLayout).Hidden().Bind(view.HeroDetails));
    const Element equips = Row(IconShelf("HallEquip", 6, view.EquipIconContainer).Hidden().Bind(view.EquipIconList),
                               Build(EquipInfoLayout).Hidden().Bind(view.EquipInfo));
    return Stack(heroes.Gap(24), equips.Gap(24), Build(UITrialEffectLayout).Hidden().Bind(view.UITrialEffect));
}

Element SpoilsPopup(UIHall& view) {
    // The three numbers have no value yet; the hall writes them each time it refreshes its
    // contents.
    const Element amounts = Row(Amount("Medal", view.MedalText, 44), Amount("Cipee", view.CipeeText, 44),
                                Amount("Hiralion", view.HiralionText, 44));
    const Element content =
        Column(Well(amounts.Gap(64).Padding(16)).Stretch(), Paragraph("RunSpoilsDesc").Width(680).Centered());
    const Element dialog = Dialog(Ribbon("RunSpoils"), content.Gap(24)).Add(CloseButton().Bind(view.CloseRaiseResBtn));
    return Modal(dialog).Hidden().Bind(view.RaiseResPopup);
}

Element GiveUpPopup(UIHall& view) {
    // Cancel is tied to NoBtn and giving up to YesBtn, the one in red, so the colour marks the
    // choice that ends the run.
    const Element buttons =
        Row(SecondaryButton("Cancel").Bind(view.NoBtn), SecondaryButton("GiveUpTrial", Tone::Red).Bind(view.YesBtn));
    const Element content = Column(Paragraph("GiveUpTrialDesc").FontSize(30).Width(720).Centered(), buttons.Gap(40));
    return Modal(Dialog(Ribbon("GiveUpTrialTitle"), content.Gap(36))).Hidden().Bind(view.PopYexnoObj);
}

} // namespace

Node& UIHallLayout(UIHall& view) {
    // Each button carries its page, so their order here affects just the look of the column.
    const Element pages =
        Column(PageButton(HallInfoType::HallRoute, "Map"), PageButton(HallInfoType::HallHero, "Party"),
               PageButton(HallInfoType::HallEquip, "Bag"), PageButton(HallInfoType::HallEffect, "Sparkles"));
    const Element floor = Plate(
        Row(Heading("Floor").FontSize(30).Colored(Palette::Gold), Heading().FontSize(30).Bind(view.FloorText)).Gap(12));
    // The plate with the floor is bound apart from the route, as the view hides it by its own
    // field when another page opens.
    const Element route =
        Column(Build(UITrialRouteLayout).Bind(view.UITrialRoute), floor.Padding({28, 8}).Bind(view.FloorObj));
    const Element actions = Row(ButtonOf(Row(Symbol("Exit"), Caption("GiveUpTrial")).Gap(8)).Bind(view.GiveUpGameBtn),
                                ButtonOf(Row(Symbol("Chest"), Caption("RunSpoils")).Gap(8)).Bind(view.ShowRaiseResBtn));
    // The popups come after the frame and the pages, so that they lie over them when opened.
    return Screen(Backdrop("UI/Hall/Campsite"), Camp(view).At(Anchor::Center, {0, -290}), Motes(Color::Hex(0xffb860)),
                  route.Gap(-8).At(Anchor::Top, {0, -GeneralFrame::TopHeight - 40}),
                  Pages(view).At(Anchor::Center, PageCentre),
                  pages.Gap(14).BindAll(view.HallPageBtns).At(Anchor::Left, {ScreenMargin, 0}),
                  actions.Gap(16).At(Anchor::BottomLeft, {ScreenMargin, ScreenMargin}),
                  Build(GeneralFrameLayout).Bind(view.Frame), SpoilsPopup(view), GiveUpPopup(view));
}

} // namespace Quorin
