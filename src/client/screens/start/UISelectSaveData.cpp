/*
 * Shows the save slots and reports what the player picks. Each unit holds a profile or null, and
 * turns presses into calls with its index or its profile. The panel numbers the units and passes
 * their calls on to its own actions, which its owner must set.
 */
#include "client/screens/start/UISelectSaveData.h"

#include "client/shell/View.h"
#include "progression/profile/Player.h"
#include "progression/profile/PlayerManager.h"

namespace Quorin {

void SaveDataUnit::OnCreate() {
    // Decided at the press, by what the slot holds then.
    AddClickOp(*EnterGameBtn, [this] { player ? Action_EnterGameWithData(player) : Action_StartNewGame(index); });
    AddClickOp(*DeleteBtn, [this] { Action_DeleteSaveData(index); });
}

void SaveDataUnit::SetIndex(int value) {
    index = value;
    // The index counts from 0 and the label from 1, so slot 0 shows 1.
    IndexText->SetText(std::to_string(index + 1));
}

void SaveDataUnit::SetPlayer(PlayerPtr value) {
    player = std::move(value);
    EmptyDataObj->SetActive(player == nullptr);
    DataInfoObj->SetActive(player != nullptr);
    UIExt::SetActive(DeleteBtn, player != nullptr);
    // An empty slot keeps its old texts, hidden along with DataInfoObj.
    if (!player) return;

    CreateTimeText->SetText(player->CreateTime);
    MedalText->SetText(std::to_string(player->Medal));
    CipeeText->SetText(std::to_string(player->Cipee));
    HiralionText->SetText(std::to_string(player->Hiralion));
    const bool hardCore = UIExt::PlayerManger().OnHardCoreMode(*player);
    UIExt::SetActive(HardCoreModeTxt, hardCore);
    UIExt::SetActive(NormalModeTxt, !hardCore);
}

void UISelectSaveData::OnCreate() {
    AddClickOp(*CloseBtn, [this] { UIExt::Hide(this); });
    SaveDataUnits = DataTrans->GetAllInChildren<SaveDataUnit>(true);
    for (int i = 0; SaveDataUnit * unit : SaveDataUnits) {
        unit->SetIndex(i++);
        // The forwarders look up the panel's action when called, so the owner may set it after
        // this; a copy made now could be empty.
        unit->Action_DeleteSaveData = [this](int slot) { Action_DeleteSaveData(slot); };
        unit->Action_EnterGameWithData = [this](const PlayerPtr& p) { Action_EnterGameWithData(p); };
        unit->Action_StartNewGame = [this](int slot) { Action_StartNewGame(slot); };
    }
    AddClickOp(*OpenCloadBtn, [] { UIViewManager::Ins().OpenView(UIViewName::CloadDataView); });
}

void UISelectSaveData::ShowData(const Table<PlayerPtr>& players) {
    // A slot missing from the table gets null, which also clears any profile shown before.
    for (SaveDataUnit* unit : SaveDataUnits) unit->SetPlayer(players.GetOr(Player::SlotID(unit->Index()), nullptr));
}

void UISelectSaveData::AfterDeleteSaveDate(int slot) {
    SaveDataUnits.at(slot)->SetPlayer(nullptr);
}

} // namespace Quorin
