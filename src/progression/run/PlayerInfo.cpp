/*
 * Guards access to the parts a run may lack and defines how the run is stored. One routine walks
 * the fields in a fixed order for both writing and reading, so moving, adding or dropping a field
 * changes the format. Equipment and battle effects are written as a count followed by the entries.
 * After a read, a last step checks the heroes and derives what is not stored.
 */
#include "progression/run/PlayerInfo.h"

#include "data/ConfigManager.h"
#include "framework/FC.h"
#include "progression/officers/OfficerID.h"

namespace Quorin {

SRandom& PlayerInfo::Random() {
    FC::Assert(SRandom.has_value(), "the run has no generator");
    return *SRandom;
}

TrialMap& PlayerInfo::Map() const {
    FC::Assert(TrialMap != nullptr, "the run has no map");
    return *TrialMap;
}

std::string PlayerInfo::DifficultyID() const {
    return DifficultyInfo::KeyOf(Difficulty, SufferingLv);
}

const DifficultyInfo& PlayerInfo::DifficultyRow() const {
    const DifficultyInfo* row = ConfigManager::Instance().GetDifficultyInfo(DifficultyID());
    FC::Assert(row != nullptr, [&] { return "Config/difficultyInfo has no row " + DifficultyID(); });
    return *row;
}

DestinyCardPtr PlayerInfo::CurrentCard() const {
    return TrialMap ? TrialMap->CurrentDestinyCard() : nullptr;
}

void PlayerInfo::Sync() {
    // Stored as plain ints, which, unlike `SyncEnum`, stop at the end of the frame.
    const auto syncAsInt = [this]<class Enum>(Enum& field) {
        // With no data left, the field keeps the value it already had.
        if (!IsEnd()) SyncEnum(field);
    };

    BeginSync();
    SyncBool(GameCreated);
    SyncBool(TeamAdjusted);
    syncAsInt(GameMode);
    syncAsInt(Difficulty);
    SyncInt(SufferingLv);
    SyncString(CurFaction);
    SyncObj(SRandom);
    SyncArrayString(EquipId4Equipped);
    SyncInt(AbyssCoin);
    SyncInt(ConsumeMult);
    SyncInt(ConsumeNum);
    SyncFloat(CurrencyMult);
    SyncBool(CanGetAbyssCoin);
    SyncInt(TavernTime);
    SyncInt(TavernCostMult);
    SyncInt(ExchangeTime);
    SyncInt(FreeEnchantTime);
    SyncInt(Medal);
    SyncFloat(MedalMult);
    SyncInt(Cipee);
    SyncFloat(CipeeMult);
    SyncInt(Hiralion);
    SyncFloat(HiralionMult);
    SyncBool(Summary);
    SyncListString(TrialCardClassesLeft);
    SyncInt(TotalTrialCardClasses);
    SyncInt(CurrentTrialCardClasses);
    // Comes before the equipment, because `AddEquip` hands this number to each piece it reads and
    // may raise it.
    SyncInt(EquipIndex);
    SyncBool(CanWounded);
    SyncBool(CanDead);
    SyncBool(CanRevive);
    SyncBool(LuckyEnchant);
    SyncBool(IdolEffect);
    SyncBool(TrialBattleEffectRaise);
    SyncInt(SummonHeroLv);
    SyncInt(ReviveTime);
    SyncInt(BossKilled);
    SyncString(AwardCardID);
    SyncObj(BattleReward);
    SyncDictSLS(ReadyToUnlock);
    SyncInt(FixedModeIndex);
    SyncEquips();
    SyncArrayString(HeroIdInParty);
    SyncListObj(AllHeros);
    SyncObj(TrialMap);
    SyncObj(BattleResult);
    SyncDictSI(BossHpInfos);
    SyncDictSI(BossStatesHp);
    SyncInt(GetAbyssCoinTotal);
    SyncInt(StartFloor);
    SyncBattleEffects();
    SyncDictSI(ExtraBattleBuff_Limited);
    SyncListString(ExtraBattleBuff_Unlimited);
    EndSync();
    if (!IsWrite()) AfterReading();
}

void PlayerInfo::SyncEquips() {
    if (IsWrite()) {
        W().WriteCount(AllEquips.size());
        for (const EquipPtr& equip : AllEquips) equip->Serialize(W());
        return;
    }
    // `AddEquip` appends, so without this a read into a used object would keep its old pieces too.
    AllEquips.clear();
    for (int left = R().ReadInt(); left > 0; --left) AddEquip(Equip::Deserialize(R()));
}

// Only the ID and level are stored. Reading has the factory build each effect anew, and an unknown
// ID throws.
void PlayerInfo::SyncBattleEffects() {
    if (IsWrite()) {
        W().WriteCount(TrialBattleEffects.size());
        for (const auto& effect : TrialBattleEffects) {
            W().Write(effect->ID);
            W().Write(effect->Lv);
        }
        return;
    }
    TrialBattleEffects.clear();
    for (int left = R().ReadInt(); left > 0; --left) {
        TrialBattleEffect& effect = AddBattleEffect(R().ReadStringOrEmpty());
        // Replaces the level the new effect was created with.
        effect.Lv = R().ReadInt();
    }
}

// Must run after the last field is read, since it needs the officer, the mode, the heroes and the
// equipment.
void PlayerInfo::AfterReading() {
    // Lookups by ID dereference each entry, so a null hero would break them later.
    FC::Assert(!FC::Contains(AllHeros, nullptr), "the stored run has a hero without a record");
    // The officer alone is not enough: while `TeamAdjusted` is false, a Diplomatist leaves the
    // effect unstrengthened.
    FactionEffecEnchant = TeamAdjusted && AwardCardID == OfficerID::Diplomatist;
    if (GameMode == GameMode::Fixed) {
        for (const EquipPtr& equip : AllEquips) equip->RestorePresetEnchantments();
    }
}

} // namespace Quorin
