/*
 * Turns records into bytes, and for comparison blanks the one-sided fields in the live profile,
 * writes it, then puts them back.
 */
#include "progression/profile/ProfileBytes.h"

#include <utility>

#include "framework/bytes/WriteBuffer.h"
#include "progression/run/PlayerInfo.h"

namespace Quorin {

Bytes BytesOf(const ISerializable& record) {
    WriteBuffer writer;
    record.Serialize(writer);
    return writer.Data();
}

Bytes SharedBytesOf(Player& p) {
    const int seed = p.HardCoreInfo ? std::exchange(p.HardCoreInfo->randomSeed, 0) : 0;
    // The boss's forms are left out only while its card is selected and `BossHpInfos` is unset;
    // otherwise they are compared.
    const bool bossIsOpen = p.Info && p.Info->CurrentCard() && p.Info->CurrentCard()->Selected && !p.Info->BossHpInfos;
    SavedHealth forms = bossIsOpen ? std::exchange(p.Info->BossStatesHp, std::nullopt) : std::nullopt;
    Bytes bytes = BytesOf(p);
    if (p.HardCoreInfo) p.HardCoreInfo->randomSeed = seed;
    if (bossIsOpen) p.Info->BossStatesHp = std::move(forms);
    return bytes;
}

} // namespace Quorin
