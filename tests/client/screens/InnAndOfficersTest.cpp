/*
 * Tests two buildings of the home base, the inn where heroes rest and the lodge where officers are
 * bribed and a default is set. Most tests arrange a profile, enter by the building's sign, click,
 * and then compare three things: the screen, the client's player and the profile saved by the
 * server. The profile has to be ready before entering, and a change made behind an open scene
 * shows only after the scene is entered again or redrawn. Officers can also be reached from the
 * team screen, which changes where the return button leads.
 */
#include "RunScreenTest.h"
#include "client/screens/codex/GalleryManagerCard.h"
#include "client/screens/hub/InnScene.h"
#include "client/screens/hub/MainScene.h"
#include "client/screens/hub/OfficerScene.h"
#include "client/screens/run/UIAdjustTeam.h"
#include "client/widgets/cards/AwardCards.h"
#include "client/widgets/controls/LvUpModel.h"
#include "client/widgets/frame/SceneTitle.h"
#include "client/widgets/heroes/HerosPoolSelect.h"
#include "client/widgets/icons/Icons.h"
#include "data/ConfigManager.h"
#include "data/HeroInfo.h"
#include "engine/text/Text.h"
#include "progression/profile/PlayerManager.h"
#include "progression/server/FakeServer.h"

namespace Quorin {
namespace {

class HomeBuildingTest : public RunScreenTest {
protected:
    /// By the building's own sign in the home base.
    void Enter(SceneNameEnum building) {
        MainScene::Open();
        Driver::Step();
        const auto& titles = View<MainScene>(UIViewName::MainScene).SceneTitles;
        // The building must have a sign in the home base, since the search result is used without
        // a check against the end.
        Click(*(*std::ranges::find(titles, building, &SceneTitle::sceneName))->TitleObj);
    }

    /// The profile as the server saved it.
    static const Player& Saved() { return *FakeServer::Instance().Store.CurPlayer(); }

    static std::vector<int> Purse(const Player& p) { return p.GetRaiseRes(); }
};

class InnTest : public HomeBuildingTest {
protected:
    /// A veteran's inn with that many rooms, each empty.
    InnScene& OpenInn(int rooms, int cipee = 86) {
        game.VeteranProfile();
        // Rooms are added until the count is reached and never taken away, so asking for fewer
        // than the veteran already has changes nothing. The cipee is set on every call, and a test
        // of prices can pass its own amount.
        game.Arrange([=](Player& p) {
            while (UIExt::PlayerManger().GetInnLevel(p) < rooms) p.InnAddRoom();
            p.Cipee = cipee;
        });
        Enter(SceneNameEnum::Inn);
        return View<InnScene>(UIViewName::InnScene);
    }

    static InnScene& Inn() { return View<InnScene>(UIViewName::InnScene); }
    static HerosPoolSelect& Picker() { return *Inn().HerosPoolSelect; }

    /// The heroes that the picker offers, after a click on the room.
    std::vector<std::string> Offered(int room) {
        Click(*Inn().InnRooms.at(room)->InBtn);
        std::vector<std::string> ids;
        if (!IsShown(Picker())) return ids;
        for (const auto& [id, icon] : Picker().GetHeroIcons()) ids.push_back(id);
        return ids;
    }

    static void ClosePicker() {
        // This is a bare point on the screen and not a button, so it works only while the picker's
        // layout leaves that point to close it.
        Driver::Click({30, 540});
        Driver::Step();
    }

