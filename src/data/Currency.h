/*
 * Pairs a resource type with a number and syncs both as integers, type first, in one routine for
 * reading and writing.
 */
#pragma once

#include "data/Enums.h"
#include "data/ITrialElem.h"
#include "framework/bytes/SerializableData.h"

namespace Quorin {

/// An amount of one resource.
class Currency final : public SerializableData, public ITrialElem {
public:
    Currency() = default;
    Currency(CurrencyType type, int num) : Type(type), Num(num) {}

    CurrencyType Type = CurrencyType::AbyssCoin;
    int Num = 0;

protected:
    void Sync() override {
        int type = static_cast<int>(Type);
        BeginSync();
        SyncInt(type);
        SyncInt(Num);
        EndSync();
        // Only reading changes the local copy, so `Type` is set back from it only then.
        if (!IsWrite()) Type = static_cast<CurrencyType>(type);
    }
};

} // namespace Quorin
