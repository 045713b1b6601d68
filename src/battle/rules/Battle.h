#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/rules/BattleHooks.h"
#include "battle/rules/BattleObserver.h"
#include "battle/rules/Belongings.h"
#include "data/Enums.h"
#include "framework/CachedCast.h"
#include "framework/random/SRandom.h"

namespace Quorin {

/// The rules of one battle. It never acts by itself: an operation runs to its end within the call, raising hooks on
/// the way, and the same seed and operations always give the same battle. `BattlePVE` adds cards, energy and casting.
///
/// What it makes, it keeps to its end (`Make`). Its belongings are a base ahead of its hooks, so that they are freed
/// after the hooks: by then every handler list of the battle is gone, and what they subscribed has nothing to leave.
class Battle : private Belongings, public BattleHooks {
public:
    Battle(std::unique_ptr<BattleMap> map, int randomSeed);
    Battle(const Battle&) = delete;
    Battle& operator=(const Battle&) = delete;
    virtual ~Battle();

    Quorin::GameMode GameMode = Quorin::GameMode::Faction;
    Quorin::Difficulty Difficulty = Quorin::Difficulty::Easy;
    int Suffering = 0;
    /// The key of the battle table's entry, and the kind of battle that it describes ("Boss", "Escape"...).
    std::string BattleType;
    std::string BtType;
    /// The player's choice; no rule reads it.
    bool AutoSortCard = false;

    /// The only source of chance in the rules.
    SRandom SRand;
    BattleCardFactory* BCF = nullptr;
    BattleObserver* Observer = &BattleObserver::None();

    bool Finished = false;
    /// The first round is 1.
    int RoundNum = 0;
    /// Whether the battle is lost after round `MaxRound`.
    bool RoundLimit = true;
    int MaxRound = 0;
    int CurrentTeam = 0;
    int ActionTeam = 0;
    /// What the next unit placed gets.
    int AddIndex = 0;

    /// The party by slot; an empty slot is null, and a fallen hero stays.
    std::array<Hero*, 4> Heros{};
    /// The player's hand.
    std::vector<BattleCard*> AvailableCards;
    /// The buffs without an owner, in the order they were attached.
    std::vector<Buff*> GroundBuffs;
    /// Every piece that was applied, and whether it still is.
    OrderedMap<EquipPtr, bool> Equips;

    BattleMap& Map() const { return *map; }
    /// Gives back the map held so far.
    std::unique_ptr<BattleMap> SetMap(std::unique_ptr<BattleMap> newMap);

    // Ownership. Whatever is made for a battle lives as long as the battle does.

    using Belongings::Adopt;
    using Belongings::Make;
    using Belongings::MakeIn;

    // The kind of battle

    virtual BattlePVE& PVE() = 0;
    virtual bool IsBossBattle() const { return false; }
    virtual bool IsEscapeBattle() const { return false; }
    virtual bool AllPrepared() const = 0;
    virtual WinInfo CheckFinishCondition() = 0;

    // Turns

    /// Sets the order of turns (team 0, then `players`) and attaches the rules that every battle has.
    virtual Battle& Build(std::vector<int> players);
    /// The team has finished deploying; once all have, the first round starts.
    void PlayerPrepared(int team);
    void PlayerCanceled(int team);
    void StartNextRound(int team);
    /// Ends the team's turn. The turns that follow run within this call, up to the start of the player's next.
    void ActionDone(int team);
    virtual void Move2NextPlayer(int lastPlayer);
    void SetWarriorActionDoneState(Warrior* warrior, bool done);
    bool CheckFinished();
    void KillAll(int team);
    void Restart() { OnBattleRestart(); }
    void TimeBackEnd() { OnTimeBackEnd(); }
    void ResetWarriorAI(Warrior* warrior);
    /// The team's AIs, in the order their units were placed.
    std::vector<WarriorAI*> AIs(int team) const;

    // Buffs

    /// Makes a skill or buff from its ID, with its numbers from the skill table. Throws unless it is a `T`.
    template <class T = Buff>
    T* Create(std::string_view id, Warrior* owner) {
        // Buffs are made at nearly every blow, and the library's cast compares class names along the way.
        T* created = CachedCast<T>(CreateSkill(id, owner));
        if (!created) ThrowWrongClass(id);
        return created;
    }
    /// `Create` and `AddBuff` in one. Gives the new buff, which a held one may have absorbed.
    Buff* GiveBuff(std::string_view id, Warrior* owner, Warrior* by = nullptr);
    /// `addSkill` is for what a unit is born with: the stage is not told, and the unit need not have health yet.
    virtual void AddBuff(Buff* buff, Warrior* by = nullptr, bool addSkill = false);
    /// `walk` as for `SimPrepareAddBuffIfResisted`.
    SimAddBuffResult SimulateAddBuff(Buff* buff, Warrior* by = nullptr, WalkGauges* walk = nullptr);
    virtual void RemoveBuff(Buff* buff, std::string_view reason = {});
    virtual void RemoveBuffByID(Warrior* target, std::string_view id);