    // The heroes that may go into a trial, which leaves out those resting at the inn.
    static std::vector<std::string> Unrested() { return UIExt::PlayerManger().GetCanBattleHeroList(*UIExt::Me()); }
};

TEST_F(InnTest, TheHomeBaseOpensTheRoomsOfTheInnAndItsReturnLeadsBack) {
    InnScene& inn = OpenInn(2);
    // The inn draws all five rooms from the start. Two are owned here, so indices 0 and 1 are open
    // and 2 to 4 are locked.
    ASSERT_EQ(inn.InnRooms.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        const InnRoom& room = *inn.InnRooms[i];
        EXPECT_EQ(room.RoomID(), i);
        EXPECT_EQ(room.LockState(), i >= 2) << i;
        EXPECT_EQ(IsShown(room.BallImg), i < 2) << i;
        EXPECT_FALSE(IsShown(room.HeroAniObj) || IsShown(room.LeaveBtn)) << i;
    }
    EXPECT_TRUE(Refuses(*inn.InnRooms[3]->LockBtn, "InnRoomNeedUnLock"));
    EXPECT_FALSE(IsShown(Picker()));

    Click(*inn.Frame->ReturnBtn);
    EXPECT_FALSE(game.IsOpen(UIViewName::InnScene));
    EXPECT_TRUE(game.IsOpen(UIViewName::MainScene));
}

TEST_F(InnTest, AHeroRestsInAChosenRoomAndLeavesItAgain) {
    OpenInn(3);
    // Taken before anybody rests, this is the full list that the later offers are measured
    // against, order included.
    const std::vector<std::string> everyone = Unrested();
    ASSERT_GE(everyone.size(), 3u);
    EXPECT_EQ(Offered(1), everyone);

    // This refers into the list itself, so the list must not change from here on. That is why the
    // guest is erased from a copy further down.
    const std::string& first = everyone.front();
    Click(*Picker().GetHeroIcons().At(first)->IconBtn);
    EXPECT_FALSE(IsShown(Picker()));
    const InnRoom& room = *Inn().InnRooms[1];
    EXPECT_EQ(room.HeroInfo(), first);
    EXPECT_TRUE(IsShown(room.HeroAniObj) && IsShown(room.LeaveBtn) && IsShown(room.PoolAniObj));
    EXPECT_FALSE(IsShown(room.BallImg));
    EXPECT_EQ(room.HeroName->GetText(), ClientConfig::HeroName(first));
    // The click changed the screen, and this shows that the room was also saved with its guest.
    EXPECT_EQ(Saved().GetInnRoomsAndHeros().At(1), first);
    EXPECT_THAT(Unrested(), testing::Not(testing::Contains(first))) << "a resting hero stays out of trials";

    // An occupied room offers nobody; another offers everyone but the guest.
    EXPECT_THAT(Offered(1), testing::IsEmpty());
    std::vector<std::string> others = everyone;
    std::erase(others, first);
    EXPECT_EQ(Offered(2), others);
    ClosePicker();

    Click(*room.LeaveBtn);
    // The reference to the room is still the one taken before, so the same object has to be
    // emptied and not replaced.
    EXPECT_EQ(room.HeroInfo(), std::nullopt);
    EXPECT_TRUE(IsShown(room.BallImg));
    EXPECT_FALSE(IsShown(room.HeroAniObj) || IsShown(room.LeaveBtn));
    EXPECT_EQ(Saved().GetInnRoomsAndHeros().At(1), std::nullopt);
    // The guest is back in the place held before, as the whole list is compared in order.
    EXPECT_EQ(Offered(0), everyone);
    EXPECT_TRUE(RunScenes::CopiesAgree(game));
}

TEST_F(InnTest, NobodyIsOfferedWhenEveryHeroRests) {
    InnScene& inn = OpenInn(1);
    // More rooms than the table has, so that every hero but none can rest beside the empty first one.
    const std::vector<std::string> everyone = Unrested();
    // Room numbers start at 0, so hero i goes to room i + 1: three heroes would fill rooms 1 to 3.
    // Room 0 stays empty, and its button is the one to be refused.
    game.Arrange([&](Player& p) {
        for (std::size_t i = 0; i < everyone.size(); ++i) {
            p.InnAddRoom();
            p.InnRoomHeroChange(static_cast<int>(i + 1), everyone[i]);
        }
    });
    // The rooms were filled behind the open scene, so it is entered again to draw them.
    inn.EnterScene();
    EXPECT_TRUE(Refuses(*inn.InnRooms[0]->InBtn, "NoHeroCanSelect"));
    EXPECT_FALSE(IsShown(Picker()));
}

TEST_F(InnTest, ARoomIsBoughtForTheNextRowOfTheTable) {
    InnScene& inn = OpenInn(2);
    LvUpModel& box = *inn.LevelUpMode;
    // The third room costs 10 medals and 35 cipee.
    EXPECT_EQ(box.CostTexts[0]->GetText(), "10");
    EXPECT_EQ(box.CostTexts[1]->GetText(), "35");
    EXPECT_EQ(box.CostTexts[2]->GetText(), "0");
    EXPECT_TRUE(IsShown(box.RewardObj));

    Click(*box.UpGradeBtn);
    // The price comes off both copies: 240 - 10 = 230 and 86 - 35 = 51, while the hiralion stays
    // at 125.
    EXPECT_EQ(Purse(game.Me()), (std::vector{230, 51, 125}));
    EXPECT_EQ(Purse(Saved()), (std::vector{230, 51, 125}));
    EXPECT_FALSE(inn.InnRooms[2]->LockState());
    EXPECT_TRUE(inn.InnRooms[3]->LockState());
    // The box has moved on to the price of the fourth room.
    EXPECT_EQ(box.CostTexts[1]->GetText(), "55");
    EXPECT_EQ(inn.Frame->Cipee->GetText(), "51");
}

TEST_F(InnTest, WithoutThePriceTheButtonStillAsksAndTheServerRefuses) {
    // With 20 cipee against a price of 35 only that one cost falls short, so the medals must keep
    // their normal colour.
    InnScene& inn = OpenInn(2, 20);
    LvUpModel& box = *inn.LevelUpMode;
    EXPECT_TRUE(box.UpGradeBtn->IsInteractable());
    EXPECT_EQ(box.CostTexts[1]->Color, box.LackColor);
    EXPECT_EQ(box.CostTexts[0]->Color, box.NormalColor);

    // The button stays on here, unlike the one for officers, so the refusal has to come after the
    // click. Neither a success nor a tip may appear, and the rooms and the purse stay as they
    // were.
    Driver::Click(*box.UpGradeBtn);
    Driver::Step(3);
    EXPECT_FALSE(game.IsOpen(UIViewName::SuccessPopupAnimation) || game.IsOpen(UIViewName::UITipPopup));
    EXPECT_EQ(Saved().GetInnRoomsAndHeros().Count(), 2);
    EXPECT_EQ(Purse(game.Me()), (std::vector{240, 20, 125}));
    EXPECT_TRUE(inn.InnRooms[2]->LockState());
}

TEST_F(InnTest, AtTheLastRoomTheBoxIsFullAndItsButtonOff) {
    // Five rooms are all the inn has, so there is no next price to show. The cost and the reward
    // are hidden together.
    LvUpModel& box = *OpenInn(5).LevelUpMode;
    EXPECT_FALSE(IsShown(box.ConsumeObj) || IsShown(box.RewardObj));
    EXPECT_FALSE(box.UpGradeBtn->IsInteractable());
    EXPECT_EQ(box.UpGradeTxt->GetText(), ClientConfig::Translation("已满级"));
}

class OfficerTest : public HomeBuildingTest {
protected:
    OfficerScene& OpenLodge() {
        game.VeteranProfile();
        Enter(SceneNameEnum::Officer);
        return Lodge();
    }

