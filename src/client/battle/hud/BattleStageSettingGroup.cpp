/*
 * Connects the buttons of the battle's menu to what they do. A restart is confirmed first and then
 * handed to OnReBattle, an undo goes straight to the battle stage, equipment goes to OnShowEquip,
 * and the rest open side screens.
 */
#include "client/battle/hud/BattleStageSettingGroup.h"

#include "client/battle/stage/BattleStage.h"
#include "client/shell/View.h"
#include "client/widgets/Widget.h"
#include "client/widgets/frame/SideScreens.h"
#include "data/ClientConfig.h"
#include "framework/PlayerOpLog.h"

namespace Quorin {

void BattleStageSettingGroup::OnCreate() {
    AddClickOp(*SwichBtn, [this] { Switch(); });
    AddClickOp(*BgBtn, [this] { Switch(); });
    AddClickOp(*RestartBattleBtn, [this] { ReBattle(); });
    AddClickOp(*TimeBackBtn, StartTimeBack);
    AddClickOp(*SettingBtn, Setting);
    AddClickOp(*EquipBtn, [this] { ShowEquip(); });
    AddClickOp(*InstructionBtn, SideScreens::OpenManual);
    AddClickOp(*GalleryBtn, SideScreens::OpenCodex);
}

void BattleStageSettingGroup::Init() {
    ChildBtns->SetActive(false);
}

void BattleStageSettingGroup::Switch() {
    // The node's own state is the only record of whether the menu is open, so Init and Switch
    // cannot disagree about it.
    ChildBtns->SetActive(!ChildBtns->IsActive());
}

void BattleStageSettingGroup::ReBattle() {
    PlayerOpLog::AddLog("click rebattle at BattleStageSettingGroup");
    // The popup may outlast this group, so its answer is tied to the group's life. OnReBattle is
    // looked up when the player agrees, not when the popup opens.
    UIExt::GeneralPopup(ClientConfig::Translation("ReBattleTitle"), ClientConfig::Translation("ReBattleDesc"),
                        WhileAlive([this] { CallIfSet(OnReBattle); }));
}

void BattleStageSettingGroup::StartTimeBack() {
    PlayerOpLog::AddLog("click StartTimeBack at BattleStageSettingGroup");
    BattleStage::Instance().TimeBackStart();
}

void BattleStageSettingGroup::Setting() {
    PlayerOpLog::AddLog("click Setting at BattleStageSettingGroup");
    SideScreens::OpenSettings();
}

void BattleStageSettingGroup::ShowEquip() const {
    // Nothing happens if no one has set the callback.
    CallIfSet(OnShowEquip);
}

} // namespace Quorin
