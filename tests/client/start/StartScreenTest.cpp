/*
 * Plays through the way into the game: consent, film, login, the three save slots and the screen
 * on which a stored run resumes. The tests click by the texts shown and wait out animations and
 * network answers, so the order of clicks and waits matters. Several damage a file on disk first
 * and check that the player is told which one and where it is kept. Restart begins a new launch on
 * the same data folder, which shows what outlives the old one.
 */
#include "client/account/AccountManager.h"
#include "client/screens/codex/UISetting.h"
#include "client/screens/start/AvPlayer.h"
#include "client/screens/start/UIPlayerLogin.h"
#include "client/screens/start/UISelectSaveData.h"
#include "client/shell/reporting/DamagedFileNotice.h"
#include "client/widgets/GeneralPopup.h"
#include "client/widgets/frame/SideScreens.h"
#include "framework/Files.h"
#include "progression/achievements/AchievementMgr.h"
#include "progression/profile/Player.h"
#include "progression/requests/TrialRequests.h"
#include "progression/server/FakeServer.h"
#include "support/client/Accounts.h"
#include "support/client/ClientTest.h"
#include "support/client/FirstLaunch.h"

namespace Quorin {
namespace {

/// Once whatever is on its way in has arrived.
void Choose(std::string_view text) {
    Driver::Wait(1.5f);
    Driver::Click(Driver::Showing(text));
}

class StartScreenTest : public ClientTest {
protected:
    using ClientTest::ClientTest;

    // Used without a check for null, so the login view must have been opened before this or the
    // slot helpers below are called.
    static UIPlayerLogin& Screen() { return *Views().GetView<UIPlayerLogin>(UIViewName::UIPlayerLogin); }
    static SaveDataUnit& Slot(int index) { return *Screen().UISelectSaveData->SaveDataUnits.at(index); }
    static bool IsFilled(int index) { return Slot(index).DataInfoObj->IsActive(); }

    // Closes whatever is open first, so it can be called from inside a run as well as from the
    // start screen.
    static void ShowSlots() {
        Views().CloseAllUI();
        UIPlayerLogin::Open().EnterStartingUI(true);
        Choose("Start");
        Driver::Wait(0.5f);
    }

    // Needs the slots on screen. The second click answers the question that the first one raises.
    static void Delete(int index) {
        Driver::Click(*Slot(index).DeleteBtn);
        Choose("Delete");
        Driver::Wait(0.5f);
    }

    // The wait lets the screen behind the slot come up before a test looks at it.
    static void Enter(int index) {
        ShowSlots();
        Driver::Click(*Slot(index).EnterGameBtn);
        Driver::Wait(2);
    }
};

class FirstLaunchTest : public StartScreenTest {
protected:
    FirstLaunchTest() : StartScreenTest({.KeepFirstView = true}) {}

    FirstLaunch launch;
};

TEST_F(FirstLaunchTest, LeadsByClicksToANewSlotWhichTheSecondFinds) {
    launch.Consent();
    launch.WatchFilm();
    launch.LogInAndStart();
    launch.EnterNewSlot(1, true);
    // Slots count from 0, so slot 1 is the middle one and its profile is savedata1.
    EXPECT_EQ(game.Me().ID, "savedata1");

    game.Restart();
    // Escape passes over the film, which the second launch shows again.
    Driver::HitKey(Key::Escape);
    launch.Start();
    EXPECT_THAT((std::array{IsFilled(0), IsFilled(1), IsFilled(2)}), testing::ElementsAre(false, true, false));
    // Showing throws when the text is not on screen, so the call is a check even though its result
    // is dropped.
    Driver::Showing("Hard-core");
}

// The achievements are read before the texts of a language are loaded; the notice waits for them.
TEST_F(FirstLaunchTest, ADamagedAchievementFileIsToldInTheTextsOfTheLanguage) {
    launch.Consent();
    launch.WatchFilm();
    std::filesystem::path achievements;
    // Finds the file by name wherever it lies below the data folder; the assertion then guards
    // against having found none.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(game.Folder.Path)) {
        if (entry.path().filename() == AchievementMgr::FileName) achievements = entry.path();
    }
    ASSERT_FALSE(achievements.empty());
    // Cut short, as a full disk leaves a file, once the game that wrote it has left.
    game.Restart([&] {
        Files::Replace(achievements, Files::ReadText(achievements).value().substr(0, 20), Files::Durability::Cached);
    });
    Driver::Wait(1);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("achv")));
    Driver::Showing("A file could not be read");
    // The notice names both the file and the copy it was moved to, which has ".damaged" added to
    // the whole name.
    Driver::Showing(DamagedFileNotice::Text(achievements, std::filesystem::path(achievements) += ".damaged"));
    EXPECT_THAT(DamagedFileNotice::Text(achievements, achievements), testing::HasSubstr("achievements"));
}

