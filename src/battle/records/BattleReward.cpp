/*
 * Carries the reward's fields to or from the save in one fixed order, which is the layout of the
 * record.
 */
#include "battle/records/BattleReward.h"

#include "battle/records/Equip.h"
#include "data/HeroInfo.h"

namespace Quorin {

void BattleReward::Sync() {
    BeginSync();
    SyncString(BattleType);
    SyncInt(Floor);
    SyncObj(HeroInfo);
    SyncListString(RewardCards);
    SyncListObj(BattleCurrency);
    SyncListObj(ChestCardCurrency);
    SyncString(SelectType);
    if (IsWrite()) {
        // A piece's own record cannot say that there is none, so a flag goes before it.
        W().Write(Equip != nullptr);
        if (Equip) Equip->Serialize(W());
    } else {
        Equip = R().ReadBool() ? Quorin::Equip::Deserialize(R()) : nullptr;
    }
    EndSync();
}

} // namespace Quorin
