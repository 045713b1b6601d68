/*
 * Declares the handlers for equipment requests, which are reached by op name through the table
 * that RegMsg fills.
 */
#pragma once

#include "progression/server/ProfileModule.h"

namespace Quorin {

class EquipManager;

/// The module "Equip": the equipment of a run.
class EquipManagerSrv final : public ProfileModule {
public:
    using ProfileModule::ProfileModule;

private:
    // A handler that is not registered here cannot be reached by a request, as those below are
    // private.
    void RegMsg() override;

    void DoEnchan(IReadableBuffer& data, IWriteableBuffer& reply);
    void DoReforge(IReadableBuffer& data, IWriteableBuffer& reply);
    void EquipLevelUp(IReadableBuffer& data, IWriteableBuffer& reply);
    void EquipExchange(IReadableBuffer& data, IWriteableBuffer& reply);
    void Unset(IReadableBuffer& data, IWriteableBuffer& reply);
    void Set(IReadableBuffer& data, IWriteableBuffer& reply);
    void UnsetAndSet(IReadableBuffer& data, IWriteableBuffer& reply);

    EquipManager& EquipMgr() const;
};

} // namespace Quorin
