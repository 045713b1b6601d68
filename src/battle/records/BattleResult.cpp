#include "battle/records/BattleResult.h"

namespace Quorin {

void BattleResult::Sync() {
    BeginSync();
    SyncString(BtType);
    SyncEnum(Win);
    SyncHeroStates();
    SyncDictSI(BossHpInfos);
    SyncDictSI(BossStatesHp);
    SyncInt(AbyssCoin);
    SyncInt(Medal);
    SyncInt(Cipee);
    SyncInt(Hiralion);
    EndSync();
}

// Unlike the other tables it has no presence flag, and reading adds to what is there.
void BattleResult::SyncHeroStates() {
    if (IsWrite()) {
        W().WriteCount(HeroStates.Count());
        for (const auto& [hero, state] : HeroStates) {
            W().Write(hero);
            W().Write(static_cast<int>(state));
        }
        return;
    }
    for (int left = R().ReadInt(); left > 0; --left) {
        std::string hero = R().ReadStringOrEmpty();
        const auto state = static_cast<HeroHealtyState>(R().ReadInt());
        HeroStates.Set(std::move(hero), state);
    }
}

} // namespace Quorin
