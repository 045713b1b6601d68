/*
 * Builds the node tree of the battle HUD and fills in the pointers through which the view later
 * drives it. Each part is built by its own layout function or by a helper here, and Bind stores
 * the result in a field of the view. Parts are added in statements whose order matters, because
 * later ones read fields that earlier ones have bound. The banners and the rage effect start
 * hidden with a clip attached, while the equipment and summary panels are hidden until they are
 * asked for.
 */
#include "client/battle/hud/BattleStageCardArea.h"
#include "client/battle/hud/BattleStageSettingGroup.h"
#include "client/battle/hud/BossBloodBar.h"
#include "client/battle/hud/ConfirmAndCancel.h"
#include "client/battle/hud/EquipsInBattle.h"
#include "client/battle/hud/HeroControlButts.h"
#include "client/battle/hud/HudParts.h"
#include "client/battle/hud/MapItemOp.h"
#include "client/battle/hud/UIBattleStage.h"
#include "client/battle/hud/WinLoseCondition.h"
#include "client/battle/input/HotkeyInBattle.h"
#include "client/battle/stage/SetRoundForAni.h"
#include "client/screens/run/UIWinLoseSummery.h"
#include "engine/animation/ClipPlayer.h"

namespace Quorin {

using namespace Ui;

namespace {

// The clip starts when the node is shown, so a caller has only to activate it. The element lets
// input through, since it may cover controls that stay in use.
Element PlayedWhenShown(Element element, Clip clip) {
    element->Add<ClipPlayer>().Add(std::move(clip)).PlaysWhenShown = true;
    return element.PassThrough().Hidden();
}

Element Banner(const char* title, const char* band, SetRoundForAni*& field) {
    const Element banner = Box().Size(1500, 220).At(Anchor::Center, {0, 40});
    field = &banner->Add<SetRoundForAni>();
    const Element round = Row(Caption("RoundLabel", TextSize::Heading), Space(12),
                              Picture().Height(48).Bind(field->Num1), Picture().Height(48).Bind(field->Num2));
    // The names given here are the ones that the clip's keys look up, so a renamed node must be
    // renamed in the clip below as well.
    banner.Add(Picture(band).Fill().Named("Band"), Column(Headline(title), round).At(Anchor::Center).Named("Words"));
    return PlayedWhenShown(
        banner,
        Clip("Sweep")
            .Key("", Clip::Alpha, {{0, 0}, {0.12f, 1}, {0.95f, 1}, {1.2f, 0}})
            .Key("Band", Clip::ScaleY, {{0, 0.2f}, {0.18f, 1, Ease::OutBack}})
            .Key("Words", Clip::X, {{0, -260}, {0.2f, -12, Ease::OutCubic}, {0.95f, 12}, {1.2f, 260, Ease::InQuad}}));
}

Element Rage() {
    const Element rage = Screen(Picture("Hud/Rage").Fill().Named("Edges"),
                                Headline("BossEnraged").Colored(Palette::Bad).At(Anchor::Top, {0, -70}).Named("Words"));
    // Every track starts and ends on the same value, 0.4 for the edges and 1 for the words, so the
    // loop joins without a jump.
    return PlayedWhenShown(rage, Clip("Throb")
                                     .Looping()
                                     .Key("Edges", Clip::Alpha, {{0, 0.4f}, {0.25f, 1}, {0.6f, 0.4f}})
                                     .Key("Words", Clip::Scale, {{0, 1}, {0.25f, 1.08f}, {0.6f, 1}}));
}

/// The small area comes last, so that it is the one whose controls the tutorial points at.
Element CardAreas(UIBattleStage& view) {
    const Element big = Build(BigCardAreaLayout).At(Anchor::Center, {0, UIBattleStage::CartpartHidePos}).Alpha(0);
    const Element small = Build(SmallCardAreaLayout).At(Anchor::Center);
    // Reads `ItemOp`, which must therefore be bound before this function runs.
    small.Bind(view.CardAreaSmall).Get<BattleStageCardArea>().FlyTarget = &view.ItemOp->PointsValue->GetNode();
    // The box keeps its middle 540 above the bottom edge whatever the height of the screen, so the
    // card heights, counted from the middle, stay fixed to that edge. At -642 an area is centred
    // 102 below the edge, and at -490 it is 50 above it.
    return Box(big.Bind(view.CardAreaBig), small).Size(1920, 1080).At(Anchor::Bottom, {0, 540}).Pivot(Anchor::Center);
}

} // namespace

Node& UIBattleStageLayout(UIBattleStage& view) {
    const Element round =
        Row(Symbol("Time", 38).Colored(Palette::Gold), Heading("RoundLabel"), Heading().Bind(view.RoundValue))
            .Gap(10)
            .Bind(view.RoundObj);
    const Element screen = Screen(Rage().Bind(view.BossAngerAni), Build(BossBloodBarLayout).Bind(view.BossBloodBar));
    // Kept apart from the last chain, because `CardAreas` needs `ItemOp` and the arguments of one
    // call have no fixed order of evaluation.
    screen.Add(Build(MapItemOpLayout).At(Anchor::BottomRight, {-ScreenMargin, 136}).Bind(view.ItemOp),
               MainAction("EndTurn").Bind(view.EndRoundBtn));
    screen.Add(BattleTerms(round, view.WinLoseCondition, view.TrialBattleEffects), InfoPanelsLayout(view));
    // `BattleTerms` has bound `WinLoseCondition` by now. Only its words are taken, so hiding them
    // for a panel leaves the round counter alone.
    view.RoundAndWinObj = view.WinLoseCondition->Words;

    return screen
        .Add(Build(HeroControlButtsLayout).Bind(view.HeroControlBtns), CardAreas(view),
             Build(ConfirmAndCancelLayout).At(Anchor::Bottom, {0, ScreenMargin}).Bind(view.ConfirmAndCancel),
             Banner("PlayerTurn", "Hud/Banner/Player", view.PlayerRoundStart),
             Banner("EnemyTurn", "Hud/Banner/Enemy", view.EnemyRoundStartAni),
             Build(BattleStageSettingGroupLayout).Bind(view.SettingGroup),
             Build(EquipsInBattleLayout).Hidden().Bind(view.EquipsInBattle),
             Build(UIWinLoseSummeryLayout).Hidden().Bind(view.UIWinLose))
        .With<HotkeyInBattle>();
}

} // namespace Quorin
