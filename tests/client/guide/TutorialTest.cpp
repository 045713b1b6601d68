/*
 * Plays the tutorial on a headless game, from the first row to a usable home base, including wrong
 * input, skips, replays and a restart. The fixture starts the guide in its constructor, so a test
 * body begins with the script already running. Tests move on by PlayTo and PlayRow, then read the
 * battle, the hand or the current row. Running() gives null once the guide has ended, so helpers
 * that go through it can be used only while it runs, and those that read units or cards also need
 * the battle.
 */
#include "support/client/Tutorial.h"

#include "battle/pve/BattleModes.h"
#include "battle/units/Hero.h"
#include "client/battle/hud/BattleStageCard.h"
#include "client/battle/hud/BattleStageCardArea.h"
#include "client/battle/hud/BattleStageSettingGroup.h"
#include "client/battle/hud/UIBattleStage.h"
#include "client/battle/stage/BattleStage.h"
#include "client/battle/stage/MapAvatar.h"
#include "client/screens/guide/GuideExchangeCardBuff.h"
#include "client/screens/guide/GuideTips.h"
#include "client/screens/guide/HoleImageSet.h"
#include "client/screens/hub/MainScene.h"
#include "client/screens/start/UIPlayerLogin.h"
#include "client/shell/views/Transit.h"
#include "data/ConfigManager.h"
#include "data/rows/GuideRows.h"
#include "engine/application/Application.h"
#include "progression/profile/Player.h"
#include "progression/requests/PlayerRequests.h"
#include "progression/requests/TrialRequests.h"
#include "progression/run/PlayerInfo.h"
#include "progression/server/FakeServer.h"
#include "support/client/ClientTest.h"

namespace Quorin {
namespace {

using namespace Tutorial;
using testing::ElementsAre;

class TutorialTest : public ClientTest {
protected:
    // The options go to the base first, since the language and screen size have to be known before
    // the profile is made and the guide begins.
    explicit TutorialTest(HeadlessGame::Options options = {}) : ClientTest(std::move(options)) {
        game.NewProfile();
        UIGuide::Begin();
    }

    // Asks the stage for the position at the time of the call, so it needs the battle on screen.
    static Vector2 At(int x, int y) { return BattleStage::Instance().GetGridScreenCenterPos(x, y); }
    static Warrior* UnitAt(int x, int y) { return Running()->Battle->Map().GetAt(x, y); }
    // Counts from 0, as the exchange rule does: Card(3) is the fourth card of the hand.
    static Node& Card(std::size_t index) {
        return UIBattleStage::Find()->CardAreaInBattleUse->CardsAvailable[index]->GetNode();
    }

    // Copies the names, so a hand read earlier does not change with the battle.
    static std::vector<std::string> Hand() {
        std::vector<std::string> names;
        for (const BattleCard* card : Running()->Battle->AvailableCards) names.emplace_back(card->Name);
        return names;
    }

    /// Whether the row is still the same a moment after.
    static bool Refuses(const std::function<void()>& input) {
        // Compares the row alone. Input that completes part of a step, such as a drag let go too
        // early, also counts as refused although the unit has moved.
        const int row = Running()->CurID();
        input();
        Driver::Wait(0.3f);
        return Running()->CurID() == row;
    }

