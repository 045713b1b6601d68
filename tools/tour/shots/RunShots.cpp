/*
 * Registers the shots of a run from its preparation to its finale: team and difficulty, the route,
 * the hall and the results. Each shot builds its own state, through a profile, a started run or
 * route, or a walk along the map, and then opens the screen on top. AddHall and AddResults each
 * have a local add that holds the steps their shots share, so that a new variant needs just a name
 * and what differs.
 */
#include "battle/messages/RunningBattle.h"
#include "client/battle/prepare/UIBattlePreview.h"
#include "client/screens/hub/FactionFlag.h"
#include "client/screens/run/UIAdjustTeam.h"
#include "client/screens/run/UIFinale.h"
#include "client/screens/run/UIHall.h"
#include "client/screens/run/UIPlateNumber.h"
#include "client/screens/run/UISelectDifficulty.h"
#include "client/screens/run/UISelectTrialRoute.h"
#include "client/screens/run/UISummary.h"
#include "client/screens/run/UIWinLoseSummery.h"
#include "client/shell/app/GameDriver.h"
#include "client/theme/Theme.h"
#include "progression/profile/Player.h"
#include "progression/run/PlayerInfo.h"
#include "progression/run/TrialMap.h"
#include "progression/tasks/TaskMannager.h"
#include "support/client/BattleGestures.h"
#include "support/client/RunScenes.h"
#include "tour/Shots.h"

