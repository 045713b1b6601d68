/*
 * Covers how a battle and a whole run end: the result screen with its ways on, the summary's
 * payment and the finale's scroll. EndBattle plays a fresh run up to a finished battle and returns
 * the result screen, whose exit callback is counted in exits. The tests then press the offered
 * buttons and compare the screen with the run, because some effects of a battle are applied only
 * when the player accepts them. The summary and finale tests begin from a cleared run instead.
 */
#include "RunScreenTest.h"
#include "client/screens/run/UIFinale.h"
#include "client/screens/run/UISummary.h"
#include "client/screens/run/UIWinLoseSummery.h"
#include "data/HeroInfo.h"
#include "engine/system/System.h"
#include "progression/requests/TrialRequests.h"

namespace Quorin {
namespace {

using namespace RunScenes;

class RunEndTest : public RunScreenTest {
protected:
    /// Enters a battle card of that kind, with or without a hero left in reserve, and ends its battle.
    UIWinLoseSummery& EndBattle(const std::string& type, WinInfo outcome, bool reserve) {
        Views().CloseAllUI();
        game.StartRun();
        game.StartRoute();
        // A boss is reached by walking four floors. Every other type is fought from a "Normal"
        // card placed at the start, and the type itself only matters to ShowResult.
        if (type == "Boss") Walk(game, 4);
        game.Arrange([&](Player& p) {
            if (type != "Boss") p.Run().Map().SetDestinyCard(DestinyCard::CreateDestinyCard("Normal", nullptr), 0, 0);
            // A fifth hero outside the party of four keeps the run alive when the whole party
            // falls.
            if (reserve) p.Run().AllHeros.push_back(std::make_shared<HeroInfo>("Pippa"));
        });
        TrialRequests::EnterPrepareForBattleDestinyCard();
        Driver::Step(2);
        UIWinLoseSummery& screen = ShowResult(game, type, outcome);
        // Replaces the screen's way out of the battle with a counter, so a test can tell whether,
        // and how often, the battle was left.
        screen.ExitBattleStage = [this] { ++exits; };
        UIExt::HideGameTip();
        return screen;
    }

