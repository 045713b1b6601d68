/*
 * Takes a player from the home base to the hall of a run, through the choice of party, difficulty
 * and route, by clicking widgets and then reading both the screen and the profile or run behind
 * it. The profile or run comes first and the screen second, since most tests look at what a screen
 * shows on opening. Where a test changes something under an open screen, it keeps the same view
 * and checks that the screen rewrites itself. The two helpers of the fixture jump straight to a
 * later screen, so that a test of it need not pass through the earlier ones.
 */
#include "RunScreenTest.h"
#include "client/screens/hub/FactionFlag.h"
#include "client/screens/run/DestinyCardIcon.h"
#include "client/screens/run/UIAdjustTeam.h"
#include "client/screens/run/UISelectDifficulty.h"
#include "client/screens/run/UISelectTrialRoute.h"
#include "client/shell/reporting/BugReporter.h"
#include "client/widgets/controls/CrossFade.h"
#include "client/widgets/icons/Icons.h"
#include "data/HeroInfo.h"
#include "engine/ui/Image.h"
#include "progression/requests/PlayerRequests.h"

namespace Quorin {
namespace {

using namespace RunScenes;
using testing::ElementsAre;

class RunStartTest : public RunScreenTest {
protected:
    // Skips the party screen, so no hero has been picked through it. A profile has to exist first,
    // and anything that should show on opening must be set before this call.
    UISelectDifficulty& OpenDifficulty() {
        UIAdjustTeam::EnterModeLevelSelect();
        Driver::Step(3);
        return View<UISelectDifficulty>(UIViewName::UISelectDifficulty);
    }

