#pragma once

#include <vector>

#include "battle/Forward.h"
#include "engine/render/Geometry.h"

namespace Quorin {

class BattlePVERoomClient;

/// What the stage and its playback ask of the battle HUD. The HUD may be hidden, or not entered yet. The bodies here
/// serve while it is not loaded at all.
class IStageHud {
public:
    virtual ~IStageHud() = default;

    virtual void SetRoom(BattlePVERoomClient* /*room*/) {}
    virtual void EnterUIBattleStage() {}
    virtual void ExitBattleStage() {}
    /// The battle on show is about to be freed, however it was left.
    virtual void ForgetBattle() {}

    /// The panels of the hero, the enemy and the map item.
    virtual void HidePanels() {}
    /// The first of those three that shows it.
    virtual void HidePanelOf(const BattleMapObj* /*obj*/) {}
    /// The panels that show the unit; for null, both.
    virtual void RefreshAvatars(Warrior* /*unit*/) {}
    virtual void ShowUseMapItemButton(bool /*enterOrExit*/) {}

    /// What of the screen it keeps covered whatever the player does, such as the hand, in screen pixels.
    virtual std::vector<Rect> CoveredScreen() const { return {}; }

    virtual void HideOnAttack() {}
    virtual void ShowOnAttackEnd() {}
    virtual void TryShowRestartBattleTip(Warrior* /*unit*/) {}

    /// For the boss bar. After a change of form, `boss` is another unit than before.
    virtual void SetBossBar(BossNpc* /*boss*/, int /*hp*/) {}
    virtual void SetBossAngerAni(bool /*on*/) {}

    // For the panel of the win condition

    virtual void RefreshChanneling() {}
    virtual void OnAddChanneling(Channeling* /*channeling*/) {}
    virtual void OnRemoveChanneling(Channeling* /*channeling*/) {}
};

} // namespace Quorin
