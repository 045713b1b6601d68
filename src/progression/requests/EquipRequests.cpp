/*
 * Sends equipment requests to the server and repeats the change on the client's copy through
 * `EquipManager`. Each function builds a `Request` with its op and arguments, then hands over a
 * function for the client's side. That function asks for `Me()` and `Rules()` when it runs instead
 * of keeping a reference, because a sync can replace the profile in between.
 */
#include "progression/requests/EquipRequests.h"

#include "progression/equipment/EquipManager.h"
#include "progression/requests/Request.h"
#include "progression/tasks/TaskMannager.h"

namespace Quorin::EquipRequests {
namespace {

constexpr char Module[] = "Equip";

Player& Me() {
    return ClientCore::Instance().Profile();
}

EquipManager& Rules() {
    return ClientCore::Instance().EquipManager();
}

// Searches by the kind's ID, not by a piece's `euid`, so with duplicates the first in the list
// wins; null if there is none.
EquipPtr FirstPieceOfKind(const std::string& equipID) {
    for (const EquipPtr& piece : Me().Run().AllEquips)
        if (piece->ID == equipID) return piece;
    return nullptr;
}

} // namespace

void DoEnchan(const std::string& euid, EnchantAttrType kind, OnReply<> done) {
    Request(Module, "DoEnchan", Me().ID, euid, kind).Mirror(std::move(done), [](IReadableBuffer& reply) {
        // Read in a statement of its own because the reply holds the string before the number, and
        // C++ does not fix the order in which arguments are evaluated.
        const std::string piece = reply.ReadStringOrEmpty();
        Rules().DoEnchant(Me(), piece, static_cast<EnchantAttrType>(reply.ReadInt()), true);
    });
}

void DoReforge(const std::string& euid, int slot, OnReply<> done) {
    Request(Module, "DoReforge", Me().ID, euid, slot).Mirror(std::move(done), [](IReadableBuffer& reply) {
        const std::string piece = reply.ReadStringOrEmpty();
        Rules().DoReforge(Me(), piece, reply.ReadInt());
    });
}

void EquipLevelUp(const std::string& euid, const std::string& upgradeID, OnReply<EquipPtr> done) {
    Request(Module, "EquipLevelUp", euid, upgradeID).Mirror(std::move(done), [=] {
        return Rules().UpgradeEquip(Me().Run(), euid, upgradeID);
    });
}

void EquipExchange(const std::string& euid, OnReply<EquipPtr> done) {
    const auto draw = [=](const std::string& drawnID, IReadableBuffer&) {
        const EquipPtr piece = Rules().ExchangeEquip(Me().Run(), euid);
        // Null tells that the client drew another piece than the server did.
        return piece->ID == drawnID ? piece : nullptr;
    };
    Request(Module, "EquipExchange", euid).WithReason().MirrorDraw(std::move(done), draw, &FirstPieceOfKind);
}

void Set(const std::string& euid, OnReply<> done) {
    Request(Module, "Set", euid).WithReason().Mirror(std::move(done), [=] { Rules().Set(Me().Run(), euid); });
}

void Unset(const std::string& euid, OnReply<> done) {
    Request(Module, "Unset", euid).WithReason().Mirror(std::move(done), [=] { Rules().Unset(Me().Run(), euid); });
}

void UnsetAndSet(int slot, const std::string& euid, OnReply<> done) {
    Request(Module, "UnsetAndSet", slot, euid).WithReason().Mirror(std::move(done), [=] {
        Rules().UnsetAndSet(Me().Run(), slot, euid);
        TaskMannager::Instance().Refresh(InteractType::UpGrage, TaskOBJName::equip);
    });
}

} // namespace Quorin::EquipRequests
