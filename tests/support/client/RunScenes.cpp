/*
 * Brings the client to a chosen point of a run by sending requests or by editing the profile
 * through `Arrange`, and opens the screen that a test wants there. Floors, medals and the like are
 * written straight into the profile, so no card or battle is played for them. `CopiesAgree` tells
 * whether the client's profile and the server's still match after such work.
 */
#include "support/client/RunScenes.h"

#include "battle/rules/BattleHooks.h"
#include "client/screens/run/UIAdjustTeam.h"
#include "client/screens/run/UIHall.h"
#include "client/screens/run/UIWinLoseSummery.h"
#include "client/shell/views/UIViewName.h"
#include "engine/ui/Builders.h"
#include "framework/bytes/WriteBuffer.h"
#include "progression/profile/Player.h"
#include "progression/requests/PlayerRequests.h"
#include "progression/requests/TrialRequests.h"
#include "progression/run/PlayerInfo.h"
#include "progression/run/TrialMap.h"
#include "progression/server/FakeServer.h"
#include "support/client/HeadlessGame.h"
#include "support/engine/EngineDriver.h"

namespace Quorin::RunScenes {

namespace {

// Moves `CurFloor` along with the marks, so a second call goes on where the first stopped: from
// floor 2, three floors mark cards 2, 3 and 4 and leave `CurFloor` at 5.
void Finish(TrialRoute& route, int floors) {
    for (; floors > 0; --floors) route.DestinyCards.at(route.CurFloor++)->Finished = true;
}

Bytes BytesOf(const Player& profile) {
    WriteBuffer writer;
    profile.Serialize(writer);
    return writer.Data();
}

} // namespace

void Novice(HeadlessGame& game) {
    game.NewProfile();
    PlayerRequests::FinishGuideCheat();
    Driver::Step(2);
    // That request changes only the server's copy.
    game.Arrange([](Player&) {});
}

UIAdjustTeam& OpenTeam(HeadlessGame& game) {
    TrialRequests::CreateNewGame(GameMode::Faction);
    Driver::Step(2);
    UIAdjustTeam& team = game.Open<UIAdjustTeam>(UIViewName::UIAdjustTeam);
    team.EnterAdjustTeam();
    Driver::Step(5);
    return team;
}

UIHall& OpenHall(HeadlessGame& game) {
    UIHall::Open();
    Driver::Step();
    return game.Open<UIHall>(UIViewName::UIHall);
}

void Walk(HeadlessGame& game, int floors) {
    game.Arrange([floors](Player& p) { Finish(*p.Run().Map().CurRoute(), floors); });
}

void ClearRun(HeadlessGame& game) {
    game.StartRoute();
    game.Arrange([](Player& p) {
        PlayerInfo& run = p.Run();
        // Only what is left of each route is finished: one of length 10 that stands at floor 3
        // gets 7 more, and one at its end gets none.
        for (const auto& route : run.Map().TrialRoutes) Finish(*route, route->RouteLength - route->CurFloor);
        run.Medal = 12;
        run.Cipee = 20;
        run.Hiralion = 9;
    });
}

UIWinLoseSummery& ShowResult(HeadlessGame& game, const std::string& battleType, WinInfo outcome) {
    BattleOutcome ended{.BattleType = battleType, .Result = outcome};
    ended.HeroHPPercent.fill(outcome == WinInfo::AllDead ? 0 : 100);
    UIWinLoseSummery& screen = game.Show(Ui::Build(UIWinLoseSummeryLayout)).Get<UIWinLoseSummery>();
    screen.SetInfo(ended);
    Driver::Wait(0.3f);
    return screen;
}

// Compares the serialized bytes, so a field that `Serialize` does not write makes no difference.
bool CopiesAgree(const HeadlessGame& game) {
    return BytesOf(game.Me()) == BytesOf(*FakeServer::Instance().Store.CurPlayer());
}

} // namespace Quorin::RunScenes
