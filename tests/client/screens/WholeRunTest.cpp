/*
 * Drives the client through a whole run, from the home base through the dealt cards and back, by
 * clicking what a player would click. Play loops: it reads which screen is open, restarts the game
 * there once if asked, and lets Advance make the next move. Between steps it looks for logged
 * errors and, outside a boss's battle, checks that the copies of the game's data agree. Battles go
 * one of two ways: PointerPlayer fights them from the preview on, or Win declares them won on the
 * stage. The tests then examine what visited and fought have gathered.
 */
#include <set>

#include "RunScreenTest.h"
#include "battle/map/BattleMap.h"
#include "battle/messages/RunningBattle.h"
#include "battle/units/Hero.h"
#include "client/battle/hud/UIBattleStage.h"
#include "client/battle/prepare/UIBattlePreview.h"
#include "client/battle/prepare/UIPrepareForBattle.h"
#include "client/screens/heroes/UIHeroInfo.h"
#include "client/screens/hub/MainScene.h"
#include "client/screens/run/UISelectDifficulty.h"
#include "client/screens/run/UISelectTrialRoute.h"
#include "client/screens/run/UIWinLoseSummery.h"
#include "client/screens/run/events/UIDestinyCardDetail.h"
#include "client/screens/start/UIPlayerLogin.h"
#include "client/shell/app/GameDriver.h"
#include "client/widgets/GameTips.h"
#include "client/widgets/heroes/HeroCard4PreparingBattle.h"
#include "client/widgets/icons/IconLists.h"
#include "client/widgets/icons/Icons.h"
#include "framework/FC.h"
#include "progression/server/FakeServer.h"
#include "sim/Veterancy.h"
#include "support/client/DealtCard.h"
#include "support/client/PointerPlayer.h"

namespace Quorin {
namespace {

namespace Name = UIViewName;

/// Every screen of a run, and where a player who quits there comes back to, if that is elsewhere.
const std::vector<std::pair<std::string, std::string>> Screens = {
    {Name::MainScene, ""},
    {Name::UIAdjustTeam, ""},
    {Name::UISelectDifficulty, Name::UIAdjustTeam},
    {Name::UISelectTrialRoute, ""},
    {Name::UIHall, Name::UIDestinyCardDetail},
    {Name::UIDestinyCardDetail, ""},
    {Name::UIDestinyCardResult, ""},
    {Name::UITavern, ""},
    {Name::UICasino, ""},
    {Name::UIHeroInfo, ""},
    {Name::UIEquipOps, ""},
    {Name::UIPrepareForBattle, ""},
    {Name::UIBattlePreview, Name::UIPrepareForBattle},
    {Name::UIBattleStage, Name::UIPrepareForBattle},
    {Name::UINewHeroTip, Name::UIDestinyCardDetail},
    {Name::UISummery, ""},
};

/// Plays from the home base back to it by clicks. The battles are fought by pointer, or declared won.
class WholeRunTest : public RunScreenTest {
protected:
    /// `cards` are laid on all floors but the bosses'. With `quitting`, the game is restarted once on every screen.
    void Play(const std::vector<std::string>& cards, bool quitting, bool fighting = false) {
        this->fighting = fighting;
        game.VeteranProfile();
        // The greedy player needs the statues and faction levels that a profile usually has by then.
        if (fighting) game.Arrange([](Player& p) { Sim::Veterancy::For("Normal").GrantTo(p); });
        MainScene::Open();
        bool dealt = false;
        // Seeing the summary is not enough to stop: the run must also be gone from the profile,
        // which can take further clicks. The bound of 200 turns a screen that no longer reacts
        // into a failure that names it.
        for (int step = 0; !visited.contains(Name::UISummery) || game.Me().Info; ++step) {
            ASSERT_LT(step, 200) << "stuck on " << Current();
            SCOPED_TRACE(Current());
            // The route screen comes back between cards, so the flag keeps a later visit from
            // laying the cards afresh. Dealing stands before the restart below, so the quit on
            // this screen happens with the dealt map in place.
            if (!dealt && Current() == Name::UISelectTrialRoute) {
                Deal(cards);
                dealt = true;
            }
            // The insert runs whether or not the game is to quit, since the tests read visited
            // afterwards. Only a screen's first visit restarts the game. Quitting on
            // UISelectDifficulty leads back to UIAdjustTeam, and the second arrival then passes on
            // instead of quitting for ever.
            if (const std::string screen = Current(); visited.insert(screen).second && quitting) {
                const std::string elsewhere =
                    std::ranges::find(Screens, screen, &decltype(Screens)::value_type::first)->second;
                QuitAndContinue();
                ASSERT_EQ(Current(), elsewhere.empty() ? screen : elsewhere);
            }
            // A failed ASSERT leaves only the function it stands in, so this wrapper is what ends
            // the loop when a helper gives up.
            ASSERT_NO_FATAL_FAILURE(Advance());
            // A boss's battle notes its forms on the client alone, until the result is sent.
            if (!Current().starts_with("Nurturance system/Mobile")) {
                ASSERT_TRUE(RunScenes::CopiesAgree(game));
            }
            ASSERT_THAT(game.Logged.Errors, testing::IsEmpty());
        }
        EXPECT_EQ(Current(), Name::MainScene);
        EXPECT_THAT(game.MissingAssets, testing::IsEmpty());
    }

