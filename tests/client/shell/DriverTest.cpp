/*
 * Checks the client's start-up screens, its server clock and the way a battle is set up. The
 * start-up tests keep the first view open, while the driver tests use the plain client fixture and
 * call GameDriver directly. Time passes only through Driver, so waits and clock readings are
 * exact.
 */
#include "battle/pve/BattlePVE.h"
#include "battle/units/Hero.h"
#include "client/account/MiSDKMgr.h"
#include "client/screens/start/AvPlayer.h"
#include "client/shell/app/CombatTestDriver.h"
#include "client/shell/app/GameCore.h"
#include "client/shell/app/SettingInfo.h"
#include "engine/system/System.h"
#include "progression/profile/Player.h"
#include "support/client/ClientTest.h"

namespace Quorin {
namespace {

using namespace std::chrono_literals;

class StartUpTest : public ClientTest {
protected:
    StartUpTest() : ClientTest({.KeepFirstView = true}) {}
};

TEST_F(StartUpTest, TheFilmWaitsForConsentAndLeadsToTheStartScreen) {
    EXPECT_TRUE(game.IsOpen(UIViewName::UIMiPrivacy));
    EXPECT_FALSE(game.IsOpen(UIViewName::AvPlayer));

    // The consent is stored before the restart, because the choice between the privacy screen and
    // the film is made at start-up.
    System::Instance().Preferences.SetInt(MiSDKMgr::PrivacyKey, 1);
    game.Restart();
    EXPECT_FALSE(game.IsOpen(UIViewName::UIMiPrivacy));
    Views().GetView<AvPlayer>(UIViewName::AvPlayer)->ActionPlayerDone();
    Driver::Wait(1.5f);
    EXPECT_TRUE(game.IsOpen(UIViewName::UIPlayerLogin));
    EXPECT_FALSE(Views().GetView(UIViewName::AvPlayer));
}

using DriverTest = ClientTest;

TEST_F(DriverTest, TheServersTimeIsTakenAtTheFirstLoginOnly) {
    constexpr std::int64_t newYear2020 = 637'134'336'000'000'000;
    GameDriver& driver = GameDriver::Instance();
    driver.LoginSuccess(newYear2020, nullptr);
    // A hundred steps make the two seconds expected below, or 20 ms a step. The second login's
    // time of 0 must not reset the clock.
    Driver::Step(100);
    driver.LoginSuccess(0, nullptr);

    EXPECT_EQ(driver.NetDateTime(), std::chrono::local_days(2020y / 1 / 1) + 2s);
    // Ticks are 100 ns long, so dividing by 10,000 gives milliseconds.
    EXPECT_EQ(driver.NetNow(), newYear2020 / 10'000 + 2000);
}

TEST_F(DriverTest, ABattleTakesTheGivenHeroesAndItsCommandsAtTheNextStep) {
    game.StartRun("Auland", Difficulty::Mini);
    PlayerInfo& run = game.StartRoute();
    // Set before the battle begins, which takes the setting over.
    UIExt::Settings().AutoSortBattleCards = false;
    GameDriver& driver = GameDriver::Instance();
    const auto battle = driver.BeginBattleSetPos(game.Me().Info, "Normal", 7, HeroInfos{nullptr, run.AllHeros.at(0)});

    EXPECT_EQ(battle->Heros[0], nullptr);
    EXPECT_EQ(battle->Heros[1]->ID, run.AllHeros[0]->ID);
    EXPECT_FALSE(battle->AutoSortCard);
    EXPECT_TRUE(game.IsOpen(UIViewName::UIBattlePreview));

    driver.Room()->DoPrepared();
    // The command is still waiting here; it takes effect in the steps that follow.
    EXPECT_FALSE(battle->AllPrepared());
    Driver::Step(2);
    EXPECT_TRUE(battle->AllPrepared());
}

} // namespace
} // namespace Quorin
