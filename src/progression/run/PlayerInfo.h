#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/factories/IBattleRun.h"
#include "battle/frames/TrialBattleEffect.h"
#include "battle/records/BattleResult.h"
#include "battle/records/BattleReward.h"
#include "battle/records/Equip.h"
#include "data/HeroInfo.h"
#include "data/Table.h"
#include "framework/random/SRandom.h"
#include "progression/run/TrialMap.h"

namespace Quorin {

struct DifficultyInfo;

using HeroInfoPtr = std::shared_ptr<HeroInfo>;
/// The ID of what stands in each slot; none for an empty one.
using SlotIDs = std::vector<std::optional<std::string>>;

/// The run in progress. The server and the client each hold a copy and apply the same rules to it, so every draw must
/// come from `SRandom` or from a card's seed.
class PlayerInfo final : public SerializableData, public IBattleRun {
public:
    static constexpr int HeroNum = 4;
    static constexpr int EquipSlotNum = 5;
    /// The black market's prices.
    static constexpr int BMTreasureCost = 20;
    static constexpr int BMHireCost = 4;

    // What kind of run it is

    bool GameCreated = false;
    bool TeamAdjusted = false;
    Quorin::GameMode GameMode = Quorin::GameMode::Fixed;
    /// Stays `Gallery` in a challenge and in the last battle.
    Quorin::Difficulty Difficulty = Quorin::Difficulty::Gallery;
    int SufferingLv = 0;
    int FixedModeIndex = 0;
    std::optional<std::string> CurFaction;
    /// The officer.
    std::optional<std::string> AwardCardID;
    /// The faction's effect is strengthened. Not stored: it follows from the officer.
    bool FactionEffecEnchant = false;
    /// Not stored.
    int SrandSeed = 0;
    std::optional<Quorin::SRandom> SRandom;
    std::shared_ptr<Quorin::TrialMap> TrialMap;

    /// `SRandom`, `TrialMap` and the difficulty's row, for callers that need them: each throws without.
    Quorin::SRandom& Random();
    Quorin::TrialMap& Map() const;
    const DifficultyInfo& DifficultyRow() const;

    std::string DifficultyID() const;
    bool IsFaction(FactionEnum faction) const { return CurFaction == EnumName(faction); }
    /// Null without a map, between routes and at the end.
    DestinyCardPtr CurrentCard() const;
    int CurrentTotalFloor() const { return TrialMap ? TrialMap->CurFinishedFloor() + 1 : 0; }
    bool GameCleared() const { return TrialMap && TrialMap->Finished(); }

    // Coins

    int AbyssCoin = 0;
    int GetAbyssCoinTotal = 0;
    int ConsumeNum = 0;
    int ConsumeMult = 1;
    float CurrencyMult = 1;
    bool CanGetAbyssCoin = true;
    int TavernCostMult = 1;
    /// Each is one more than the times it was done, and so the next price.
    int TavernTime = 1;
    int ExchangeTime = 1;
    int ReviveTime = 1;

    int TavernCost() const;
    int ExchangeCost() const;
    int ReviveCost() const;

    bool EnoughCurrency(CurrencyType type, int num, bool useConsumeMult = true) const;
    /// Does not check the purse.
    void ConsumeCurrency(CurrencyType type, int num, bool useConsumeMult = true);
    /// What a gain of `num` comes to, with the multiplier and the faction's bonus.
    int CalGetCurrency(CurrencyType type, int num, bool ussMult = true) const;
    /// Gains that much, and gives the amount.
    int GetCurrency(CurrencyType type, int num, bool ussMult = true);
    void GetCurrencyDirectly(CurrencyType type, int finalNum);
    void ClearCurrency(CurrencyType type);
    int CurrencyNum(CurrencyType type) const { return type == CurrencyType::AbyssCoin ? AbyssCoin : 0; }

    // What the run will bring home

    int Medal = 0;
    int Cipee = 0;
    int Hiralion = 0;
    float MedalMult = 1;
    float CipeeMult = 1;
    float HiralionMult = 1;
    /// It has been paid into the profile.
    bool Summary = false;

    /// Gains `num` times the resource's multiplier, and gives that amount.
    int GetRaiseRes(RaiseRes res, int num);

    // Heroes

    HeroInfos AllHeros;
    SlotIDs HeroIdInParty = SlotIDs(HeroNum);
    bool CanDead = true;
    bool CanRevive = true;
    /// Unless -1, the level at which heroes join.
    int SummonHeroLv = -1;
    /// On the client, until the notice has shown it: "Escape_" or "AncientCouncil_", and the hero. Not stored.
    std::optional<std::string> NewHero;