    /// Makes a channelled spell, which the caller may adjust and then starts with `AddChannelingSkill`.
    Channeling* CreatChannelingSkill(std::string_view id, Warrior* owner, Skill* relyOn);
    void AddChannelingSkill(Channeling* channeling);
    bool TryBreakChanneling(Channeling* channeling);
    void ChannelingBreakTime(Channeling* channeling) { OnChannelingBreakTime(channeling); }

    // Health, shield and attributes

    /// A `finalDhp` is not scaled. `reason` reaches the death hooks.
    void AddHP(Warrior* warrior, int dhp, Warrior* by = nullptr, bool finalDhp = false, std::string_view reason = {});
    int SimulateAddHP(Warrior* warrior, int dhp, Warrior* by = nullptr, bool finalDhp = false);
    /// As `SimulateAddHP`, for the forecast `walk` that follows the change: nothing when it is refused, and `delayed`
    /// receives what the rules that answer it queue.
    std::optional<int> SimulateAddHP(Warrior* warrior, int dhp, Actions& delayed, WalkGauges* walk);
    /// No effect can alter or refuse it. Does nothing to the dead.
    void ForceAddHP(Warrior* warrior, int dhp);
    void WarriorDie(Warrior* warrior, Warrior* by, std::string_view reason);
    void Force2Die(Warrior* warrior, Warrior* by = nullptr, std::string_view reason = {});
    void PartsDieOnBossDead(BossNpc* boss);
    void EnochRebirth(Warrior* warrior) { OnEnochRebirth(warrior); }

    void AddES(Warrior* warrior, int des, Warrior* by = nullptr);
    void ForceAddES(Warrior* warrior, int des);
    void ResetES(int team);
    void AddATK(Warrior* warrior, int atk);
    /// `scale` changes the percentage, the last argument the base value.
    void AddARM(Warrior* warrior, int scale, int arm);
    void AddRES(Warrior* warrior, int scale, int res);
    void Transform(Warrior* warrior, const std::string& state);

    bool LowLife(Warrior* warrior);
    void Ready2Move(Warrior* warrior, bool& canMove);
    void Ready2Attack(Warrior* warrior, bool& canAttack);
    void Ready2FireSkill(Warrior* warrior, bool& canFireSkill);

    // Moving, placing and removing

    /// Walks the unit's `MovingPath`, whose cells are not checked. Gives how many cells it walked, the first ones of
    /// the path: none if the unit may not move, and no count at all if the path is longer than its move range.
    std::optional<int> MoveOnPath(Warrior* warrior, bool forceMove = false);
    /// Walks, and ends the unit's action.
    void CompleteMoveOnPath(Warrior* warrior, bool forceMove = false);
    /// Raises no hooks.
    void MoveWarroirs(Warrior* warrior, int tx, int ty);
    void MoveWarriorsDirectly(Warrior* warrior, int tx, int ty);
    /// A pull: the puller has chosen the cell.
    void PondoMove(Warrior* warrior, int tx, int ty);
    void ExchangeWarroirsPosition(int fx, int fy, int tx, int ty);
    void AddWarriorAt(int x, int y, Warrior* warrior);
    void AddObjAt(int x, int y, BattleMapObj* obj);
    void RemoveWarrior(Warrior* warrior, std::string_view reason = {});
    void RemoveMapItem(ItemOnMap* item);
    void MoveMapItem(ItemOnMap* item, int tx, int ty);

    // Cards. Neither puts them into the hand.

    /// Without a type, each card's is drawn.
    std::vector<BattleCard*> GenRandomCards(int num, std::optional<std::string_view> type = std::nullopt);
    void AddRandomCards(int num, std::optional<std::string_view> type, std::vector<BattleCard*>& cards);
    /// Adds the round's random cards to `cards`.
    void GenRandomCardsPerRound(int team, std::vector<BattleCard*>& cards);

    // Equipment. Pieces apply from the last to the first.

    void SetEquips(const EquipSlots& equips, int team);
    void SetEquipInBattle(const EquipPtr& equip, int team);
    void UnsetEquipInBattle(const EquipPtr& equip, int team);
    /// For a hero who enters later: the stats alone, since the effects already serve the whole team.
    void SetEquipsAttrToHero(const EquipSlots& equips, Hero* hero);
    void SetEquipAttrToHeroInBattle(const EquipPtr& equip, Hero* hero);
    void AddHeroAttrsByEquip(HeroAttrs attrs, int team);
    void AddHeroAttrsByEquip(HeroAttrs attrs, Hero* hero);

    // Attacks