    // Requires the guide to end within 20 s and leave no run on the client, so it does not suit a
    // replay over a run under way. The last click proves that the home base responds: a mask left
    // behind would keep the team screen from opening.
    void ExpectWorkingHomeBase() {
        ASSERT_TRUE(Driver::WaitUntil([] { return !Running(); }, 20));
        EXPECT_TRUE(game.Me().GuideFinished);
        EXPECT_TRUE(FakeServer::Instance().Store.CurPlayer()->GuideFinished);
        EXPECT_EQ(game.Me().Info, nullptr);
        EXPECT_FALSE(BattleStage::Instance().GetNode().IsActive());
        ASSERT_TRUE(game.IsOpen(UIViewName::MainScene));
        Driver::Click(*Views().GetView<MainScene>(UIViewName::MainScene)->BtnEnterBattle);
        EXPECT_TRUE(Driver::WaitUntil([&] { return game.IsOpen(UIViewName::UIAdjustTeam); }));
    }
};

class TutorialOnAnyScreen : public TutorialTest, public testing::WithParamInterface<HeadlessGame::Options> {
protected:
    // The parameter is already set when the fixture is constructed, so it can be handed on to the
    // base here.
    TutorialOnAnyScreen() : TutorialTest(GetParam()) {}
};

TEST_P(TutorialOnAnyScreen, WhatItPointsAtDoesWhatItSays) {
    PlayTo("CardTypeTwinkle");
    // The way out stays off what is lit, and the light off the labels of the buttons above it.
    const Rect lit = Running()->CardTypeTwinkleTip->Get<GuideSpotlight>()->Window->GetNode().ScreenRect();
    const BattleStageSettingGroup& corner = *UIBattleStage::Find()->SettingGroup;
    for (const Node* clear : {&Running()->SkipBtn->GetNode(), corner.TimeBackBtn->GetNode().Parent(),
                              corner.SwichBtn->GetNode().Parent()}) {
        const Rect own = clear->ScreenRect();
        // Two rectangles are apart if one ends before the other begins on either axis. Edges may
        // touch: 0 to 10 beside 10 to 20 passes, 0 to 11 does not.
        EXPECT_TRUE(own.Max.x <= lit.Min.x || lit.Max.x <= own.Min.x || own.Max.y <= lit.Min.y ||
                    lit.Max.y <= own.Min.y)
            << clear->Path();
    }

    // Put aside, it covers neither the corner buttons nor the hint beside it. (The tour finds it over a panel.)
    const Rect skip = Running()->SkipBtn->GetNode().ScreenRect();
    for (const Node* other : {corner.TimeBackBtn->GetNode().Parent(), corner.SwichBtn->GetNode().Parent(),
                              Running()->Hint, &Running()->TipContinueBtn->GetNode()}) {
        const Rect own = other->ScreenRect();
        EXPECT_TRUE(own.Max.x <= skip.Min.x || skip.Max.x <= own.Min.x || own.Max.y <= skip.Min.y ||
                    skip.Max.y <= own.Min.y)
            << other->Path();
    }

    PlayTo("ClickEndRoundBtn");
    ASSERT_NE(UnitAt(3, 2), nullptr);
    EXPECT_THAT(Hand(), ElementsAre("ATK", "PT"));

    PlayTo("ClickUseItem");
    // The pointer is kept over the next steps, so finding it at (2, 2) later proves that the same
    // unit moved there, with its HP up from 178 to 200.
    const Warrior* melissa = UnitAt(5, 2);
    ASSERT_NE(melissa, nullptr);
    EXPECT_EQ(melissa->HP, 178);
    EXPECT_EQ(Running()->Battle->CardUsage, 100);

    PlayTo("PatternTwinkle");
    EXPECT_NE(melissa->GetBuffByID("Regeneration"), nullptr);

    PlayTo("BlankArea");
    EXPECT_EQ(UnitAt(2, 2), melissa);
    EXPECT_EQ(melissa->HP, 200);
    // Read again after the three rows, so this unit has to survive them; its neighbour at (6, 2)
    // must be gone by then.
    const Warrior* jerboa = UnitAt(7, 2);
    for (int row = 0; row < 3; ++row) PlayRow();
    AwaitTurn();
    EXPECT_LT(jerboa->HP, 100);
    EXPECT_EQ(UnitAt(6, 2), nullptr);

    PlayToEnd();
    ExpectWorkingHomeBase();
    EXPECT_THAT(game.MissingAssets, testing::IsEmpty());
}

// The width becomes the test's name, and names within a suite must be unique, so each added shape
// needs a width of its own.
INSTANTIATE_TEST_SUITE_P(Shapes, TutorialOnAnyScreen,
                         testing::Values(HeadlessGame::Options{},
                                         HeadlessGame::Options{.Language = GameLanguage::SimplifiedChinese,
                                                               .ScreenSize{2520, 1080}},
                                         HeadlessGame::Options{.ScreenSize{1024, 768}}),
                         [](const auto& test) { return std::to_string(static_cast<int>(test.param.ScreenSize.x)); });

// Counted from the first sight of the board, when the curtain begins to part. In a window the frame that builds the
// battle is long, and without the hold its time parted the curtain before the smoke had begun: Melissa came out of it
// 0.8 s after the board first showed.
TEST_F(TutorialTest, TheBattleOpensOnItsOwnHandAndShowsItsHeroWithinHalfASecond) {
    PlayRow();
    AwaitTurn();
    Obey();
    ASSERT_TRUE(Driver::WaitUntil([&] { return Running()->Battle != nullptr; }));
    // One frame of a third of a second stands for the long frame that builds the battle. It must
    // come while the curtain is closed, which the assertion after it confirms.
    Application::Instance().RunFrame(1.0f / 3);
    const Transit& curtain = *Views().GetView<Transit>(UIViewName::Transit);
    ASSERT_FALSE(curtain.HasParted());
    ASSERT_TRUE(Driver::WaitUntil([&] { return curtain.HasParted(); }, 2));
    std::vector<std::string> shown;
    // Reads the cards that are visible on the slots, not the battle's own list, which could be
    // right while the screen shows another hand.
    for (const BattleStageCard* slot : UIBattleStage::Find()->CardAreaInBattleUse->CardsAvailable)
        if (slot->CardType->GetNode().IsActive()) shown.emplace_back(slot->Card()->Name);
    EXPECT_THAT(shown, ElementsAre("PT", "PT", "ATK", "PT"));
    // Melissa counts as shown when no smoke is left on her tile and her avatar is active and not
    // hidden. A smoke node that does not exist counts as gone.
    const auto melissaShown = [] {
        const Node* smoke = BattleStage::Instance().MapRoot->Find("smoke_1_2");
        return (!smoke || !smoke->IsActiveInScene()) &&
               std::ranges::any_of(BattleStage::Instance().Avatars, [](const MapAvatar* avatar) {
                   return avatar->Warrior->ID == "Melissa" && !avatar->HiddenAvatar() &&
                          avatar->GetNode().IsActiveInScene();
               });
    };
    EXPECT_TRUE(Driver::WaitUntil(melissaShown, 0.5f));
    // The curtain is still open as a view, so she was seen while it was parting and not after it.
    EXPECT_TRUE(game.IsOpen(UIViewName::Transit));
}

TEST_F(TutorialTest, WrongInputIsRefusedAndEveryStepCanStillBeCompleted) {
    PlayTo("MoveMelissa12To32");
    // Melissa stands at (1, 2). The first drag starts on the wrong tile, the second ends on one,
    // and the third input uses a button that this step does not ask for.
    EXPECT_TRUE(Refuses([] { Driver::Drag(At(2, 2), At(3, 2), 8); }));
    EXPECT_TRUE(Refuses([] { Driver::Drag(At(1, 2), At(1, 4), 8); }));
    EXPECT_TRUE(Refuses([] { Driver::Click(*UIBattleStage::Find()->EndRoundBtn); }));
    EXPECT_NE(UnitAt(1, 2), nullptr);
    // After an early release the drag goes on from there, and its last release counts anywhere.
    EXPECT_TRUE(Refuses([] { Driver::Drag(At(1, 2), At(2, 2), 8); }));
    EXPECT_EQ(GuidePointer::On(*Running()->MoveMelissa12To32Tip).Start(), At(2, 2));
    // The unit is now at (2, 2), so the old starting tile is refused. The drag after it starts in
    // the right place and is accepted although it ends at (5, 2), beyond the tile asked for.
    EXPECT_TRUE(Refuses([] { Driver::Drag(At(1, 2), At(3, 2), 8); }));
    EXPECT_FALSE(Refuses([] { Driver::Drag(At(2, 2), At(5, 2), 16); }));

    PlayTo("MoveMelissa32To52");
    PlayRow();
    AwaitTurn();
    EXPECT_TRUE(Refuses([] { Driver::Click(At(6, 3)); }));

    PlayTo("ThrowVitalityFruit");
    EXPECT_TRUE(Refuses([] { Driver::Drag(At(4, 2), At(5, 2), 8); }));
    EXPECT_TRUE(Refuses([] { Driver::Drag(At(6, 2), At(3, 4), 8); }));

    PlayTo("ExchangeCard32");
    EXPECT_EQ(UnitAt(5, 2)->HP, 178);
    // The step wants the fourth card on the third. This is the same pair the wrong way round, and
    // the next attempt takes the second card. The waits between give the cards time to return
    // before they are dragged again.
    EXPECT_TRUE(Refuses([] { Driver::Drag(Card(2), Card(3)); }));
    Driver::Wait(3);
    EXPECT_TRUE(Refuses([] { Driver::Drag(Card(1), Card(2)); }));
    Driver::Wait(3);
    PlayTo("MoveMelissa52To22");
    // Repeats the exchange after its step is over. Had it been accepted, ATK would be back in
    // third place; the hand keeps it in fourth, and the rule forbids again.
    Driver::Drag(Card(3), Card(2));
    Driver::Wait(3);
    EXPECT_THAT(Hand(), ElementsAre("PT", "PT", "PT", "ATK"));
    EXPECT_TRUE(Running()->GuideExchangeCardBuff->Forbid);

    PlayTo("AddEnergeBarTwinkle");
    EXPECT_EQ(UnitAt(2, 2)->HP, 200);
}

TEST_F(TutorialTest, AHeldDragAdvancesOnlyWhenItIsLetGo) {
    PlayTo("MoveMelissa12To32");
    const int row = Running()->CurID();
    Driver::Press(At(1, 2));
    // Hovers on the same tile for several frames with the button held. The pointer's start already
    // follows the unit to (2, 2), but the row must wait for the release, even over the right tile.
    for (int i = 0; i < 4; ++i) Driver::Hover(At(2, 2));
    Driver::Wait(0.1f);
    EXPECT_EQ(GuidePointer::On(*Running()->MoveMelissa12To32Tip).Start(), At(2, 2));
    for (int i = 0; i < 4; ++i) Driver::Hover(At(3, 2));
    Driver::Wait(0.3f);
    EXPECT_EQ(Running()->CurID(), row);
    Driver::Release(At(3, 2));
    EXPECT_TRUE(Driver::WaitUntil([&] { return Running()->CurID() != row; }, 1));
    EXPECT_EQ(UnitAt(3, 2)->ID, "Melissa");
}

TEST_F(TutorialTest, SkippingAtOnceEndsAtHome) {
    Driver::Click(*Running()->SkipBtn);
    ExpectWorkingHomeBase();
}

TEST_F(TutorialTest, SkippingWaitsForTheExchangeAndLeavesTheBattle) {
    PlayTo("ExchangeCard32");
    Driver::Click(*Running()->SkipBtn);
    Driver::Wait(3);
    // The skip is held back while the exchange is being asked for: 3 s later the guide still runs
    // and the profile is unfinished. Making the exchange lets it through.
    ASSERT_NE(Running(), nullptr);
    EXPECT_FALSE(game.Me().GuideFinished);
    Driver::Drag(Card(3), Card(2));
    ExpectWorkingHomeBase();
}

// The training camp starts it on the client's copy alone; the server's copy goes on from its own step.
TEST_F(TutorialTest, AReplayOnAFinishedProfileLeavesTheServersStepAlone) {
    Driver::Click(*Running()->SkipBtn);
    ASSERT_TRUE(Driver::WaitUntil([] { return !Running(); }, 20));
    // Follows nextid until it is 0 to find the last row: a chain of 1, 2, 3 would give 3. Arrange
    // then sets this step, and the server's copy is checked against it throughout the replay.
    int last = 1;
    while (const int next = ConfigManager::Instance().GetGuideInfo(last)->nextid) last = next;
    game.Arrange([last](Player& p) { p.GuideID = last; });
    const auto serversStep = [] { return FakeServer::Instance().Store.CurPlayer()->GuideID; };

    UIExt::ShowTransit([] {
        UIExt::Hide(Views().GetView<MainScene>(UIViewName::MainScene));
        UIGuide::Begin();
    });
    ASSERT_TRUE(Driver::WaitUntil([] { return Running() != nullptr; }));
    EXPECT_EQ(Running()->CurID(), 1);
    EXPECT_EQ(serversStep(), last);
    PlayTo("ClickCompleteMoveBtn");
    EXPECT_EQ(serversStep(), last);
    PlayToEnd();
    ExpectWorkingHomeBase();
    EXPECT_EQ(serversStep(), last);
}

// The guide battle lends the client's copy a run of its own; a run under way on a replay comes back when the battle is
// left, by the skip or by the script, unless it was given up meanwhile.
TEST_F(TutorialTest, AReplayGivesBackTheRunThatIsUnderWay) {
    Driver::Click(*Running()->SkipBtn);
    ASSERT_TRUE(Driver::WaitUntil([] { return !Running(); }, 20));
    enum class Way { Skip, GiveUpAndSkip, PlayOn };
    // Each round starts a new run. PlayOn comes last because it stops at a row with the guide
    // still running, while the other two end it.
    for (const Way way : {Way::Skip, Way::GiveUpAndSkip, Way::PlayOn}) {
        SCOPED_TRACE(static_cast<int>(way));
        TrialRequests::CreateNewGame(GameMode::Faction);
        Driver::Step(2);
        // Holding the pointer allows a check by identity: during the battle the client has another
        // run, and afterwards it must have this very object again, not an equal one.
        const std::shared_ptr<PlayerInfo> run = game.Me().Info;
        ASSERT_NE(run, nullptr);
        ASSERT_NE(FakeServer::Instance().Store.CurPlayer()->Info, nullptr);
        UIExt::ShowTransit([] {
            UIExt::Hide(Views().GetView<MainScene>(UIViewName::MainScene));
            UIGuide::Begin();
        });
        ASSERT_TRUE(Driver::WaitUntil([] { return Running() != nullptr; }));
        PlayTo("ClickCompleteMoveBtn");
        EXPECT_NE(game.Me().Info, run);
        if (way == Way::GiveUpAndSkip) {
            TrialRequests::GiveUpGame();
            Driver::Step(2);
        }
        if (way == Way::PlayOn) {
            // Past the battle, at the row that points at the run-start button.
            PlayTo("StartTrialTwinkle");
        } else {
            Driver::Click(*Running()->SkipBtn);
            ASSERT_TRUE(Driver::WaitUntil([] { return !Running(); }, 20));
        }
        EXPECT_EQ(game.Me().Info, way == Way::GiveUpAndSkip ? nullptr : run);
        // The server's run disappears only if it was given up; neither the skip nor the script may
        // touch it.
        EXPECT_EQ(FakeServer::Instance().Store.CurPlayer()->Info == nullptr, way == Way::GiveUpAndSkip);
        EXPECT_TRUE(game.IsOpen(UIViewName::MainScene));
    }
}

TEST_F(TutorialTest, WhoeverQuitsHalfwayBeginsAgain) {
    PlayTo("ClickCompleteMoveBtn");
    // Copied before the restart, because the login has to find the same slot among the saved ones
    // afterwards.
    const std::string slot = game.Me().ID;
    game.Restart();
    UIPlayerLogin& start = UIPlayerLogin::Open();
    PlayerRequests::GetAllPlayerData([&](const auto& slots) { start.ContinueGame(slots.Value.At(slot)); });
    ASSERT_TRUE(Driver::WaitUntil([] { return Running() != nullptr; }));
    EXPECT_EQ(Running()->CurID(), 1);
    // The run lent by the guide battle must not come back with the saved profile; the guide begins
    // at row 1 without one.
    EXPECT_EQ(game.Me().Info, nullptr);
    PlayToEnd();
    ExpectWorkingHomeBase();
}

} // namespace
} // namespace Quorin