    std::set<std::string> visited;
    PointerPlayer fighter{game};
    bool fighting = false;
    // Card IDs in the order they were fought. Only Fight adds to it, so it stays empty when
    // battles are declared won.
    std::vector<std::string> fought;

private:
    // Joins the names of all open screens in the table. With one open, the result is its name;
    // with two, it is a string that names neither, which Advance rejects by asking whether it is
    // open. A screen left out of the table goes unnoticed here.
    std::string Current() const {
        std::string open;
        for (const auto& [screen, elsewhere] : Screens)
            if (game.IsOpen(screen)) open += screen;
        return open;
    }

    void Deal(const std::vector<std::string>& cards) {
        game.Arrange([&](Player& p) {
            // Four cards go to a floor: index 6 lands on floor 1, place 2, so twelve cards fill
            // floors 0 to 2. The seed also comes from the index, which keeps it the same from one
            // test run to the next.
            for (int i = 0; i < std::ssize(cards); ++i) {
                const DestinyCardPtr card = DestinyCard::CreateDestinyCard(cards[i], nullptr);
                card->SrandSeed = i + 1;
                p.Run().Map().SetDestinyCard(card, i / 4, i % 4);
            }
            p.Run().AbyssCoin = 200;
            if (!fighting) Kill(p.Run(), 3);
        });
        // The screen was already open when the map changed under it, so it is entered again and
        // given a step to follow.
        View<UISelectTrialRoute>(Name::UISelectTrialRoute).EnterSelectTrialRoute();
        Driver::Step();
    }

    // Restarts the client, has the server's store load its players anew, and continues with slot 0
    // from the login screen. The client gets a clone, so that it and the store work on separate
    // objects.
    void QuitAndContinue() {
        game.Restart();
        auto& store = FakeServer::Instance().Store;
        store.LoadAllPlayer();
        store.EnterGameWithData(Player::SlotID(0));
        game.Open<UIPlayerLogin>(Name::UIPlayerLogin).ContinueGame(store.CurPlayer()->Clone<Player>());
        WaitForScreen();
    }

    // GameTips is not in the Screens table, so Current cannot see it. An open tip has to be closed
    // before the screen is read and clicked.
    void CloseGameTips() {
        if (!game.IsOpen(Name::GameTips)) return;
        PointerPlayer::CloseGameTips();
        WaitForScreen();
    }

    // Chooses the next click from the open screen. Branches that return have made their whole
    // move; the others only prepare, by filling the party, picking a seed or choosing an entry,
    // and fall through to the shared clicks at the end.
    void Advance() {
        CloseGameTips();
        const std::string screen = Current();
        ASSERT_TRUE(game.IsOpen(screen)) << "not exactly one screen is open";
        if (screen == Name::MainScene) return Click(*View<MainScene>(screen).BtnEnterBattle);
        if (screen == Name::UIBattlePreview && fighting) return Fight();
        if (screen == Name::UIBattlePreview) return Click(*View<UIBattlePreview>(screen).EnterBattleBtn);
        if (screen == Name::UIBattleStage) return Win();
        if (fighting && screen == Name::UIPrepareForBattle) {
            ASSERT_NO_FATAL_FAILURE(FillParty());
            // Picked last, once the party that will fight is complete.
            fighter.PickWinningSeed();
        }
        // A prisoner's battle begins as soon as the cell is opened.
        if (fighting && screen == Name::UIDestinyCardDetail && Run().CurrentCard()->ID == "Escape")
            fighter.PickWinningSeed();
        // The greedy player is a beginner, who seldom beats the bosses of the harder difficulties.
        if (screen == Name::UISelectDifficulty)
            Click(*View<UISelectDifficulty>(screen).DifficultyBtns[fighting ? 2 : 3]);
        if (screen == Name::UISelectTrialRoute) {
            const auto& icons = View<UISelectTrialRoute>(screen).TrialRouteIcons;
            // Takes the first route that is not finished. The iterator points at a pointer to an
            // icon, hence the double dereference.
            Click(**std::ranges::find_if(icons, [](const auto* icon) { return !icon->TrialRoute->Finished(); }));
        }
        Node& view = View<UIContent>(screen).GetNode();
        // The first event that can still be clicked is taken, one a call. The screen is confirmed
        // only when none is left, so a service is used up before the player leaves it.
        for (const auto* event : view.GetAllInChildren<DestinyCardEventUnit>())
            if (event->UnitBtn->IsInteractable()) return Click(*event);
        Click(*view.GetInChildren<GeneralFrame>()->ConfirmBtn);
    }

