/*
 * Tests the hall that a player opens during a run, with its pages for route, heroes, equipment and
 * effects, and the way out by giving up. Each test starts a run first and then opens the hall,
 * since what the hall allows depends on the mode and state of that run. Refused actions are told
 * apart by the tip they show, and changes that go through are checked in both copies of the
 * profile.
 */
#include "RunScreenTest.h"
#include "client/screens/run/UIHall.h"
#include "client/widgets/heroes/HeroDetails.h"
#include "client/widgets/heroes/Runes.h"
#include "client/widgets/icons/Icons.h"
#include "data/HeroInfo.h"
#include "progression/requests/TrialRequests.h"

namespace Quorin {
namespace {

using namespace RunScenes;

class HallTest : public RunScreenTest {
protected:
    // Starts a run of the given mode on a fresh veteran profile. The steps let the request finish
    // before the hall is opened on its result.
    UIHall& OpenHallOf(GameMode mode) {
        game.VeteranProfile();
        TrialRequests::CreateNewGame(mode, 1);
        Driver::Step(2);
        return OpenHall(game);
    }
};

TEST_F(HallTest, TheCounterIncludesTheCurrentFloorUntilItIsFinished) {
    game.StartRoute();
    Walk(game, 5);
    game.Arrange([](Player& p) { p.Run().Map().SelectTrialRoute(1); });
    Walk(game, 2);
    // Five and two floors have been walked, and the unfinished current one is counted with them: 5
    // + 2 + 1 = 8.
    EXPECT_EQ(OpenHall(game).FloorText->GetText(), "8/10");
    // Setting the flag alone takes the current floor out of the count, which leaves 7. The hall is
    // opened again to redraw the text.
    Run().CurrentCard()->Finished = true;
    EXPECT_EQ(OpenHall(game).FloorText->GetText(), "7/10");
}

TEST_F(HallTest, ARunWithoutEquipmentHasNoSuchPage) {
    Novice(game);
    game.StartRun("Auland", Difficulty::Mini);
    game.StartRoute();
    UIHall& hall = OpenHall(game);
    EXPECT_TRUE(Refuses(*hall.HallPageBtns[2], "NoEquips"));
    EXPECT_EQ(hall.CurHallInfoType, HallInfoType::HallRoute);
    Click(*hall.HallPageBtns[3]);
    // Walks through all panels, so that a page left on behind the new one is caught as well.
    for (const auto& [page, panel] : hall.InfoDic) EXPECT_EQ(IsShown(panel), page == HallInfoType::HallEffect);
}

TEST_F(HallTest, RunesAndCardsOfTheShownHeroAreSwitchedInBothCopies) {
    game.VeteranProfile();
    game.Arrange([](Player& p) { p.FactionLevelUp("Auland"); });
    // Index 1 must mean the same hero here and in the hall's icons, because the clicks go through
    // the icon and the checks through this pointer.
    const HeroInfoPtr hero = game.StartRoute().AllHeros[1];
    UIHall& hall = OpenHall(game);
    Click(*hall.HallPageBtns[1]);
    Click(*hall.HeroIcons[1]);
    hall.HeroDetails->SelBattleCard(1);
    Click(*hall.HeroDetails->RuneIcons->Slots[0]);
    EXPECT_EQ(hero->CurrentBattleCardIndex(), 1);

    const RunePopup& popup = View<RunePopup>(UIViewName::RunePopup);
    // The same button puts the rune in and takes it out, so the second pass undoes the first.
    for (const bool equipped : {true, false}) {
        Click(*popup.RuneDetails[0]);
        EXPECT_EQ(hero->RuneSlotEquipped(0), equipped);
        EXPECT_EQ(IsShown(popup.RuneDetails[0]->EquippedMark), equipped);
        EXPECT_TRUE(CopiesAgree(game));
    }
}

TEST_F(HallTest, AChallengeRefusesEffectsAndRunes) {
    UIHall& hall = OpenHallOf(GameMode::Fixed);
    EXPECT_TRUE(Refuses(*hall.HallPageBtns[3], "该模式下无法操作"));
    Click(*hall.HallPageBtns[1]);
    EXPECT_TRUE(Refuses(*hall.HeroDetails->RuneIcons->Slots[0], "该模式下无法操作"));
    const int card = hall.CurHero->CurrentBattleCardIndex();
    // Picks whichever card is not current, as selecting the current one again would prove nothing.
    hall.SelBattleCard(card == 0 ? 1 : 0);
    Driver::Step(3);
    EXPECT_TRUE(Shows(ClientConfig::Translation("该模式下无法操作")));
    EXPECT_FALSE(Shows(ClientConfig::Translation("fixedModeBanAction"))) << "refused before any request";
    EXPECT_EQ(hall.CurHero->CurrentBattleCardIndex(), card);
    WaitForScreen();
    // Calling the method directly goes past the slot's button, which refused with the other
    // message above. This time the tip is the one that the card selection had to avoid.
    hall.ClickRune(hall.CurHero, 0);
    Driver::Step(3);
    EXPECT_TRUE(Shows(ClientConfig::Translation("fixedModeBanAction")));
}

TEST_F(HallTest, AChallengeFallsBackFromAStoredEffectsPageToTheRoute) {
    for (const GameMode mode : {GameMode::Fixed, GameMode::LastBattle}) {
        SCOPED_TRACE(static_cast<int>(mode));
        UIHall& hall = OpenHallOf(mode);
        // The page is set by hand to stand for one remembered from earlier. Refresh has to replace
        // it, as these modes don't offer it.
        hall.CurHallInfoType = HallInfoType::HallEffect;
        hall.Refresh();
        EXPECT_EQ(hall.CurHallInfoType, HallInfoType::HallRoute);
        for (const auto& [page, panel] : hall.InfoDic) EXPECT_EQ(IsShown(panel), page == HallInfoType::HallRoute);
        EXPECT_TRUE(IsShown(hall.FloorObj));
    }
}

TEST_F(HallTest, TheLastBattleDisablesTheEffectsPage) {
    UIHall& hall = OpenHallOf(GameMode::LastBattle);
    // Unlike the fixed mode, this one shows no tip: the button is drawn at half alpha and the
    // click leaves the route page open.
    EXPECT_FALSE(Refuses(*hall.HallPageBtns[3], "该模式下无法操作"));
    EXPECT_EQ(hall.HallPageBtns[3]->UnselectedText->Color.a, 0.5f);
    EXPECT_EQ(hall.CurHallInfoType, HallInfoType::HallRoute);
}

TEST_F(HallTest, GivingUpAsksFirst) {
    game.StartRoute();
    UIHall& hall = OpenHall(game);
    Click(*hall.GiveUpGameBtn);
    Click(*hall.NoBtn);
    // The run must survive the No. This check ends the test if it is gone, since giving up a
    // second time would then mean nothing.
    ASSERT_NE(game.Me().Info, nullptr);
    Click(*hall.GiveUpGameBtn);
    Click(*hall.YesBtn);
    EXPECT_EQ(game.Me().Info, nullptr);
    EXPECT_TRUE(game.IsOpen(UIViewName::MainScene));
    EXPECT_TRUE(CopiesAgree(game));
}

TEST_F(HallTest, ReturningOrGivingUpWithoutARunLeavesTheHall) {
    game.StartRoute();
    UIHall& hall = OpenHall(game);
    EXPECT_TRUE(Refuses(*hall.Frame->ReturnBtn, "CannotReturn"));
    EXPECT_TRUE(game.IsOpen(UIViewName::UIHall));

    // Takes the run away while the hall is still open, so that the Yes below finds nothing to give
    // up. The hall then stays open and the home base does not appear.
    game.Arrange([](Player& p) { p.Info = nullptr; });
    Click(*hall.GiveUpGameBtn);
    Click(*hall.YesBtn);
    EXPECT_TRUE(game.IsOpen(UIViewName::UIHall));
    EXPECT_FALSE(game.IsOpen(UIViewName::MainScene));
}

} // namespace
} // namespace Quorin