TEST_F(FirstLaunchTest, OnlyTheFirstLaunchAndTheOneAfterALogOutAskToLogIn) {
    // Escape ends the film, after which the login view either comes up within a second or does
    // not.
    const auto asked = [this] {
        Driver::HitKey(Key::Escape);
        Driver::Wait(1);
        return game.IsOpen(UIViewName::UIMiLogin);
    };
    launch.Consent();
    ASSERT_TRUE(asked());
    launch.LogInAndStart();
    game.Restart();
    EXPECT_FALSE(asked());
    // The later launch logs in by itself over the network, so the result has to be awaited.
    EXPECT_TRUE(AwaitNetwork([] { return !AccountManager::Instance().NeedLogIn(); }));

    SideScreens::OpenSettings();
    Driver::Wait(0.5f);
    Driver::Click(*Views().GetView<UISetting>(UIViewName::UISetting)->ExitAccountBtn);
    EXPECT_TRUE(AwaitNetwork([&] { return game.IsOpen(UIViewName::UIMiLogin); }));
    Driver::Wait(1);
    EXPECT_TRUE(AccountManager::Instance().NeedLogIn()) << "the same launch does not log in again by itself";
    // Logging out is remembered across the restart, and the player is asked again.
    game.Restart();
    EXPECT_TRUE(asked());
    launch.LogInAndStart();
}

// An unreadable slot looks like an empty one, and the player must not think the save lost.
TEST_F(StartScreenTest, ADamagedSlotIsNamedWithWhereItIsKept) {
    LogInLocally();
    game.NewProfile(false, 1);
    const std::filesystem::path slot = FakeSessionContainer::SlotFile("savedata1");
    Files::Replace(slot, "garbage", Files::Durability::Cached);
    ShowSlots();
    EXPECT_FALSE(IsFilled(1));
    // Merely looking at the slot leaves the file where it is, so its own path is given as the
    // place where it is kept.
    Driver::Showing(DamagedFileNotice::Text(slot, slot));
    Driver::Showing("A file could not be read");
    // The player's count starts at 1, so savedata1 is called slot 2.
    EXPECT_THAT(DamagedFileNotice::Text(slot, slot), testing::HasSubstr("slot 2"));
    Driver::Click(Driver::Showing("Confirm"));
    Driver::Wait(0.5f);

    // Told once; a new game there moves the file aside and says so.
    ShowSlots();
    EXPECT_FALSE(game.IsOpen(GeneralPopup::AboveScreens));
    game.NewProfile(false, 1);
    // The old content survives unchanged under the new name instead of being overwritten by the
    // new game.
    EXPECT_EQ(Files::ReadText(std::filesystem::path(slot) += ".damaged"), "garbage");
    Driver::Wait(0.5f);
    Driver::Showing(DamagedFileNotice::Text(slot, std::filesystem::path(slot) += ".damaged"));
}

// The task file is read as the slot is entered, and the home base comes up after: the notice stays above it.
TEST_F(StartScreenTest, ADamagedTaskFileIsToldAboveTheHomeBase) {
    LogInLocally();
    game.NewProfile(false, 0);
    // Here += adds to the name without a separator, so the file is savedata0task, beside the
    // slot's own.
    const std::filesystem::path tasks = FakeSessionContainer::SlotFile("savedata0") += "task";
    Files::Replace(tasks, "garbage", Files::Durability::Cached);
    // A new launch reads the damaged file instead of going on with tasks already in memory.
    game.Restart();
    LogInLocally();
    Enter(0);
    Driver::Wait(1);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("savedata0task")));
    const std::string told = DamagedFileNotice::Text(tasks, std::filesystem::path(tasks) += ".damaged");
    Driver::Showing(told);
    // A covered notice would let the click through to the home base, and stay.
    Driver::Click(Driver::Showing("Confirm"));
    Driver::Wait(0.5f);
    // The notice has gone, so the click reached its button.
    EXPECT_THROW(Driver::Showing(told), std::runtime_error);
}

TEST_F(StartScreenTest, ACloudSaveGoesUpAndComesDownOntoEmptiedSlots) {
    LogInLocally();
    // Fills slots 2 and 0 and leaves 1 empty, so the upload holds two profiles.
    game.NewProfile(false, 2);
    game.VeteranProfile();
    ShowSlots();
    Choose("Cloud Save");
    Choose("Upload");
    Driver::Wait(4);
    Views().CloseUIView(UIViewName::CloadDataView);
    Delete(2);
    EXPECT_TRUE(IsFilled(0) && !IsFilled(2));
    Delete(0);

    Choose("Cloud Save");
    Choose("Download");
    // The download arrives over the network. The medals below then show that the content came
    // back, not just an occupied slot.
    ASSERT_TRUE(AwaitNetwork([] { return IsFilled(0) && IsFilled(2); }));
    EXPECT_EQ(Slot(0).MedalText->GetText(), "240");

    // The cloud's copy is offered only while it is older than every local one.
    Driver::Wait(4);
    ShowSlots();
    EXPECT_FALSE(game.IsOpen(UIViewName::GeneralPopup));
    Delete(0);
    Delete(2);
    ShowSlots();
    // Declining leaves the slots empty, and the offer comes again the next time they are shown.
    Choose("Back");
    EXPECT_FALSE(IsFilled(0));
    ShowSlots();
    Choose("Confirm");
    Driver::Wait(0.5f);
    EXPECT_TRUE(IsFilled(0));
}

