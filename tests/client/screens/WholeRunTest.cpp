#include <set>

#include "RunScreenTest.h"
#include "client/screens/hub/MainScene.h"
#include "client/screens/run/UISelectTrialRoute.h"
#include "client/screens/start/UIPlayerLogin.h"
#include "progression/server/FakeServer.h"
#include "sim/Veterancy.h"
#include "support/client/DealtCard.h"
#include "support/client/WholeRun.h"

namespace Quorin {
namespace {

namespace Name = UIViewName;

/// Plays from the home base back to it by clicks. The battles are fought by pointer, or declared won.
class WholeRunTest : public RunScreenTest {
protected:
    /// `cards` are laid on all floors but the bosses'. With `quitting`, the game is restarted once on every screen.
    void Play(const std::vector<std::string>& cards, bool quitting, bool fighting = false) {
        this->fighting = fighting;
        // The greedy player is a beginner, who seldom beats the bosses of the harder difficulties.
        WholeRun run(game, {.Difficulty = fighting ? 2 : 3, .Fighting = fighting});
        game.VeteranProfile();
        // The greedy player needs the statues and faction levels that a profile usually has by then.
        if (fighting) game.Arrange([](Player& p) { Sim::Veterancy::For("Normal").GrantTo(p); });
        MainScene::Open();
        bool dealt = false;
        for (int step = 0; !visited.contains(Name::UISummery) || game.Me().Info; ++step) {
            ASSERT_LT(step, 200) << "stuck on " << run.Current();
            SCOPED_TRACE(run.Current());
            if (!dealt && run.Current() == Name::UISelectTrialRoute) {
                Deal(cards);
                dealt = true;
            }
            if (const std::string screen = run.Current(); visited.insert(screen).second && quitting) {
                const std::string elsewhere =
                    std::ranges::find(WholeRun::Screens, screen, &decltype(WholeRun::Screens)::value_type::first)
                        ->second;
                QuitAndContinue();
                ASSERT_EQ(run.Current(), elsewhere.empty() ? screen : elsewhere);
            }
            ASSERT_NO_THROW(run.Advance());
            // A boss's battle notes its forms on the client alone, until the result is sent.
            if (!run.Current().starts_with("Nurturance system/Mobile")) {
                ASSERT_TRUE(RunScenes::CopiesAgree(game));
            }
            ASSERT_THAT(game.Logged.Errors, testing::IsEmpty());
        }
        EXPECT_EQ(run.Current(), Name::MainScene);
        EXPECT_THAT(game.MissingAssets, testing::IsEmpty());
        fought = run.Fought;
    }

    std::set<std::string> visited;
    bool fighting = false;
    std::vector<std::string> fought;

private:
    void Deal(const std::vector<std::string>& cards) {
        game.Arrange([&](Player& p) {
            for (int i = 0; i < std::ssize(cards); ++i) {
                const DestinyCardPtr card = DestinyCard::CreateDestinyCard(cards[i], nullptr);
                card->SrandSeed = i + 1;
                p.Run().Map().SetDestinyCard(card, i / 4, i % 4);
            }
            p.Run().AbyssCoin = 200;
            if (!fighting) Kill(p.Run(), 3);
        });
        View<UISelectTrialRoute>(Name::UISelectTrialRoute).EnterSelectTrialRoute();
        Driver::Step();
    }

    void QuitAndContinue() {
        game.Restart();
        auto& store = FakeServer::Instance().Store;
        store.LoadAllPlayer();
        store.EnterGameWithData(Player::SlotID(0));
        game.Open<UIPlayerLogin>(Name::UIPlayerLogin).ContinueGame(store.CurPlayer()->Clone<Player>());
        WaitForScreen();
    }
};

TEST_F(WholeRunTest, ARunThroughEveryServiceResumesFromEveryScreen) {
    Play({"Normal", "Priest", "Tavern", "Escape", "Portal", "ElfArtisan", "Casino", "Treasure", "BoneFire", "Altar",
          "BlackMarket", "MineCave"},
         true);
    EXPECT_EQ(visited.size(), WholeRun::Screens.size());
}

TEST_F(WholeRunTest, ARunThroughTheOtherCardsPaysItsSpoils) {
    Play({"Elite", "TrappedCaravan", "Scryer", "Shaman", "TradeMarket", "Quartermaster", "Veteran", "Train", "Workshop",
          "Escape", "Treasure", "Treasure"},
         false);
    EXPECT_GT(game.Me().Medal, 240);
    EXPECT_TRUE(visited.contains(Name::UINewHeroTip));
}

TEST_F(WholeRunTest, ARunWhoseBattlesAreFoughtByPointer) {
    Play({"Normal", "Escape", "Casino", "Tavern", "Treasure", "Normal", "Casino", "Treasure"}, false, true);
    EXPECT_THAT(fought, testing::IsSupersetOf({"Normal", "Escape", "Boss"})) << testing::PrintToString(fought);
}

} // namespace
} // namespace Quorin