    HeroInfoPtr GetHeroInfoByID(const std::optional<std::string>& id) const;
    /// Throws when the run has no such hero.
    HeroInfoPtr RequiredHero(const std::string& id) const;
    HeroInfos GetHerosInParty() const override;
    /// The filled slots.
    int PartySize() const;
    HeroInfos AllAliveHeros() const;
    HeroInfos AllDeadHeros() const;
    int TotalRunePoints() const;

    /// A negative index appends.
    void AddHeroInfo(HeroInfoPtr hi, int index = -1);
    void RemoveHeroInfo(const HeroInfo& hi);
    void RemoveHeroInfo(const std::string& id);
    bool InTeam(const std::string& heroID, int n);
    bool OutTeam(int n);
    bool OutTeam(const HeroInfo& hi);
    bool HeroDead(const std::string& id);
    bool HeroDead(HeroInfo& hi);

    // Equipment. A piece is named by its `UID`.

    std::vector<EquipPtr> AllEquips;
    SlotIDs EquipId4Equipped = SlotIDs(EquipSlotNum);
    /// The number of the next new piece.
    int EquipIndex = 0;

    EquipPtr GetEquipByUID(const std::optional<std::string>& euid) const;
    EquipSlots Equipped() const;
    bool HasEquipped(const Equip& e) const;

    /// A negative index appends.
    void AddEquip(const EquipPtr& equip, int index = -1);
    void RemoveEquip(const std::string& euid);
    bool UnsetEquip(const std::string& ueid);
    /// Into the slot of its type; false when that is taken.
    bool SetEquip(const std::string& ueid);
    /// Replaces what stands there. Throws when the slot does not fit.
    void SetEquip(const std::string& ueid, int pos);
    /// False when the slot is empty.
    bool UnsetAndSetEquip(int n, const std::string& euid);
    void AddAndSetEquip(const EquipPtr& equip);

    /// Every hero, then every piece.
    std::vector<std::shared_ptr<ITrialElem>> TrialCards() const;
    void AddTrialElem(const std::shared_ptr<ITrialElem>& e);

    // Battles

    std::vector<std::shared_ptr<TrialBattleEffect>> TrialBattleEffects;
    bool TrialBattleEffectRaise = true;
    /// Whether the statues count.
    bool IdolEffect = true;
    /// Battle buff to the number of battles it has left.
    Table<int> ExtraBattleBuff_Limited;
    std::vector<std::string> ExtraBattleBuff_Unlimited;
    /// Until the player accepts it. A lost boss battle's stays.
    std::shared_ptr<Quorin::BattleResult> BattleResult;
    std::shared_ptr<Quorin::BattleReward> BattleReward;
    SavedHealth BossHpInfos;
    SavedHealth BossStatesHp;

    bool HasBattleEffect(const std::string& id) const;
    /// Throws for an unknown ID.
    TrialBattleEffect& AddBattleEffect(const std::string& id);
    /// From `Hard` up, each new route raises the effects and adds one.
    void LevelUpTrialBattleEffect();
    void AddExtraBattleBuff_Limited(const std::string& buffType, int times);
    void AddExtraBattleBuff_Unlimited(const std::string& buffType);
    void BattleBuffAfterBattle_Limited();
    void ExtraBattleBuffEffectOnBt_Limited(Battle& bt) const;
    void ExtraBattleBuffEffectOnBt_Unlimited(Battle& bt) const;

    RunTerms Terms() const override;
    EquipSlots EquippedPieces() const override { return Equipped(); }
    SavedHealth& SavedBossHp() override { return BossHpInfos; }
    SavedHealth& SavedBossStatesHp() override { return BossStatesHp; }
    void OnPreparingBattle(BattlePVE& bt) override;

    // Part of the save format, but read by no rule

    int FreeEnchantTime = 0;
    std::vector<std::string> TrialCardClassesLeft;
    int TotalTrialCardClasses = 0;
    int CurrentTrialCardClasses = 0;
    bool CanWounded = true;
    bool LuckyEnchant = false;
    int BossKilled = 0;
    std::optional<Table<std::vector<std::string>>> ReadyToUnlock;
    int StartFloor = 1;

    void SetStartFloor(int f) { StartFloor = f; }

protected:
    void Sync() override;

private:
    void SyncEquips();
    void SyncBattleEffects();
    /// Puts back what follows from the stored fields.
    void AfterReading();
};

} // namespace Quorin