    /// As a player does before a fight: each empty place takes a living hero who waits outside the party.
    void FillParty() {
        for (std::size_t slot = 0; slot < PlayerInfo::HeroNum; ++slot) {
            // Read again for each slot, because the previous round may have changed the party.
            const HeroInfos party = Run().GetHerosInParty();
            const HeroInfos alive = Run().AllAliveHeros();
            const auto waiting =
                std::ranges::find_if(alive, [&](const HeroInfoPtr& hero) { return !FC::Contains(party, hero); });
            if (party[slot] || waiting == alive.end()) continue;
            Click(*View<UIPrepareForBattle>(Name::UIPrepareForBattle).HeroCards[slot]->EmptyCardBtn);
            const UIHeroInfo& screen = View<UIHeroInfo>(Name::UIHeroInfo);
            // The hero screen may already have filled the slot when it opened, so a hero is
            // clicked only if the place is still empty.
            if (!Run().GetHerosInParty()[slot]) {
                ASSERT_NO_FATAL_FAILURE(Click(ShownIcon<HeroIcon>(*screen.HeroList, (*waiting)->ID)));
            }
            Click(*screen.Frame->ConfirmBtn);
            // The copy in party dates from before the clicks and holds null for an empty place.
            // With two heroes in it, the size must now be 3.
            ASSERT_EQ(Run().PartySize(),
                      std::ranges::count_if(party, [](const HeroInfoPtr& hero) { return hero != nullptr; }) + 1);
        }
    }

    void Fight() {
        // Noted before the fight, so that the failure message below can name the card.
        fought.push_back(Run().CurrentCard()->ID);
        ASSERT_EQ(fighter.Fight(), WinInfo::Win) << fought.back();
        const UIWinLoseSummery& result = *View<UIBattleStage>(Name::UIBattleStage).UIWinLose;
        ASSERT_TRUE(Driver::WaitUntil([&] { return IsShown(result.ConfirmBtn); }, 30));
        Driver::Wait(0.3f);
        CloseGameTips();
        Click(*result.ConfirmBtn);
    }

    // Ends the battle through its room instead of playing it, then leaves by the result's button
    // as Fight does.
    void Win() {
        const UIWinLoseSummery& result = *View<UIBattleStage>(Name::UIBattleStage).UIWinLose;
        RunningBattle& running = *GameDriver::Instance().Running;
        // Prisoners are taken off the map as escaped while the battle still runs; the win is
        // declared after that.
        if (Run().CurrentCard()->ID == "Escape") {
            for (Hero* prisoner : running.Battle->Map().GetAllHerosOfTeam(Teams::Player))
                running.Battle->RemoveWarrior(prisoner, Reason::Escaped);
        }
        running.Room.PlayerWin();
        ASSERT_TRUE(Driver::WaitUntil([&] { return IsShown(result.ConfirmBtn); }, 30));
        Driver::Wait(0.3f);
        CloseGameTips();
        Click(*result.ConfirmBtn);
    }
};

TEST_F(WholeRunTest, ARunThroughEveryServiceResumesFromEveryScreen) {
    Play({"Normal", "Priest", "Tavern", "Escape", "Portal", "ElfArtisan", "Casino", "Treasure", "BoneFire", "Altar",
          "BlackMarket", "MineCave"},
         true);
    // Play puts only what Current returns into visited, so a screen of the table that was never
    // reached leaves the count short.
    EXPECT_EQ(visited.size(), Screens.size());
}

TEST_F(WholeRunTest, ARunThroughTheOtherCardsPaysItsSpoils) {
    Play({"Elite", "TrappedCaravan", "Scryer", "Shaman", "TradeMarket", "Quartermaster", "Veteran", "Train", "Workshop",
          "Escape", "Treasure", "Treasure"},
         false);
    EXPECT_GT(game.Me().Medal, 240);
    EXPECT_TRUE(visited.contains(Name::UINewHeroTip));
}

TEST_F(WholeRunTest, ARunWhoseBattlesAreFoughtByPointer) {
    // Eight cards fill two floors. Boss is not among them, so that battle has to come from a floor
    // that Deal left alone.
    Play({"Normal", "Escape", "Casino", "Tavern", "Treasure", "Normal", "Casino", "Treasure"}, false, true);
    EXPECT_THAT(fought, testing::IsSupersetOf({"Normal", "Escape", "Boss"})) << testing::PrintToString(fought);
}

} // namespace
} // namespace Quorin