TEST_F(StartScreenTest, AProfileResumesWhereItsRunStands) {
    // Enters slot 0 afresh after each change to the profile, and checks that the login view has
    // made way for the expected one.
    const auto expectAt = [&](const char* view) {
        Enter(0);
        EXPECT_TRUE(game.IsOpen(view)) << view;
        EXPECT_FALSE(game.IsOpen(UIViewName::UIPlayerLogin));
    };
    LogInLocally();
    game.VeteranProfile();
    expectAt(UIViewName::MainScene);

    TrialRequests::CreateNewGame(GameMode::Faction, 0, {});
    Driver::Step(2);
    game.Arrange([](Player&) {});
    expectAt(UIViewName::UIAdjustTeam);

    // Drops the first run so that StartRun can begin a new one, which stands before the choice of
    // a route.
    game.Arrange([](Player& p) { p.Info = nullptr; });
    game.StartRun();
    expectAt(UIViewName::UISelectTrialRoute);

    game.StartRoute();
    game.Arrange([](Player& p) { p.Run().GameMode = GameMode::Fixed; });
    expectAt(UIViewName::UIHall);

    game.Arrange([](Player& p) {
        p.Run().GameMode = GameMode::LastBattle;
        // Puts the current floor of each route at its end, so that together with the mode the run
        // stands at its finale.
        for (auto& route : p.Run().Map().TrialRoutes) route->CurFloor = route->RouteLength;
    });
    expectAt(UIViewName::UIFinale);

    // An unfinished tutorial starts again from its first step, whatever run is stored.
    game.Arrange([](Player& p) {
        p.GuideFinished = false;
        // A step in the middle, so that the 1 expected below cannot be left over from here.
        p.GuideID = 3;
    });
    Enter(0);
    EXPECT_FALSE(game.IsOpen(UIViewName::UIFinale));
    EXPECT_FALSE(game.IsOpen(UIViewName::UIPlayerLogin));
    EXPECT_EQ(game.Me().GuideID, 1);
}

TEST_F(StartScreenTest, TheGKeyReplaysTheTutorialOnlyOfASlotThatStillExists) {
    // True if the key led away from the login view.
    const auto pressG = [&] {
        Driver::HitKey(Key::G);
        Driver::Wait(2);
        return !game.IsOpen(UIViewName::UIPlayerLogin);
    };
    LogInLocally();
    ShowSlots();
    EXPECT_FALSE(pressG());

    game.VeteranProfile();
    ShowSlots();
    Delete(0);
    // The profile existed a moment ago, so this fails if the key relies on a remembered slot that
    // has since been deleted.
    EXPECT_FALSE(pressG());

    game.VeteranProfile();
    ShowSlots();
    EXPECT_TRUE(pressG());
    EXPECT_TRUE(FakeServer::Instance().Store.CurPlayer());
}

using FilmTest = ClientTest;

TEST_F(FilmTest, EndsOncePerShowingAndIgnoresEscapeInItsFade) {
    int endings = 0;
    AvPlayer& film = game.Open<AvPlayer>(UIViewName::AvPlayer);
    // The callback stays set for the second showing, because closing the view keeps the object and
    // opening it again returns the same one.
    film.ActionPlayerDone = [&] { ++endings; };
    Driver::Step();
    Driver::HitKey(Key::Escape);
    Driver::Click(*film.SkipBtn);
    // Long enough for the film to run out as well: Escape, the button and the natural end together
    // count once.
    Driver::Wait(25);
    EXPECT_EQ(endings, 1);

    Views().CloseUIView(film);
    game.Open<AvPlayer>(UIViewName::AvPlayer);
    // Waits until the film has reached its fade. There Escape does nothing, while the button still
    // ends the showing.
    ASSERT_TRUE(Driver::WaitUntil([&] { return film.OnAni; }, 25));
    Driver::HitKey(Key::Escape);
    EXPECT_EQ(endings, 1);
    Driver::Click(*film.SkipBtn);
    EXPECT_EQ(endings, 2);
}

TEST_F(FilmTest, FollowsTheLoadingView) {
    // The loading view needs no click; it gives way to the film by itself.
    game.Open<UIContent>(UIViewName::UILoading);
    ASSERT_TRUE(Driver::WaitUntil([&] { return game.IsOpen(UIViewName::AvPlayer); }));
    EXPECT_FALSE(game.IsOpen(UIViewName::UILoading));
}

} // namespace

} // namespace Quorin