    // Needs a run whose map has routes: the view is opened bare, and EnterSelectTrialRoute then
    // fills it from that run.
    UISelectTrialRoute& OpenRoutes() {
        auto& routes = game.Open<UISelectTrialRoute>(UIViewName::UISelectTrialRoute);
        routes.EnterSelectTrialRoute();
        Driver::Step(2);
        return routes;
    }
};

TEST_F(RunStartTest, ThePartyHoldsOneToFourUnlockedHeroesInTheOrderPicked) {
    Novice(game);
    game.Arrange([](Player& p) {
        // These four stand at the first four icons and come up already chosen, so the party is
        // full from the start. The checks below rest on that.
        p.DefaultHeros.At("Auland") = {"Delroy", "Melissa", "Asimov", "Yuly"};
        // The argument is worked out first, so the room exists before Asimov is put in it.
        p.InnRoomHeroChange(p.InnAddRoom() - 1, "Asimov");
    });
    UIAdjustTeam& team = OpenTeam(game);
    // A hero resting in the inn is padlocked, but is still the player's to choose.
    const auto resting =
        std::ranges::find(team.HeroIcons, "Asimov", [](HeroIcon* icon) { return icon->GetInfo()->ID; });
    // An ASSERT, because the iterator is dereferenced next and the end of the list has no icon.
    ASSERT_NE(resting, team.HeroIcons.end());
    EXPECT_TRUE(IsShown((*resting)->LockObj) && IsShown((*resting)->TickObj));
    EXPECT_TRUE(Refuses(*team.FactionFlags[1], "FactionLocked"));
    EXPECT_TRUE(Refuses(*team.HeroIcons[7], "HeroLocked"));
    // Four are chosen at this point, so a fifth is refused for want of a place, unlike icon 7,
    // which is refused as locked.
    EXPECT_TRUE(Refuses(*team.HeroIcons[4], "CantSelectMoreHero"));

    // A click on a chosen hero takes him out again, so four clicks empty the party, and Confirm
    // must then refuse.
    for (int i = 0; i < 4; ++i) Click(*team.HeroIcons[i]);
    EXPECT_THAT(team.CurSelectedHeros, testing::IsEmpty());
    EXPECT_TRUE(Refuses(*team.Frame->ConfirmBtn, "未选择初始英雄"));

    // Icon 4 is clicked before icon 1 on purpose: the party must read Barlok, Melissa, which is
    // the order of the clicks and not that of the icons. The two places left over stay empty.
    Click(*team.HeroIcons[4]);
    Click(*team.HeroIcons[1]);
    EXPECT_EQ(team.SelectedCount->GetText(), "2");
    Click(*team.Frame->ConfirmBtn);
    EXPECT_THAT(Run().HeroIdInParty, ElementsAre("Barlok", "Melissa", std::nullopt, std::nullopt));
    EXPECT_TRUE(CopiesAgree(game));
}

TEST_F(RunStartTest, ALockedArmoryIsDimmedAndTheRunStartsWithoutDefaultEquipment) {
    Novice(game);
    UIAdjustTeam& team = OpenTeam(game);
    EXPECT_TRUE(IsShown(team.EquipLock));
    EXPECT_FLOAT_EQ(team.EquipContainer->Tint.a, 0.6f);
    // Before the armory opens the profile has no default pieces to show, and the party goes without them.
    for (EquipIcon* icon : team.EquipIcons) EXPECT_EQ(icon->GetInfo(), nullptr);

    Click(*team.HeroIcons[0]);
    Click(*team.Frame->ConfirmBtn);
    EXPECT_TRUE(game.IsOpen(UIViewName::UISelectDifficulty));
    // The places for equipment are still there; it is the pieces in them that must be null.
    EXPECT_TRUE(std::ranges::all_of(Run().Equipped(), [](const EquipPtr& piece) { return !piece; }));
    EXPECT_TRUE(CopiesAgree(game));
}

TEST_F(RunStartTest, GoingBackKeepsTheChoicesAndThenDropsTheRun) {
    game.VeteranProfile();
    UIAdjustTeam& first = OpenTeam(game);
    Click(*first.FactionFlags[2]);
    // Taken by value, so that the check after the return does not compare the list with itself.
    const std::vector<std::string> chosen = first.CurSelectedHeros;
    Click(*first.Frame->ConfirmBtn);
    // The first step back takes the heroes out of the run but keeps the run and the choices on the
    // screen. The second, from the party screen, drops the run itself.
    Click(*View<UISelectDifficulty>(UIViewName::UISelectDifficulty).Frame->ReturnBtn);

    UIAdjustTeam& second = View<UIAdjustTeam>(UIViewName::UIAdjustTeam);
    EXPECT_EQ(second.CurFaction, "GuardiansOfNature");
    EXPECT_EQ(second.CurSelectedHeros, chosen);
    EXPECT_THAT(Run().AllHeros, testing::IsEmpty());
    Click(*second.Frame->ReturnBtn);
    EXPECT_EQ(game.Me().Info, nullptr);
    EXPECT_TRUE(game.IsOpen(UIViewName::MainScene));
}

TEST_F(RunStartTest, ANewDefaultOfficerOrLanguageRewritesTheFactionsEffect) {
    game.VeteranProfile();
    // Unlocked but not yet the default, so the screen opens with the old effect of 2 more. The
    // request below is sent while it is open and must turn that into 4 without a reopening.
    game.Arrange([](Player& p) { p.UnLockOffericer("Diplomatist"); });
    UIAdjustTeam& team = OpenTeam(game);
    EXPECT_THAT(team.FactionEffect->GetText(), testing::HasSubstr("gain 2 more"));
    PlayerRequests::SetDefault("Diplomatist");
    Driver::Step(2);
    EXPECT_THAT(team.FactionEffect->GetText(), testing::HasSubstr("gain 4 more"));
    SpeakChinese();
    // The number must still be 4 here: the text is made again from the current officer, not from
    // the one the screen opened with.
    EXPECT_THAT(team.FactionEffect->GetText(), testing::HasSubstr("额外获得4枚"));
}

TEST_F(RunStartTest, AHardCorePartyIsShownButCannotBeChanged) {
    game.NewProfile(true);
    UIAdjustTeam& team = OpenTeam(game);
    EXPECT_EQ(std::ranges::count_if(team.FactionFlags, IsShown), 1);
    // The icons on show must be as many as the heroes chosen, so nobody outside the party can be
    // seen, and a click on a member is refused as well.
    EXPECT_EQ(std::ranges::count_if(team.HeroIcons, IsShown), std::ssize(team.CurSelectedHeros));
    EXPECT_TRUE(Refuses(**std::ranges::find_if(team.HeroIcons, IsShown), "HardCoreModeLimit"));
}

TEST_F(RunStartTest, TheLevelsOfSufferingWrapRound) {
    game.VeteranProfile();
    UISelectDifficulty& portal = OpenDifficulty();
    EXPECT_FALSE(IsShown(portal.SufferingPanel));
    // The panel of levels belongs to the last difficulty, so it is hidden until that button is
    // chosen.
    Click(*portal.DifficultyBtns.back());
    // Down from 1 leads to 16, and Up from 16 leads back to 1. The new level goes into the profile
    // with the click, before anything is confirmed.
    Click(*portal.SufferingDownBtn);
    EXPECT_EQ(portal.DifficultyName->GetText(), "Suffering 16");
    EXPECT_EQ(game.Me().DefaultSufferingLv, 16);
    Click(*portal.SufferingUpBtn);
    EXPECT_EQ(portal.DifficultyName->GetText(), "Suffering 1");
}

TEST_F(RunStartTest, ALanguageChangeRewritesTheDifficultyLabelsNameAndDescription) {
    game.VeteranProfile();
    UISelectDifficulty& portal = OpenDifficulty();
    const DifficultyBtn& button = *portal.DifficultyBtns.front();
    // Copies of the texts, since the same widgets are rewritten below and then compared with
    // these.
    const std::string label = button.UnselectedText->GetText(), name = portal.DifficultyName->GetText(),
                      desc = portal.DifficultyDesc->GetText();
    SpeakChinese();
    EXPECT_NE(button.UnselectedText->GetText(), label);
    EXPECT_NE(portal.DifficultyName->GetText(), name);
    EXPECT_NE(portal.DifficultyDesc->GetText(), desc);
}

TEST_F(RunStartTest, ALockedDifficultyNamesItsChapterAndALockedDefaultIsReported) {
    Novice(game);
    // A novice has not unlocked Hard, so the screen must report it and fall back to Mini.
    game.Me().DefaultDifficulty = Difficulty::Hard;
    Subscriptions subscriptions;
    std::string reported;
    // Listening has to begin before the screen opens, because the report is sent while it opens.
    subscriptions.Listen(BugReporter::Instance().Requested, [&](std::string_view message) { reported = message; });
    UISelectDifficulty& portal = OpenDifficulty();
    EXPECT_EQ(reported, "DefaultDifficulty error");

    // Button 2 stands for Normal, so the chapter named must be the one that unlocks Normal. The
    // refused click must also leave Mini chosen.
    const int chapter = StageTask::DiffToTaskLevel(static_cast<int>(Difficulty::Normal));
    EXPECT_TRUE(Refuses(*portal.DifficultyBtns[2],
                        "Finish chapter " + std::to_string(chapter) + " of the task book to unlock it."));
    EXPECT_EQ(portal.CurDifficulty, Difficulty::Mini);
}

TEST_F(RunStartTest, AFinishedRouteCanBeSeenButNotChosen) {
    game.StartRoute();
    // Five steps take the party to the end of the first route, which leaves it finished but still
    // the current one.
    Walk(game, 5);
    UISelectTrialRoute& routes = OpenRoutes();
    EXPECT_FALSE(IsShown(routes.Frame->ConfirmBtn));
    EXPECT_TRUE(IsShown(routes.FinishedTip));
    EXPECT_TRUE(Refuses(*routes.Frame->ReturnBtn, "CannotReturn"));
    const Color passed = routes.UITrialRoute->DestinyCardIcons[0]->AvatarImg->Color;
    // Cards already passed are darkened: 0x66 is 102, and 102 / 255 is 0.4 of full brightness,
    // with the alpha left whole.
    EXPECT_EQ(UIExt::ToHexString(passed), "#666666FF");

    Click(*routes.TrialRouteIcons[1]);
    Click(*routes.Frame->ConfirmBtn);
    EXPECT_EQ(Run().Map().CurrentRouteIndex, 1);
    EXPECT_TRUE(game.IsOpen(UIViewName::UIHall));
}

TEST_F(RunStartTest, TheCurrentRouteIsShownFirstAndAnotherFadesIn) {
    game.StartRoute();
    Walk(game, 5);
    // Made current before the screen opens, so that opening on route 1 shows the screen follows
    // the run's index and does not just take the first route.
    game.Arrange([](Player& p) { p.Run().Map().SelectTrialRoute(1); });
    UISelectTrialRoute& routes = OpenRoutes();
    const auto& all = Run().Map().TrialRoutes;
    EXPECT_EQ(routes.CurTrialRoute, all[1]);
    EXPECT_EQ(routes.UITrialRoute->CurTrialRoute, all[1]);
    EXPECT_TRUE(IsShown(routes.TrialRouteIcons[0]->ClearedImg));
    EXPECT_FALSE(IsShown(routes.TrialRouteIcons[1]->ClearedImg));
    const Image* shown = routes.Background->CurBg;
    EXPECT_EQ(shown->Color.a, 1);

    Driver::Click(*routes.TrialRouteIcons[0]);
    // Stops in the middle of the fade, where the new picture's alpha must lie strictly between 0
    // and 1. With the 0.4 s waited below, 0.75 s have passed and the fade must be over.
    Driver::Wait(0.35f);
    EXPECT_EQ(routes.CurTrialRoute, all[0]);
    // The fade works with two images that change roles: the one that was CurBg becomes NotCurBg
    // and ends at alpha 0.
    EXPECT_NE(routes.Background->CurBg, shown);
    EXPECT_GT(routes.Background->CurBg->Color.a, 0);
    EXPECT_LT(routes.Background->CurBg->Color.a, 1);
    Driver::Wait(0.4f);
    EXPECT_EQ(routes.Background->CurBg->Color.a, 1);
    EXPECT_EQ(routes.Background->NotCurBg->Color.a, 0);
    EXPECT_FALSE(IsShown(routes.Frame->ConfirmBtn));

    // Kept to show that a click on the route already on view does not swap the images again.
    const Image* faded = routes.Background->CurBg;
    Click(*routes.TrialRouteIcons[0]);
    EXPECT_EQ(routes.Background->CurBg, faded) << "the shown route again changes nothing";
}

TEST_F(RunStartTest, AShortRouteEndsOnTheLastPlaceOfTheStrip) {
    const auto cards = game.StartRun("Auland", Difficulty::Mini).Map().TrialRoutes[0]->DestinyCards;
    const UITrialRoute& strip = *OpenRoutes().UITrialRoute;
    for (int place = 0; place < 5; ++place) {
        // The strip has five places and is filled from the right. Three cards take places 2 to 4,
        // so place 2 holds cards[0], place 4 holds cards[2], and places 0 and 1 are hidden without
        // a card.
        EXPECT_EQ(IsShown(strip.Icons[place]), place >= 2);
        EXPECT_EQ(strip.DestinyCardIcons[place]->DestinyCard, place >= 2 ? cards[place - 2] : nullptr);
    }
    // The last card of this route is no boss, so it opens the card's own popup and not the codex.
    Click(*strip.DestinyCardIcons[4]->IconBtn);
    EXPECT_TRUE(game.IsOpen(UIViewName::DestinyCardInfoPopup));
    EXPECT_FALSE(game.IsOpen(UIViewName::UIGallery));
}

TEST_F(RunStartTest, TheLastPlaceShowsABossAsTheCodexDoes) {
    const auto& all = game.StartRoute().Map().TrialRoutes;
    const auto boss = std::ranges::find_if(all, [](const TrialRoutePtr& route) { return route->BossID().has_value(); });
    // A route need not have a boss, and the iterator is used below both as a pointer and as an
    // index.
    ASSERT_NE(boss, all.end());
    UISelectTrialRoute& routes = OpenRoutes();
    // The icons stand in the order of the run's routes, so the distance from the start of the list
    // picks the icon.
    Click(*routes.TrialRouteIcons.at(boss - all.begin()));
    const DestinyCardIcon& last = *routes.UITrialRoute->DestinyCardIcons.back();
    EXPECT_EQ(last.NameText->GetText(), ClientConfig::BossName(*(*boss)->BossID()));
    Click(*last.IconBtn);
    EXPECT_TRUE(game.IsOpen(UIViewName::UIGallery));
    EXPECT_FALSE(game.IsOpen(UIViewName::DestinyCardInfoPopup));
}

} // namespace
} // namespace Quorin