    // Counts across all battles of one test, so a second EndBattle adds to it.
    int exits = 0;
};

TEST_F(RunEndTest, EachOutcomeHasItsOwnWayOnAndItsOwnWarnings) {
    using Screen = UIWinLoseSummery;
    using enum WinInfo;
    // WayOn names the one button of three that must be visible. A lost boss fight shows both
    // sides: with a reserve hero the player gets ContinueBossBtn, without one EndTrialBtn, because
    // nobody is left to go on.
    const struct {
        const char* Type;
        WinInfo Outcome;
        bool Reserve;
        Button* Screen::*WayOn;
        std::vector<const char*> Texts;
    } cases[] = {
        {"Normal", OverTime, false, &Screen::ConfirmBtn, {"LoseTimeDesc", "NextSaveHero", "NextNoReward"}},
        {"Protect", ProtectFail, false, &Screen::ConfirmBtn, {"LoseNpcDieDesc", "NextSaveHero", "NextNoReward"}},
        {"Normal", AllDead, true, &Screen::ConfirmBtn, {"LoseHeroDieDesc", "NextHeroDie", "NextNoReward"}},
        {"Boss", AllDead, true, &Screen::ContinueBossBtn, {"LoseBossDesc", "NextHeroDie", "NextSaveBoss"}},
        {"Escape", AllDead, false, &Screen::ConfirmBtn, {"LoseHeroDieDesc", "NextNoReward"}},
        {"Boss", AllDead, false, &Screen::EndTrialBtn, {"LoseBossDesc", "EndTrialDesc"}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(std::string(each.Type) + " " + each.Texts.back());
        Screen& screen = EndBattle(each.Type, each.Outcome, each.Reserve);
        for (Button* button : {screen.ConfirmBtn, screen.ContinueBossBtn, screen.EndTrialBtn})
            EXPECT_EQ(IsShown(button), button == screen.*each.WayOn);
        // An "Escape" battle lists no heroes; the others list the four of the party.
        EXPECT_EQ(screen.HeroIcons.size(), std::string_view(each.Type) == "Escape" ? 0u : 4u);
        EXPECT_FALSE(IsShown(screen.WinRewardObj));
        Click(*(screen.*each.WayOn));
        for (const char* key : each.Texts) EXPECT_TRUE(Shows(ClientConfig::Translation(key))) << key;
        // The screen is removed so that its texts cannot satisfy the next case.
        screen.GetNode().Destroy();
    }
}

TEST_F(RunEndTest, AWinIsAcceptedWithoutAQuestion) {
    UIWinLoseSummery& screen = EndBattle("Normal", WinInfo::Win, false);
    EXPECT_EQ(screen.RewardTrans->Children().size(), 4u);
    const std::string english = screen.WinDesc->GetText();
    System::Instance().SetCurrentLanguage(std::string(ClientConfig::Chinese));
    Driver::Step();
    // The text must differ from the English one as well as match the translation; otherwise a key
    // that reads the same in both languages would pass without any change.
    EXPECT_NE(screen.WinDesc->GetText(), english);
    EXPECT_EQ(screen.WinDesc->GetText(), ClientConfig::Translation("WinDesc"));
    Click(*screen.ConfirmBtn);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(Run().Map().CurFinishedFloor(), 1);
    EXPECT_TRUE(game.IsOpen(UIViewName::UIDestinyCardDetail));
    EXPECT_TRUE(CopiesAgree(game));
}

TEST_F(RunEndTest, AnUnfinishedOutcomeKeepsItsTextAndGoesNowhere) {
    UIWinLoseSummery& screen = EndBattle("Normal", WinInfo::NotEnd, false);
    const std::string shown = screen.LoseDesc->GetText();
    // An outcome of NotEnd must not be given the text of any of the four losses, and its button
    // must neither ask, nor leave the battle, nor finish the floor.
    for (const char* key : {"LoseTimeDesc", "LoseHeroDieDesc", "LoseBossDesc", "LoseNpcDieDesc"})
        EXPECT_NE(shown, ClientConfig::Translation(key)) << key;
    Click(*screen.ConfirmBtn);
    Driver::Step(2);
    EXPECT_FALSE(IsShown(screen.AcceptBattleResult));
    EXPECT_EQ(exits, 0);
    EXPECT_EQ(Run().Map().CurFinishedFloor(), 0);
    EXPECT_TRUE(IsShown(screen));
}

TEST_F(RunEndTest, ALossToABossLeadsToTheHallWithItsCardStillOpen) {
    UIWinLoseSummery& screen = EndBattle("Boss", WinInfo::AllDead, true);
    EXPECT_EQ(screen.HeroInfos[0]->HealthyState, HeroHealtyState::Dead);
    // The screen already shows its first hero as dead while the run still counts 4 + 1 = 5 alive.
    // Only confirming carries the deaths over, which leaves the reserve hero alone. The finished
    // floors stay at the 4 walked, so the boss is still ahead.
    EXPECT_EQ(Run().AllAliveHeros().size(), 5u);
    Click(*screen.ContinueBossBtn);
    Click(*screen.AcceptBattleResult->ConfirmBtn);
    EXPECT_TRUE(game.IsOpen(UIViewName::UIHall));
    EXPECT_EQ(Run().AllAliveHeros().size(), 1u);
    EXPECT_EQ(Run().Map().CurFinishedFloor(), 4);
}

TEST_F(RunEndTest, AWipedOutPartyMayFightAgainOrEndTheRun) {
    Click(*EndBattle("Normal", WinInfo::AllDead, false).RestartBattleBtn);
    EXPECT_TRUE(game.IsOpen(UIViewName::UIPrepareForBattle));
    // Fighting again costs nobody: all four are alive. It does leave the old battle, which is the
    // first of the two exits counted at the end.
    EXPECT_EQ(Run().AllAliveHeros().size(), 4u);

    UIWinLoseSummery& screen = EndBattle("Normal", WinInfo::AllDead, false);
    Click(*screen.EndTrialBtn);
    Click(*screen.EndTrialPopup->ConfirmEndTrialBtn);
    EXPECT_EQ(game.Me().Info, nullptr);
    EXPECT_TRUE(game.IsOpen(UIViewName::MainScene));
    EXPECT_EQ(exits, 2);
}

TEST_F(RunEndTest, TheSummaryPaysOnceHoweverOftenItIsEntered) {
    ClearRun(game);
    const int before = game.Me().Medal;
    UISummary& summary = game.Open<UISummary>(UIViewName::UISummery);
    for (int visit = 0; visit < 2; ++visit) {
        summary.EnterSummery();
        Driver::Wait(2);
        EXPECT_EQ(summary.MetalText->GetText(), "12");
        EXPECT_EQ(summary.MetalFinalText->GetText(), "24");
        EXPECT_EQ(summary.CipeeFinalText->GetText(), "40");
        EXPECT_EQ(summary.HiralionFinalText->GetText(), "18");
        // The sum is measured from before the first visit, so the second must still give 24 more
        // and not 48.
        EXPECT_EQ(game.Me().Medal, before + 24);
    }
}

TEST_F(RunEndTest, TheFinaleTakesOneClickToEndItsScrollAndOneToEndTheRun) {
    ClearRun(game);
    UIFinale& finale = game.Open<UIFinale>(UIViewName::UIFinale);
    finale.EnterUIFinale();
    // A click right after entering must not end the scroll, as the next check finds the text still
    // on its way.
    finale.Click_UIBtn();
    Driver::Wait(5);
    const float end = finale.TextTrans->Size().y / 2;
    // The scroll ends at half the text's height and should be halfway there after 5 seconds. A
    // text 2000 high would end at 1000 and now be within 5 of 500.
    EXPECT_NEAR(finale.TextTrans->Position().y, end / 2, 5);
    System::Instance().SetCurrentLanguage(std::string(ClientConfig::Chinese));
    Driver::Step();
    EXPECT_EQ(finale.Text->GetText(), ClientConfig::Translation("FinaleDesc"));
    // Changing the language swaps the text but must not send the scroll back to its start.
    EXPECT_GT(finale.TextTrans->Position().y, end / 2 - 5) << "the scroll goes on";
    Click(*finale.UIBtn);
    EXPECT_FLOAT_EQ(finale.TextTrans->Position().y, end);
    // The first click only jumps to the end, and the run still exists; the second one removes it
    // and returns to the hub.
    ASSERT_NE(game.Me().Info, nullptr);
    Click(*finale.UIBtn);
    EXPECT_EQ(game.Me().Info, nullptr);
    EXPECT_TRUE(game.IsOpen(UIViewName::MainScene));
}

} // namespace
} // namespace Quorin
