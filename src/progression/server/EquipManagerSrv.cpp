/*
 * Answers requests about equipment, checking them against EquipManager before anything changes.
 * Four of the handlers read their arguments in payload order, reply false if the check fails, and
 * otherwise answer, make the change and save. Unset, Set and UnsetAndSet hand their change to
 * Rearrange as a callback instead.
 */
#include "progression/server/EquipManagerSrv.h"

#include "progression/equipment/EquipManager.h"

namespace Quorin {

void EquipManagerSrv::RegMsg() {
    OnReq("DoEnchan", &EquipManagerSrv::DoEnchan);
    OnReq("DoReforge", &EquipManagerSrv::DoReforge);
    OnReq("EquipLevelUp", &EquipManagerSrv::EquipLevelUp);
    OnReq("EquipExchange", &EquipManagerSrv::EquipExchange);
    OnReq("Unset", &EquipManagerSrv::Unset);
    OnReq("Set", &EquipManagerSrv::Set);
    OnReq("UnsetAndSet", &EquipManagerSrv::UnsetAndSet);
}

EquipManager& EquipManagerSrv::EquipMgr() const {
    // Looked up when needed, since FakeServer::Build creates this module before EquipManager.
    return RequiredCom<EquipManager>();
}

void EquipManagerSrv::DoEnchan(IReadableBuffer& data, IWriteableBuffer& reply) {
    Player& p = ReadPlayer(data);
    const std::string euid = data.ReadStringOrEmpty();
    const int kind = data.ReadInt();
    if (!EquipMgr().CanEnchant(p, euid, static_cast<EnchantAttrType>(kind))) return Answer(reply, false);
    // The reply is written before the change. If DoEnchant throws, FakeServer drops it and sends a
    // refusal.
    Answer(reply, true, euid, kind);
    EquipMgr().DoEnchant(p, euid, static_cast<EnchantAttrType>(kind), true);
    Save(p);
}

void EquipManagerSrv::DoReforge(IReadableBuffer& data, IWriteableBuffer& reply) {
    Player& p = ReadPlayer(data);
    const std::string euid = data.ReadStringOrEmpty();
    const int slot = data.ReadInt();
    std::string reason;
    if (!EquipMgr().CanReforge(p, euid, slot, reason)) return Answer(reply, false);
    Answer(reply, true, euid, slot);
    EquipMgr().DoReforge(p, euid, slot);
    Save(p);
}

void EquipManagerSrv::EquipLevelUp(IReadableBuffer& data, IWriteableBuffer& reply) {
    // Unlike DoEnchan and DoReforge, this works on the current player, and no player is read from
    // the data.
    Player& p = CurPlayer();
    const std::string euid = data.ReadStringOrEmpty();
    const std::string upgradeID = data.ReadStringOrEmpty();
    if (!EquipMgr().CanLevelUp(p.Run(), euid)) return Answer(reply, false);
    EquipMgr().UpgradeEquip(p.Run(), euid, upgradeID);
    Answer(reply, true);
    Save(p);
}

void EquipManagerSrv::EquipExchange(IReadableBuffer& data, IWriteableBuffer& reply) {
    Player& p = CurPlayer();
    const std::string euid = data.ReadStringOrEmpty();
    std::string reason;
    if (!EquipMgr().CanExchange(p.Run(), euid, reason)) return Answer(reply, false, reason);
    // The exchange runs while the reply is being built, as the reply carries the ID of the item it
    // returns.
    Answer(reply, true, EquipMgr().ExchangeEquip(p.Run(), euid)->ID);
    Save(p);
}

void EquipManagerSrv::Unset(IReadableBuffer& data, IWriteableBuffer& reply) {
    Rearrange(reply, [&](PlayerInfo& pi) { return EquipMgr().Unset(pi, data.ReadStringOrEmpty()); });
}

void EquipManagerSrv::Set(IReadableBuffer& data, IWriteableBuffer& reply) {
    Rearrange(reply, [&](PlayerInfo& pi) { return EquipMgr().Set(pi, data.ReadStringOrEmpty()); });
}

void EquipManagerSrv::UnsetAndSet(IReadableBuffer& data, IWriteableBuffer& reply) {
    // The slot precedes the string in the data, so it must be read before the callback runs.
    const int slot = data.ReadInt();
    Rearrange(reply, [&](PlayerInfo& pi) { return EquipMgr().UnsetAndSet(pi, slot, data.ReadStringOrEmpty()); });
}

} // namespace Quorin
