#include "client/screens/start/ResumePoint.h"

#include "client/battle/prepare/UIPrepareForBattle.h"
#include "client/screens/hub/MainScene.h"
#include "client/screens/run/DestinyCardNavigation.h"
#include "client/screens/run/UIAdjustTeam.h"
#include "client/screens/run/UIHall.h"
#include "client/shell/View.h"
#include "progression/profile/Player.h"

namespace Quorin {

std::function<void()> ResumePoint(const Player& me) {
    if (!me.Info) return MainScene::Open;
    const PlayerInfo& run = *me.Info;
    // A run that was won but not yet wound up goes on as it would have after its last card.
    if (run.GameCleared() || (run.GameMode == GameMode::Faction && run.TrialMap))
        return DestinyCardNavigation::Instance.NavigationByDestinyCard(run.CurrentCard());
    if (run.GameMode == GameMode::LastBattle) {
        return [] {
            UIViewManager::Ins()
                .OpenView<UIPrepareForBattle>(UIViewName::UIPrepareForBattle)
                ->EnterUIPrepareForBattle();
        };
    }
    if (run.GameMode == GameMode::Faction)
        return [] { UIViewManager::Ins().OpenView<UIAdjustTeam>(UIViewName::UIAdjustTeam)->EnterAdjustTeam(); };
    return UIHall::Open;
}

} // namespace Quorin