namespace Quorin {

namespace {

using namespace RunScenes;

void AddStartOfRun(Shots& shots) {
    shots.Add("UIAdjustTeam", [](HeadlessGame& game) {
        game.VeteranProfile();
        game.Arrange([](Player& p) {
            // Takes the first unlocked officer, so the profile must have at least one.
            p.SetDefaultOfficer(p.GetUnLockOfficers().front());
            p.SetDefaultEquip("RustedSword", 0);
        });
        OpenTeam(game);
    });
    shots.Add("UIAdjustTeam-new", [](HeadlessGame& game) {
        Novice(game);
        OpenTeam(game);
    });
    // Starts at 1, so the flag at index 0 gets no shot here. Each number serves as the index of
    // the clicked flag and as the end of the name.
    for (int flag = 1; flag < 5; ++flag) {
        shots.Add(
            "UIAdjustTeam-faction" + std::to_string(flag),
            [flag](HeadlessGame& game) {
                game.VeteranProfile();
                Driver::Click(*OpenTeam(game).FactionFlags.at(flag));
            },
            1);
    }
    shots.Add("UISelectDifficulty", [](HeadlessGame& game) {
        Novice(game);
        UIAdjustTeam::EnterModeLevelSelect();
    });
    // A task done in the last run: its tip, which sends the player to the book at home, is gone from the new run.
    shots.Add("UISelectDifficulty-taskDone", [](HeadlessGame& game) {
        game.VeteranProfile();
        // The task is reported before the team screen opens, so that its tip is raised outside the
        // new run.
        TaskMannager::Instance().Refresh(InteractType::Get, TaskOBJName::gameVictory, 3, 1);
        OpenTeam(game);
        UIAdjustTeam::EnterModeLevelSelect();
    });
    shots.Add("UISelectDifficulty-suffering", [](HeadlessGame& game) {
        game.VeteranProfile();
        // These defaults must be in the profile before the selection screen is entered, since no
        // click sets them afterwards.
        game.Arrange([](Player& p) {
            p.DefaultDifficulty = Difficulty::Suffering;
            p.DefaultSufferingLv = 16;
        });
        UIAdjustTeam::EnterModeLevelSelect();
    });
    shots.Add("UISelectTrialRoute", [](HeadlessGame& game) {
        // Stops at the started run, without StartRoute, because this shot shows the choice of a
        // route. The cleared variant below starts one and walks 5 on it first.
        game.StartRun("Auland", Difficulty::Hard);
        game.Open<UISelectTrialRoute>(UIViewName::UISelectTrialRoute).EnterSelectTrialRoute();
    });
    shots.Add("UISelectTrialRoute-cleared", [](HeadlessGame& game) {
        game.StartRoute();
        Walk(game, 5);
        game.Open<UISelectTrialRoute>(UIViewName::UISelectTrialRoute).EnterSelectTrialRoute();
    });
}

void AddHall(Shots& shots) {
    // Every shot made here gets the same run, the same walk of 2 and an open hall, and act then
    // does the one thing that differs. The inner lambda copies act, because the parameter ends
    // with this call.
    const auto add = [&](std::string name, std::function<void(UIHall&)> act) {
        shots.Add(std::move(name), [act](HeadlessGame& game) {
            game.StartRun("Auland", Difficulty::Hard);
            game.StartRoute();
            Walk(game, 2);
            act(OpenHall(game));
        });
    };
    add("UIHall", [](UIHall&) {});
    add("UIHall-heroes", [](UIHall& hall) { Driver::Click(*hall.HallPageBtns.at(1)); });
    add("UIHall-equipment", [](UIHall& hall) { Driver::Click(*hall.HallPageBtns.at(2)); });
    add("UIHall-effects", [](UIHall& hall) { Driver::Click(*hall.HallPageBtns.at(3)); });
    add("UIHall-spoils", [](UIHall& hall) { Driver::Click(*hall.ShowRaiseResBtn); });
    add("UIHall-giveUp", [](UIHall& hall) { Driver::Click(*hall.GiveUpGameBtn); });
    // Needs another faction and difficulty and no walk, so it does not go through add.
    shots.Add("UIHall-short", [](HeadlessGame& game) {
        game.StartRun("RavenEye", Difficulty::Mini);
        game.StartRoute();
        OpenHall(game);
    });
    shots.Add("UIFloorAwardPopup", [](HeadlessGame& game) {
        // The popup is built from its layout and shown alone, so it needs no run behind it.
        game.Show(Ui::Build(UIFloorAwardPopupLayout)).Get<UIFloorAwardPopup>().SetAward({"Medal", 3});
    });
}

void AddResults(Shots& shots) {
    // The button is a pointer to a member, because the result screen does not exist yet when the
    // shot is registered. It is resolved on the screen that ShowResult returns, so EndTrialPopup
    // clicks that screen's EndTrialBtn. Left null, nothing is clicked.
    const auto add = [&](std::string name, WinInfo outcome, Button* UIWinLoseSummery::*button = nullptr) {
        shots.Add(std::move(name), [=](HeadlessGame& game) {
            game.StartRoute();
            UIWinLoseSummery& result = ShowResult(game, "Normal", outcome);
            // Clears and hides the tips before the wait, so that none from the result stays over
            // the screen.
            UIExt::ClearGameTip();
            UIExt::HideGameTip();
            Driver::Wait(1);
            if (button) Driver::Click(*(result.*button));
        });
    };
    shots.Add(
        "UIWinLoseSummery",
        [](HeadlessGame& game) {
            game.StartBattle();
            Driver::Wait(1);
            // This result comes from a battle that is really entered: the preview has to be up
            // before its button is clicked, and the room is told of the win only after a further
            // wait.
            Driver::Click(*BattleGestures::Preview().EnterBattleBtn);
            Driver::Wait(4);
            GameDriver::Instance().Room()->PlayerWin();
        },
        8);
    add("UIWinLoseSummery-wipedOut", WinInfo::AllDead);
    add("AcceptBattleResult", WinInfo::OverTime, &UIWinLoseSummery::ConfirmBtn);
    add("EndTrialPopup", WinInfo::AllDead, &UIWinLoseSummery::EndTrialBtn);
    shots.Add("BattleRewardHeroOrEquipInfo", [](HeadlessGame& game) {
        const HeroInfoPtr hero = game.StartRoute().AllHeros.front();
        game.Show(Ui::Build(BattleRewardHeroOrEquipInfoLayout))
            .Get<BattleRewardHeroOrEquipInfo>()
            .SetITrialCardElem(hero);
    });
    shots.Add(
        "UISummary",
        [](HeadlessGame& game) {
            ClearRun(game);
            game.Open<UISummary>(UIViewName::UISummery).EnterSummery();
        },
        2);
    shots.Add(
        "UIFinale", [](HeadlessGame& game) { game.Open<UIFinale>(UIViewName::UIFinale).EnterUIFinale(); }, 11);
}

} // namespace

void AddRunShots(Shots& shots) {
    AddStartOfRun(shots);
    AddHall(shots);
    AddResults(shots);
}

} // namespace Quorin
