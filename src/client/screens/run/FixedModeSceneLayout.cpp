/*
 * Builds the challenge screen and fills in the pointers that FixedModeScene works with. Each
 * helper makes one region and binds its parts to the view; the function at the end places the
 * regions against the corners between background and frame. The lengths of the bound lists matter,
 * because the scene loops over them and does not know the counts used here.
 */
#include "client/screens/run/FactionEquipIcon.h"
#include "client/screens/run/FixedModeScene.h"
#include "client/screens/run/GeneralFlag.h"
#include "client/theme/Theme.h"
#include "client/widgets/WidgetParts.h"
#include "client/widgets/cards/UIHeroOrEquipCard.h"
#include "client/widgets/controls/CrossFade.h"
#include "client/widgets/frame/GeneralFrame.h"
#include "engine/animation/SkeletonView.h"
#include "progression/run/PlayerInfo.h"

namespace Quorin {

using namespace Ui;

namespace {

// Init numbers the flags by position, so eight of them offer challenges 1 to 8. A different count
// here changes which numbers can be picked.
constexpr int Challenges = 8;
constexpr float CardScale = 0.5f;

Element Story(FixedModeScene& view) {
    return Panel(Column(Title().NoWrap().Shrink().MaxWidth(700).Bind(view.TitleTxt),
                        Paragraph().Width(700).Bind(view.DescTxt))
                     .Gap(10)
                     .AlignX(Alignment::Start))
        .Padding({32, 20});
}

Element Party(FixedModeScene& view) {
    const auto card = [](int) {
        // The stack is sized to the scaled card, so the row reserves what is drawn: a card 300
        // wide would take 150.
        return Stack(Build(UIHeroOrEquipCardLayout).Scale(CardScale))
            .Size(CardSize.x * CardScale, CardSize.y * CardScale);
    };
    // RefreshHeros fills these cards in order and stops at the last, so HeroNum is the most heroes
    // that can be shown.
    const Element cards = Row(Repeat(PlayerInfo::HeroNum, card)).Gap(12).BindAll(view.HeroCards);
    const Element kit = Row(Repeat(PlayerInfo::EquipSlotNum, [](int) {
                            return Build(FactionEquipIconLayout);
                        })).BindAll(view.EquipIcons);
    return Panel(Row(cards, Divider(), kit).Gap(20)).Padding({24, 16});
}

Element Chest(FixedModeScene& view) {
    const Element preview = PaperPanel(Column(OnPaper(Paragraph("FixedChestPreview").Width(300).Centered()),
                                              Row(Amount("Medal", view.MedalText), Amount("Cipee", view.CipeeText),
                                                  Amount("Hiralion", view.HiralionText))
                                                  .Gap(18)))
                                .At(Anchor::Bottom, {0, 230})
                                .Hidden()
                                .Bind(view.RewardPreview);
    const Element chest = Box().With<SkeletonView>().Scale(0.55f).At(Anchor::Bottom, {0, 20}).Bind(view.ChestAni);
    // The preview sits beside the button and not inside it, yet within ChestArea, so hiding the
    // area hides both.
    return Stack(Pressable(Box(chest).Size(230, 200)).Blocking().Bind(view.ChestBtn), preview)
        .Size(230, 200)
        .Bind(view.ChestArea);
}

} // namespace

Node& FixedModeSceneLayout(FixedModeScene& view) {
    // The negative gap makes neighbours overlap: eight flags 150 wide take 8 * 150 - 7 * 20 =
    // 1060.
    const Element flags =
        Row(Repeat(Challenges, [](int) { return Build(GeneralFlagLayout); })).Gap(-20).BindAll(view.Flags);
    return Screen(Build(CrossFadeLayout).Bind(view.Background),
                  Story(view).At(Anchor::TopLeft, {ScreenMargin, -GeneralFrame::TopHeight - 8}),
                  flags.At(Anchor::TopRight, {-ScreenMargin, -GeneralFrame::TopHeight + 8}),
                  Party(view).At(Anchor::BottomLeft, {ScreenMargin, ScreenMargin}),
                  Chest(view).At(Anchor::BottomRight, {-120, GeneralFrame::ConfirmCorner.y + 24}),
                  Build(GeneralFrameLayout).Bind(view.Frame));
}

} // namespace Quorin
