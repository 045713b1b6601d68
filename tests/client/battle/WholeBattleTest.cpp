/*
 * Plays a battle from the preparation screen through the deployment to the outcome, almost wholly
 * by taps and drags. The fixture arranges a run and opens the preparation; Deploy then leads to
 * the preview, Fight starts the battle and PlayOut takes turns until it is finished. The order
 * matters, since each helper taps a control of the screen that the one before it opened. Between
 * steps the tests compare the rules' state with what the screen shows.
 */
#include "battle/units/Hero.h"
#include "client/battle/hud/HeroControlButts.h"
#include "client/battle/hud/TrialEffectRow.h"
#include "client/battle/hud/WarriorAvatarInBattle.h"
#include "client/battle/input/PreparingOps.h"
#include "client/battle/prepare/UIPrepareForBattle.h"
#include "client/battle/stage/MapAvatar.h"
#include "client/battle/stage/MapTile.h"
#include "client/battle/stage/PoniterIndicator.h"
#include "client/screens/run/UIWinLoseSummery.h"
#include "client/shell/app/GameCore.h"
#include "client/shell/app/SettingInfo.h"
#include "client/shell/media/ResMgr.h"
#include "client/widgets/UITipPopup.h"
#include "client/widgets/frame/GeneralFrame.h"
#include "client/widgets/heroes/HeroCard4PreparingBattle.h"
#include "client/widgets/heroes/Runes.h"
#include "client/widgets/icons/Icons.h"
#include "data/ClientConfig.h"
#include "engine/scene/Scene.h"
#include "progression/profile/Player.h"
#include "progression/profile/PlayerManager.h"
#include "progression/run/PlayerInfo.h"
#include "support/client/BattleGestures.h"
#include "support/client/ClientTest.h"

namespace Quorin {
namespace {

using namespace BattleGestures;
using testing::IsEmpty;

/// A run that stands before an ordinary battle, played from the preparation on by pointer alone.
class WholeBattle : public ClientTest {
protected:
    // A fixed seed and battle type make each test meet the same battle, and heroes at the highest
    // level make it winnable.
    WholeBattle() {
        Arrange([](PlayerInfo& run) {
            run.CurrentCard()->SrandSeed = 7;
            run.CurrentCard()->Enter().BattleType = "Normal";
            for (const HeroInfoPtr& hero : run.AllHeros) hero->Lv = HeroInfo::MaxLv;
        });
    }

    // Changes the run first and opens the preparation afterwards, so that the screen is filled
    // from the changed run. Tests may call it again before Deploy, on top of what the constructor
    // arranged.
    void Arrange(const std::function<void(PlayerInfo&)>& change) {
        game.Arrange([&](Player& p) { change(p.Run()); });
        game.Open<UIPrepareForBattle>(UIViewName::UIPrepareForBattle).EnterUIPrepareForBattle();
        Driver::Step();
    }

    static UIPrepareForBattle& Preparation() {
        return *Views().GetView<UIPrepareForBattle>(UIViewName::UIPrepareForBattle);
    }
    static BattlePVE& Battle() { return StagedBattle::Battle(); }

    static std::string TipAfter(const Behaviour* control) {
        Tap(control);
        return Views().GetView<UITipPopup>(UIViewName::UITipPopup)->Text->GetText();
    }

    // The wait covers the change of screens. The ASSERT leaves only this helper, so a test goes on
    // after a failure here.
    void Deploy() {
        Tap(Preparation().GeneralFrame->ConfirmBtn);
        Driver::Wait(1.5f);
        ASSERT_TRUE(game.IsOpen(UIViewName::UIBattlePreview));
    }

    void Fight() {
        Tap(Preview().EnterBattleBtn);
        Settle();
    }

    /// Tips are read and closed.
    void Settle() {
        staged.Settle();
        UIExt::ClearGameTip();
    }

    // Carries out the best plan with one or two gestures. A hero with a walk is dragged along its
    // cells, one without is merely selected. The second tap goes to the target, or to the
    // complete-move button if there is none, so a hero with neither walk nor target still ends its
    // action.
    void Act(Hero& hero) {
        const StagedBattle::Plan plan = StagedBattle::BestPlan(hero);
        plan.Walk.empty() ? Select(&hero) : DragAlong(CellsOf(hero, plan.Walk));
        plan.Target ? Tap(*plan.Target) : Tap(Hud().HeroControlBtns->CompleteMoveButt);
        Settle();
    }