    /// Every strike, normal or by a skill. An invalid one ends silently. If additional targets are given and none of
    /// them lives, nothing happens even to the main target. It does not end the attacker's action.
    void Attack(Warrior* attacker, Warrior* target, int attackX, int attackY, Skill* skill = nullptr,
                std::optional<std::span<const TargetInfo>> additionalTargets = std::nullopt, const FlagSet& flags = {},
                const FlagSet& flagsOnTargets = {});
    /// An attack with no main target and no cell.
    void AttackAll(Warrior* attacker, std::span<const TargetInfo> targets, Skill* skill, const FlagSet& flags = {},
                   const FlagSet& flagsOnTargets = {});
    void FinishAttack(Warrior* attacker) { SetWarriorActionDoneState(attacker, true); }

    /// Adds a flag unless an effect refuses it.
    void AddFlag(AttackerWrap& atker, TargetWrap* target, bool toAttacker, Flag flag);
    void FlagAttacker(AttackerWrap& atker, Flag flag) { AddFlag(atker, nullptr, true, flag); }
    void FlagTarget(AttackerWrap& atker, TargetWrap& target, Flag flag) { AddFlag(atker, &target, false, flag); }

    /// Whether the main target cannot strike back.
    bool CheckAssaultAttack(const AttackerWrap& atker, const TargetWrap* target, const Skill* skill) const;
    int CounterAttackMulti(Warrior* attacker, Warrior* target, const CounterAttack* skill);
    void Knockback(Warrior* warrior, Warrior* by, Skill* skill);
    bool IfCanKnockBack(Warrior* warrior);

    /// Reports the main target's true damage without applying it. It raises the real aiming hooks, which fire armed
    /// strikes and wake sleepers, so it must not be used on a battle that is being played.
    void SimulateAttackingDamage(Warrior* attacker, Warrior* target, std::span<Warrior* const> additionalTargets,
                                 Skill* skill, const std::function<void(int)>& onDamage, const FlagSet& flags = {});

    // Damage

    /// Each fills `target.Damages`: for a strike, for a fixed amount, and from the basic damage on.
    void CalculateDamage(AttackerWrap& atker, TargetWrap& target, Skill* skill);
    void CalculateDamage(AttackerWrap& atker, TargetWrap& target, Damage type, int basicDamage);
    void CalculateDamageWithBasicAttacks(AttackerWrap& atker, TargetWrap& target, DamageMap basic, Skill* skill);
    /// Splits true damage between the target's simulated shield and its health. Hooks may change `damage`.
    HitChange CalculateDhpAndDes(Warrior* attacker, Warrior* target, DamageMap& damage, bool resetSimulateData,
                                 bool isAttack);
    /// The same against a shield of `whole` of which `left` is still to wear down, for a forecast that keeps its own.
    HitChange SplitDamage(Warrior* attacker, Warrior* target, DamageMap& damage, bool isAttack, int& left, int whole);

    /// A fixed amount, with both sides' modifiers but no attack hooks, range or counter-attack.
    void DirectDamage(Warrior* attacker, Warrior* target, std::span<Warrior* const> additionalTargets, Damage type,
                      int basicDamage);
    /// Only the receiver's modifiers and defences count, and it cannot be reflected in turn.
    void ReflectDamage(Warrior* from, Warrior* target, Damage type, int amount);
    /// One tick of the status on its owner.
    void DotDamageByDebuff(DotDamageDebuff* buff);

protected:
    virtual void PlayerPreparedImpl(int team) = 0;

private:
    struct RegisteredAI {
        int Team;
        Warrior* Unit;
        bool operator==(const RegisteredAI&) const = default;
    };

    void BattleStatusTransfer(std::vector<int> teams);
    void OnAfterPlayerPrepared();
    void RefillPlayerSeq();
    void RunAIs(int team, std::function<void()> WarriorAI::*action);
    void ListAIs(int team, std::vector<WarriorAI*>& found) const;
    BattleOutcome Outcome(WinInfo result) const;

    Skill* CreateSkill(std::string_view id, Warrior* owner);
    [[noreturn]] static void ThrowWrongClass(std::string_view id);

    void RemoveDead(Warrior* warrior, Warrior* by, std::string_view reason);

    bool TakeAim(AttackerWrap& atker, TargetWrap* main, TargetList& additional, Skill* skill);

    std::unique_ptr<BattleMap> map;
    std::vector<RegisteredAI> ais;
    /// The units whose death steps are running. A hook of a death that hurts or kills the unit again, as an explosion
    /// that the boss answers, must not start that death afresh, or the two would feed each other for ever.
    std::vector<const Warrior*> dying;
    /// The teams after team 0, and those still to act in this round, the current one first.
    std::vector<int> players;
    std::vector<int> playerSeq;
    int lastAttackID = 0;
    /// The ground buffs that let a team answer from any distance. Every blow asks, and most battles have none.
    int rangeFreeCounters = 0;
};

} // namespace Quorin
