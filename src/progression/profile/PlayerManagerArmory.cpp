/*
 * Decides which pieces the armoury can unlock and at what price, and which ones sit in the default
 * slots. A purchase goes through CheckEquipUnLock and then UnLockEquip, which pays, records the
 * piece and, on the client, tells the tasks. Only the check needs the map of predecessors, built
 * on first use. After a run, EnchantEffectOnPlayer copies what the run's pieces gained onto the
 * profile's own.
 */
#include "battle/records/EquipAttr.h"
#include "battle/records/EquipFactory.h"
#include "framework/EventTypeDefine.h"
#include "framework/FC.h"
#include "framework/PlayerOpLog.h"
#include "progression/profile/Player.h"
#include "progression/profile/PlayerManager.h"
#include "progression/tasks/TaskMannager.h"

namespace Quorin {
namespace {

// The values of `EquipConfig::unLockType`.
constexpr int FreePiece = 0;
constexpr int PaidPiece = 1;

constexpr int NoSlot = static_cast<int>(EquipPosEnum::unequip);

const Table<EquipConfig>& Equipment() {
    return EquipFactory::Instance().GetEquipDic();
}

const EquipConfig& RowOf(const std::string& id, const std::string& complaint) {
    const EquipConfig* row = Equipment().Find(id);
    FC::Assert(row != nullptr, complaint + id);
    return *row;
}

/// Support reads these lines in bug reports.
void Trace(const std::string& step) {
    PlayerOpLog::AddLog(" CheckEquipUnLock  " + step);
}

} // namespace

PlayerManager::Verdict PlayerManager::CheckEquipUnLock(const std::string& id, const Player& p) {
    Trace(fmt::format("Me == null False  id = {}, line 42", id));
    Trace(fmt::format("info == null {}  , line 44", Equipment().Contains(id) ? "False" : "True"));
    const EquipConfig& row = RowOf(id, "error equip id =");
    Trace("p.GetUnLockEquips == null False  , line 47");
    // Free pieces come with the armoury through StockArmory, so there is nothing to buy.
    if (p.GetUnLockEquips().Contains(id) || row.unLockType == FreePiece) return NothingLeft;

    // Every earlier piece must be held, not just one of them. Trinkets skip this step and go
    // straight to the price.
    if (row.unLockType == PaidPiece && row.Type() != EquipType::Trinket) {
        for (const std::string& earlier : PredecessorsOf(id, row.unLockType)) {
            if (!p.GetUnLockEquips().Contains(earlier)) return NeedsPredecessor;
        }
    }
    Trace(" , line 72");
    return Price(row.ConsumeMoney(), p);
}

const PlayerManager::IDs& PlayerManager::PredecessorsOf(const std::string& equipID, int unLockType) {
    // Turns the table round: if A and D level up into B, and A also into C, then B leads to A and
    // D, and C to A. An empty map means not built yet.
    if (UnLockNeedEquipList.Empty()) {
        for (const auto& [id, row] : Equipment()) {
            Trace("GetEquipDic == null False  , line 55");
            for (const std::string& next : row.LvUpEquip()) {
                Trace("item.Value.LvUpEquip == null False  , line 59");
                UnLockNeedEquipList[next].push_back(id);
            }
        }
    }
    Trace(" , line 66");
    const IDs* earlier = UnLockNeedEquipList.Find(equipID);
    // A paid piece other than a trinket must appear in some row's LvUpEquip, or the check ends
    // here with an error.
    FC::Assert(earlier != nullptr,
               [&] { return fmt::format("error equip id = {}, equip unlocktype = {}", equipID, unLockType); });
    return *earlier;
}

void PlayerManager::UnLockEquip(const std::string& id, Player& p, bool free) {
    // Looked up before the payment, so an unknown ID fails while nothing has been taken.
    const int level = RowOf(id, "can not find equip data id = ").Lv;
    if (!free) PayforUnLockEqip(id, p);
    p.UnLockEquip(id);
    if (!OnClient) return;

    TaskMannager& tasks = TaskMannager::Instance();
    tasks.CheckOnGetItemInGame(*EquipFactory::Instance().CreateEquip(id));
    tasks.Refresh(InteractType::Get, TaskOBJName::equip, 1, level);
    if (!free) tasks.Refresh(InteractType::Change, TaskOBJName::equip, 1, level);
}

void PlayerManager::PayforUnLockEqip(const std::string& id, Player& p) {
    const EquipConfig& row = RowOf(id, "error equip unlock id = ");
    if (row.unLockType == PaidPiece) Pay(row.ConsumeMoney(), p);
}

void PlayerManager::StockArmory(Player& p) {
    for (const auto& [id, row] : Equipment()) {
        if (row.unLockType == FreePiece) UnLockEquip(id, p, true);
    }
    SetDefaultEquip(p, "RustedSword", static_cast<int>(EquipPosEnum::weapon));
    SetDefaultEquip(p, "LinenGarb", static_cast<int>(EquipPosEnum::def));
}

std::vector<EquipPtr> PlayerManager::GetUnLockEquiplist(const Player& p) const {
    return p.GetUnLockEquips().Values();
}

EquipPtr PlayerManager::GetEquipByID(const Player& p, const std::optional<std::string>& id) const {
    return p.GetUnLockEquips().GetOr(id.value_or(""), nullptr);
}

int PlayerManager::GetEquipPos(const Player& p, const std::optional<std::string>& id) const {
    // Empty slots hold no value, so searching for none would find an empty slot instead of
    // answering NoSlot.
    if (!id || id->empty()) return NoSlot;
    const int slot = FC::IndexOf(p.GetDefaultEquips(), id);
    return slot < 0 ? NoSlot : slot;
}

void PlayerManager::SetDefaultEquip(Player& p, const std::string& id, int pos) {
    const int from = GetEquipPos(p, id);
    // Keeps a piece from sitting in two slots. Held in slot 0 and set to 1, it leaves 0 and
    // replaces what 1 held; set to 0, it is only taken out. An empty ID clears pos.
    if (from != NoSlot) p.SetDefaultEquip(std::nullopt, from);
    if (from != pos) p.SetDefaultEquip(id.empty() ? std::nullopt : std::optional(id), pos);
    RaiseOnClient(EventTypeDefine::SetDefaultEquip);
}

SlotIDs PlayerManager::GetDefaultEquipsID(const Player& p) const {
    return p.GetDefaultEquips();
}

std::vector<EquipPtr> PlayerManager::GetDefaultEquips(const Player& p) const {
    return FC::Map(p.GetDefaultEquips(), [&](const auto& id) { return GetEquipByID(p, id); });
}

void PlayerManager::EnchantEffectOnPlayer(Player& p) {
    // Throws without a run, so this has to happen before the run is dropped.
    for (const EquipPtr& piece : p.Run().AllEquips) {
        const EquipPtr kept = GetEquipByID(p, piece->ID);
        if (!kept) continue;
        for (const auto& enchantment : piece->EnchantAttrs) {
            if (!enchantment) continue;
            // Rebuilt from ID, seed and level, so the armoury's piece does not share the run's
            // enchantment object.
            auto copy = EquipFactory::Instance().CreateEnchantAttr(enchantment->ID, enchantment->SrandSeed);
            copy->SetLevel(enchantment->EnchantLevel());
            kept->SetEnchantAttr(std::move(copy));
        }
    }
}

} // namespace Quorin