    /// Gives the result, once that is on screen.
    WinInfo PlayOut(bool fightingBack) {
        // Sixty turns bound the loop, so a battle that never ends fails the test rather than
        // hanging it.
        for (int turn = 0; turn < 60 && !Battle().Finished; ++turn) {
            EXPECT_THAT(staged.Mismatches(), IsEmpty());
            for (Hero* hero : Battle().Heros) {
                // Checked anew for each hero, because the one before may have finished the battle
                // or changed who is alive and able to move. Without fightingBack every hero is
                // passed over and only the end of the round is tapped.
                if (!fightingBack || Battle().Finished || !IsAlive(hero) || !hero->CanMove()) continue;
                Act(*hero);
                EXPECT_TRUE(hero->ActionDone || hero->IsDead() || Battle().Finished) << hero->ID << " in turn " << turn;
            }
            // The last hero's action may have decided the battle, and then there is no round left
            // to end.
            if (!Battle().Finished) Tap(Hud().EndRoundBtn);
            Settle();
        }
        EXPECT_TRUE(Hud().UIWinLose->GetNode().IsActiveInScene());
        // value() throws if the battle has no outcome yet, for instance when the turns ran out.
        return StagedBattle::Stage().Running()->Outcome.value().Result;
    }

    StagedBattle staged{game};
};

TEST_F(WholeBattle, IsWonWithTheCloseUps) {
    Arrange([](PlayerInfo& run) { run.Difficulty = Difficulty::Mini; });
    Deploy();
    Fight();
    EXPECT_EQ(PlayOut(true), WinInfo::Win);
    // The survivors' names and bars give way to the outcome.
    Driver::Step();
    const std::vector<MapAvatar*>& avatars = StagedBattle::Stage().Avatars;
    EXPECT_FALSE(avatars.empty());
    EXPECT_TRUE(std::ranges::none_of(avatars, &MapAvatar::ShowsLabel));
}

TEST_F(WholeBattle, IsLostWithoutThemAndTheResultCanBeReached) {
    // The setting is written and then applied by SetPlayBattleAni, both before the battle is
    // deployed.
    UIExt::Settings().PlayBattleAni = false;
    UIExt::Settings().SetPlayBattleAni();
    Arrange([](PlayerInfo& run) {
        // Slots 1 to 3 are emptied, which leaves one hero at level 0 who never strikes back, so
        // the defeat is sure to be AllDead.
        for (const int slot : {1, 2, 3}) run.OutTeam(slot);
        run.GetHerosInParty()[0]->Lv = 0;
    });
    Deploy();
    Fight();
    EXPECT_EQ(PlayOut(false), WinInfo::AllDead);
    Driver::Wait(3);
    // Whatever lies on top at this point must belong to the outcome panel; anything left covering
    // it would take the player's taps.
    const Graphic* foremost = Scene::Instance().GraphicAt({960, 540});
    EXPECT_TRUE(foremost && foremost->GetNode().IsWithin(Hud().UIWinLose->GetNode()));
}

TEST_F(WholeBattle, HeroesChangeStartCellsByDragOrByTwoTaps) {
    Deploy();
    Hero *first = Battle().Heros[0], *second = Battle().Heros[1];
    const Cell a = first->Pos(), b = second->Pos(), foe = first->GetAllEnemies().front()->Pos();
    // Every finished gesture must leave the hero on the given cell with nothing selected, the
    // pointer's indicator hidden and the hero's own avatar visible again.
    const auto expectAtRest = [&](Cell firstAt) {
        EXPECT_EQ(first->Pos(), firstAt);
        EXPECT_EQ(StagedBattle::Stage().PreparingOps->CurrentSelAvatar(), nullptr);
        EXPECT_FALSE(StagedBattle::Stage().PointerIndicator->GetNode().IsActive());
        EXPECT_TRUE(StagedBattle::Stage().GetAvatarByWarrior(first)->GetNode().IsActive());
    };

    DragAlong({a, b});
    expectAtRest(b);
    EXPECT_EQ(second->Pos(), a);
    // None of these drops is a swap: the hero's own cell, an enemy's cell and (11,2) all send the
    // hero back to b.
    for (const Cell drop : {b, foe, Cell{11, 2}}) {
        DragAlong({b, drop});
        expectAtRest(b);
    }
    // The first tap picks the hero up, the second lets go of it without a move. The enemy's cell
    // comes last, because the check after the loop expects that enemy's panel to be open.
    for (const Cell elsewhere : {Cell{11, 2}, foe}) {
        Tap(b);
        EXPECT_EQ(Preview().HeroAvatar->GetWarrior(), first);
        Tap(elsewhere);
        expectAtRest(b);
    }
    EXPECT_TRUE(Preview().EnemyAvatar->GetNode().IsActive());
    // The same two taps do swap when the second lands on a comrade's cell, which undoes the drag
    // above.
    Tap(b);
    Tap(a);
    expectAtRest(a);
}

TEST_F(WholeBattle, AnEnemysRangesGoWithATapOnAHeroAndAPickWithTheStart) {
    Deploy();
    BattleStage& stage = StagedBattle::Stage();
    Hero* hero = Battle().Heros[0];
    // A tile counts once if either of its two range markers is on, so zero means that no range is
    // left anywhere.
    const auto rangesShown = [&] {
        return std::ranges::count_if(stage.Tiles, [](const MapTile* tile) {
            return tile->SelRangeFlag->GetNode().IsActiveInScene() || tile->NpcMoveRange->IsActive();
        });
    };
    Tap(hero->GetAllEnemies().front()->Pos());
    EXPECT_GT(rangesShown(), 0);
    Tap(hero->Pos());
    EXPECT_EQ(rangesShown(), 0);
    // The hero is left picked on purpose: starting the fight has to drop the selection and bring
    // the avatar back.
    ASSERT_NE(stage.PreparingOps->CurrentSelAvatar(), nullptr);

    Fight();
    EXPECT_EQ(stage.PreparingOps->CurrentSelAvatar(), nullptr);
    EXPECT_TRUE(stage.GetAvatarByWarrior(hero)->GetNode().IsActive());
    EXPECT_FALSE(stage.PointerIndicator->GetNode().IsActive());
    EXPECT_THAT(staged.Mismatches(), IsEmpty());
}

TEST_F(WholeBattle, TheDeploymentLeadsBackToThePreparationAndIntoTheSameBattle) {
    Arrange([](PlayerInfo& run) { run.AddBattleEffect("Titanium"); });
    Deploy();
    const std::string map = Battle().Map().Name;
    EXPECT_EQ(Preview().PassiveContainer->GetNode().ChildCount(), 1);
    Tap(Preview().ReturnPrepareBtn);
    Driver::Wait(1.5f);
    // Going back hides the stage, and the second Deploy must lead to the map remembered above
    // rather than to a newly drawn one.
    EXPECT_FALSE(StagedBattle::Stage().GetNode().IsActive());
    Deploy();
    EXPECT_EQ(Battle().Map().Name, map);
    Fight();
    EXPECT_THAT(staged.Mismatches(), IsEmpty());
}

TEST_F(WholeBattle, RunesAreSwitchedAndMustStayWithinTheLimit) {
    const int limit = GameCore::Instance().PlayerManager().GetRuneLimit(game.Me());
    // Switches on one rune after another, four to a hero: rune 5 is the second rune of the second
    // card. The total is tested before each tap, so exactly the limit still counts as allowed and
    // shows no warning. The loop ends with the first rune that goes over.
    for (int rune = 0; game.Me().Run().TotalRunePoints() <= limit; ++rune) {
        EXPECT_FALSE(Preparation().RunePointsWarning->GetNode().IsActive());
        Tap(Preparation().HeroCards.at(static_cast<std::size_t>(rune / 4))->RuneBtn);
        Driver::Wait(0.2f);
        RunePopup& popup = *Views().GetView<RunePopup>(UIViewName::RunePopup);
        Tap(popup.RuneDetails.at(static_cast<std::size_t>(rune % 4)));
        Tap(popup.CloseBtn);
    }
    EXPECT_EQ(Preparation().CurRunePoints->GetText(), std::to_string(game.Me().Run().TotalRunePoints()));
    EXPECT_EQ(Preparation().CurRunePoints->Color, ResMgr::RuneOver);
    EXPECT_EQ(TipAfter(Preparation().GeneralFrame->ConfirmBtn), ClientConfig::Translation("RunePointOverflow"));
}

// Three refusals, each after its own Arrange: no equipment to choose from, runes in a fixed run,
// and an empty party.
TEST_F(WholeBattle, ThePreparationSaysWhyItRefuses) {
    Arrange([](PlayerInfo& run) { run.AllEquips.clear(); });
    EXPECT_EQ(TipAfter(Preparation().EquipIcons[0]), ClientConfig::Translation("NoEquips"));

    Arrange([](PlayerInfo& run) { run.GameMode = GameMode::Fixed; });
    // Calls the handler directly, and the total of zero afterwards proves that the refused rune
    // was not switched on.
    Preparation().ClickRune(game.Me().Run().GetHerosInParty()[0], 0);
    Driver::Step(2);
    EXPECT_NO_THROW(Driver::Showing(ClientConfig::Translation("fixedModeBanAction")));
    EXPECT_EQ(game.Me().Run().TotalRunePoints(), 0);

    Arrange([](PlayerInfo& run) { run.HeroIdInParty = SlotIDs(PlayerInfo::HeroNum); });
    EXPECT_EQ(TipAfter(Preparation().GeneralFrame->ConfirmBtn), ClientConfig::Translation("SelectHeroFirst"));
}

} // namespace
} // namespace Quorin