    static OfficerScene& Lodge() { return View<OfficerScene>(UIViewName::OfficerScene); }
    static GalleryManagerCard& Card(const std::string& id) { return *Lodge().Cards.At(id); }

    /// Where a player clicks: on the card, or on its lock.
    void Choose(const std::string& id) {
        // A locked card is clicked through a different button, so the lock on screen decides which
        // one is used.
        const UIAwardCard& card = *Card(id).UIAwardCard;
        Click(IsShown(card.LockObj) ? *card.LockedCardBtn : *card.CardBtn);
    }

    static std::optional<std::string> DefaultOf(const Player& p) { return p.DefaultOfficer(); }
};

TEST_F(OfficerTest, EveryOfficerIsShownAndTheFirstIsChosen) {
    OfficerScene& lodge = OpenLodge();
    const auto& table = ConfigManager::Instance().AwardCardsDic;
    std::vector<std::string> shown, listed;
    for (const auto& [id, card] : lodge.Cards) shown.push_back(id);
    for (const auto& [id, row] : table) listed.push_back(id);
    // The cards must follow the table in order, not merely contain the same officers.
    EXPECT_EQ(shown, listed);
    for (std::size_t i = 0; i < listed.size(); ++i) {
        GalleryManagerCard& card = Card(listed[i]);
        // From here on, position i in the table stands for the officer, so odd positions are the
        // locked ones and position 0 is chosen on entry.
        EXPECT_EQ(card.AwardCard()->ID, listed[i]);
        // The veteran has every other officer.
        EXPECT_EQ(IsShown(card.UIAwardCard->LockObj), i % 2 == 1) << listed[i];
        EXPECT_EQ(card.Selected(), i == 0) << listed[i];
        // The chosen card is drawn a tenth larger. Choosing another one below must both enlarge
        // that card and shrink this one.
        EXPECT_FLOAT_EQ(card.GetNode().Scale().x, i == 0 ? 1.1f : 1) << listed[i];
    }
    EXPECT_EQ(lodge.CurAwardCard->ID, "VaultGuard");

    Choose("Brewer");
    EXPECT_EQ(lodge.AwardCardInfo->GetAwardCard()->ID, "Brewer");
    EXPECT_FLOAT_EQ(Card("Brewer").GetNode().Scale().x, 1.1f);
    EXPECT_FLOAT_EQ(Card("VaultGuard").GetNode().Scale().x, 1);

    Click(*lodge.Frame->ReturnBtn);
    EXPECT_FALSE(game.IsOpen(UIViewName::OfficerScene));
    EXPECT_TRUE(game.IsOpen(UIViewName::MainScene));
}

TEST_F(OfficerTest, ALockedOfficerIsBribedAndThenOffersTheDefaultSwitch) {
    OfficerScene& lodge = OpenLodge();
    Choose("MinerApprentice");
    // A locked officer shows the bribe box in place of the default switch, and the two change
    // places once the bribe is paid.
    EXPECT_TRUE(IsShown(lodge.LvUpModel));
    EXPECT_FALSE(IsShown(lodge.DefualOfficerObj));
    EXPECT_EQ(lodge.LvUpModel->UpGradeTxt->GetText(), "Bribe");
    EXPECT_EQ(lodge.LvUpModel->CostTexts[1]->GetText(), "8");

    Driver::Click(*lodge.LvUpModel->UpGradeBtn);
    // The success popup is looked for after these few steps, before WaitForScreen is called.
    Driver::Step(3);
    EXPECT_TRUE(game.IsOpen(UIViewName::SuccessPopupAnimation));
    WaitForScreen();
    // The bribe costs 8 cipee: 86 - 8 = 78.
    EXPECT_EQ(Purse(Saved()), (std::vector{240, 78, 125}));
    EXPECT_TRUE(UIExt::PlayerManger().CheckUnLockOfficer("MinerApprentice", Saved()));
    EXPECT_FALSE(IsShown(lodge.LvUpModel) || IsShown(Card("MinerApprentice").UIAwardCard->LockObj));
    EXPECT_TRUE(IsShown(lodge.DefualOfficerObj));
    EXPECT_EQ(lodge.Frame->Cipee->GetText(), "78");
}

TEST_F(OfficerTest, AnOfficerThatCannotBeAffordedCannotBeAskedFor) {
    game.VeteranProfile();
    // One cipee less than the price of 8 is the closest case that must turn the button off. It is
    // set before the lodge is entered, so the box is drawn with it.
    game.Arrange([](Player& p) { p.Cipee = 7; });
    Enter(SceneNameEnum::Officer);
    Choose("MinerApprentice");
    EXPECT_FALSE(Lodge().LvUpModel->UpGradeBtn->IsInteractable());
    EXPECT_EQ(Lodge().LvUpModel->CostTexts[1]->Color, Lodge().LvUpModel->LackColor);
}

TEST_F(OfficerTest, TheSwitchSetsMovesAndClearsTheDefault) {
    OfficerScene& lodge = OpenLodge();
    // Collects every card that bears the mark, so a mark left on the former default would show as
    // a second entry.
    const auto marked = [] {
        std::vector<std::string> ids;
        for (const auto& [id, card] : Lodge().Cards)
            if (IsShown(card->UIAwardCard->DefaultObj)) ids.push_back(id);
        return ids;
    };
    EXPECT_THAT(marked(), testing::IsEmpty());

    Click(*lodge.DefaultSwitch);
    EXPECT_EQ(DefaultOf(Saved()), "VaultGuard");
    EXPECT_EQ(marked(), std::vector<std::string>{"VaultGuard"});
    EXPECT_TRUE(IsShown(lodge.DefualtOfficerMarksObj) && IsShown(lodge.DefaultTick));

    // Looking at another officer leaves the default alone, so the tick goes out for this one until
    // the switch is clicked.
    Choose("CrystalDetector");
    EXPECT_FALSE(IsShown(lodge.DefualtOfficerMarksObj) || IsShown(lodge.DefaultTick));
    Click(*lodge.DefaultSwitch);
    EXPECT_EQ(DefaultOf(Saved()), "CrystalDetector");
    EXPECT_EQ(marked(), std::vector<std::string>{"CrystalDetector"});

    // The shown officer is already the default, so this click clears it. No default is an empty
    // optional, in the saved profile and in the client's copy alike.
    Click(*lodge.DefaultSwitch);
    EXPECT_EQ(DefaultOf(Saved()), std::nullopt);
    EXPECT_EQ(DefaultOf(game.Me()), std::nullopt);
    EXPECT_THAT(marked(), testing::IsEmpty());
    EXPECT_FALSE(IsShown(lodge.DefualtOfficerMarksObj));
}

TEST_F(OfficerTest, FromTheTeamItClosesOntoTheTeamWithTheNewDefault) {
    game.VeteranProfile();
    UIAdjustTeam& team = RunScenes::OpenTeam(game);
    Click(*team.UIAwardCard->CardBtn);
    ASSERT_TRUE(game.IsOpen(UIViewName::OfficerScene));
    Click(*Lodge().DefaultSwitch);
    Click(*Lodge().Frame->ReturnBtn);
    // The return goes back to where the lodge was opened from, so the home base must not appear.
    EXPECT_FALSE(game.IsOpen(UIViewName::OfficerScene) || game.IsOpen(UIViewName::MainScene));
    EXPECT_TRUE(game.IsOpen(UIViewName::UIAdjustTeam));
    // The team screen was open all along, and its card has to take up the officer just made
    // default.
    EXPECT_EQ(team.UIAwardCard->GetAwardCard()->ID, "VaultGuard");
}

TEST_F(HomeBuildingTest, ALockedBuildingTipsAndCloses) {
    game.NewProfile();
    MainScene::Open();
    // The tip is read first and the wait follows, then the view must be closed. Both are needed,
    // as a tip over a building that stays open would not be a refusal.
    const auto refuses = [this](const char* path) {
        Driver::Step(3);
        const bool tipped = Shows(ClientConfig::Translation("NeedUnLockBuilding"));
        WaitForScreen();
        return tipped && !game.IsOpen(path);
    };
    // Opens the scene and enters it by hand, without going through the building's sign, so the
    // scene itself has to turn the player away.
    game.Open<InnScene>(UIViewName::InnScene).EnterScene();
    EXPECT_TRUE(refuses(UIViewName::InnScene));
    game.Open<OfficerScene>(UIViewName::OfficerScene).EnterScene();
    EXPECT_TRUE(refuses(UIViewName::OfficerScene));
}

} // namespace
} // namespace Quorin
