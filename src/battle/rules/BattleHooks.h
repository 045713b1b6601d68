#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "battle/Forward.h"
#include "battle/damage/Wraps.h"
#include "battle/rules/HeroAttrs.h"
#include "battle/rules/WinInfo.h"
#include "framework/Event.h"
#include "framework/OrderedMap.h"

namespace Quorin {

/// Why a unit or buff was removed; most removals give no reason.
namespace Reason {
inline constexpr std::string_view Dead = "dead";
inline constexpr std::string_view Escaped = "escaped";
} // namespace Reason

struct BattleOutcome {
    std::string BattleType;
    WinInfo Result = WinInfo::NotEnd;
    /// By party slot, rounded up.
    std::array<int, 4> HeroHPPercent{};
    /// What is left of the boss and its parts, and of its forms, when the party fell to it; otherwise empty.
    OrderedMap<std::string, int> BossHp;
    OrderedMap<std::string, int> BossStatesHp;
};

/// A flag that any handler can set and none can clear.
class Latch {
public:
    void Set(bool on = true) { isSet = isSet || on; }
    bool IsSet() const { return isSet; }

private:
    bool isSet = false;
};

/// Raises a hook whose last argument is a permission, granted unless a handler clears it.
template <class Hook, class... Args>
bool Allows(const Hook& hook, Args&&... args) {
    bool allowed = true;
    hook(args..., allowed);
    return allowed;
}

inline void RunAll(const Actions& actions) {
    for (const auto& action : actions) action();
}

using DeathAction = std::function<void(Warrior* unit, Warrior* by, std::string_view reason)>;

/// The hooks through which effects, tasks and the stage take part in a battle, each group in the order of firing.
///
/// Prepare hooks may refuse, Before hooks may adjust, On hooks tell the stage, After hooks react. A Sim twin asks the
/// same question for a preview or the AI, and must change nothing. A value comes by reference where handlers may
/// change it; where it comes both ways, the plain one is the value before any handler ran.
struct BattleHooks {
    enum class SimAddBuffResult { Immuned, Resisted, Add };

    // Turns

    using TeamEvent = Event<int /*team*/>;
    TeamEvent BeforePlayerPrepared, OnPlayerPrepared, AfterPlayerPrepared;
    TeamEvent BeforePlayerCanceled, OnPlayerCanceled, AfterPlayerCanceled;

    /// Shields are reset first thing in `BeforeStartNextRound1`; cards are dealt in `StartNextRoundGenCard`.
    TeamEvent BeforeStartNextRound1, StartNextRoundGenCard, BeforeStartNextRound2, OnNextRoundStarted,
        BeforeStartNextRound3, BeforeStartNextRoundChanneling;
    /// After the team's AI. The automatic players end their turns here, so later handlers run only once the turn is
    /// the player's again.
    TeamEvent AfterStartNextRound;

    TeamEvent PreActionDone, BeforeActionDone;
    Event<int /*team*/, const std::vector<BattleCard*>& /*hand*/> OnActionDone;
    TeamEvent ResetActionDone, AfterActionDone;

    Event<Warrior*, bool& /*done*/> PreWarriorActionDoneState;
    Event<Warrior*, bool /*done*/> OnSetWarriorActionDoneState, AfterSetWarriorActionDoneState,
        AfterSetWarriorActionDoneState_WhetherDie;

    Event<> BeforeBattleEnd;
    /// The receiver calls `done` when it has shown the result, which raises `BattleEnded`.
    Event<const BattleOutcome&, const std::function<void()>& /*done*/> OnBattleResult;
    Event<WinInfo> BattleEnded;
    Event<> OnBattleRestart, OnTimeBackEnd;

    // Buffs

    Event<Buff*, Warrior* /*by*/> BeforePrepareAddBuff;
    Event<Buff*, Warrior* /*owner*/, bool& /*cancel*/> PrepareAddBuffIfImmuned, PrepareAddBuffIfResisted,
        SimPrepareAddBuffIfImmuned;
    /// `walk` is the forecast of a walk that the preview belongs to, whose later statuses find what this one spends;
    /// without one, a preview spends nothing.
    Event<Buff*, Warrior* /*owner*/, bool& /*cancel*/, WalkGauges* /*walk*/> SimPrepareAddBuffIfResisted;
    Event<Buff*&, Warrior* /*by*/> ReadyAddBuff;
    Event<Buff*, Warrior* /*by*/> BeforeAddBuff, BeforeBuffAttached;
    /// From here on the buff is the one in place: after stacking, the one that the owner already held.
    Event<Buff*, Warrior* /*owner*/> OnBuffAttached;
    Event<Buff*, Warrior* /*by*/> AfterBuffAttached, AfterAddBuff;
    Event<Buff*, Warrior* /*owner*/, std::string_view /*reason*/> BeforeBuffRemoved, OnBuffRemoved, AfterBuffRemoved;

    Event<Channeling*, Warrior* /*owner*/> BeforeAddChannelingBuff;
    Event<Channeling*, bool& /*canBreak*/> PrepareBreakChanneling;
    Event<Channeling*> OnChannelingBreakTime;

    // Health and death

    using HPVeto = Event<Warrior*, int /*dhp*/, bool& /*cancel*/, Actions& /*delayed*/>;
    /// The steps that decide the amount of a change of health. The Sim twins of those whose rules decide on a gauge or
    /// on health carry, as `SimPrepareAddBuffIfResisted` does, the forecast of the walk that the preview belongs to,
    /// whose gauges they read; without one, the battle's.
    HPVeto PrepareAddHPIfTransform, SimPrepareAddHPIfTransform;
    Event<Warrior*, int /*dhp*/, int& /*newDhp*/, Actions& /*delayed*/> PrepareAddHPBasic;
    Event<Warrior*, int /*dhp*/, int& /*newDhp*/, Actions& /*delayed*/, WalkGauges* /*walk*/> SimPrepareAddHPBasic;
    Event<Warrior*, int /*dhp*/, Percents&, Actions& /*delayed*/> PrepareAddHPMulti, SimPrepareAddHPMulti;
    Event<Warrior*, int /*dhp*/, int& /*newDhp*/> FixAddHPNum, SimFixAddHPNum;
    /// Healing only. The percents are summed, and count only if `untreatable` is set.
    Event<Warrior*, Percents&, bool& /*untreatable*/> IfUntreatable, SimIfUntreatable;
    HPVeto PrepareAddHPFinal;
    Event<Warrior*, int /*dhp*/, bool& /*cancel*/, Actions& /*delayed*/, WalkGauges* /*walk*/> SimPrepareAddHPFinal;

    /// These carry the amount asked for, not what was left of it after clamping.
    Event<Warrior*, int /*dhp*/, Warrior* /*by*/> BeforeAddHP, AfterAddHP;
    Event<Warrior*, int /*excess*/> AfterHPOverflow;
    Event<Warrior*, int /*dhp*/, bool /*isDead*/> OnAddHP;

    /// May replace or clear what happens to a unit that `AddHP` has brought to 0.
    Event<Warrior*, Warrior* /*by*/, std::string_view /*reason*/, DeathAction&> BeforeDied;
    Event<Warrior*, Warrior* /*by*/> BeforeWarriorDying, OnWarriorDying;
    /// The unit is still on the map.
    Event<Warrior*, Warrior* /*by*/, std::string_view /*reason*/> AfterWarriorDead;
    Event<Warrior*> OnEnochRebirth;

    // Shield and attributes

    Event<Warrior*, int /*des*/, int& /*newDes*/> BeforeAddES;
    Event<Warrior*, int /*des*/> OnAddES, AfterAddES;
    Event<Warrior*, bool& /*reset*/> PrepareResetES;
    /// Handlers add to the percentage of the shield that is kept.
    Event<Warrior*, int& /*kept*/> BeforeResetES;
    Event<> OnResetES, AfterResetES;

    Event<Warrior*, int /*atk*/, int& /*newAtk*/> BeforeAddATK;
    Event<Warrior*, int /*atk*/> OnAddATK, AfterAddATK;
    Event<Warrior*, bool& /*allowed*/> BeforeAddARM, BeforeAddRES;
    Event<Warrior*, int /*oldTotal*/, int /*newTotal*/> OnAddARM, AfterAddARM, OnAddRES, AfterAddRES;

    Event<Warrior*, bool& /*lowLife*/> BeforeLowLife;
    Event<Warrior*, bool& /*can*/> BeforeReady2Move, BeforeReady2Attack, BeforeReady2FireSkill;
    Event<Warrior*, std::string_view /*state*/> BeforeTransfrom, OnTransfrom, AfterTransfrom;

    // Moving, placing and removing

    Event<Warrior*, bool /*forced*/> BeforeMoveOnPath;
    Event<Warrior*, int /*x*/, int /*y*/, Latch& /*stop*/> AfterWarriorPositionChanged;
    Event<Warrior*, int /*fx*/, int /*fy*/, const Path&, bool /*forced*/> OnWarriorMovingOnPath, AfterMoveOnPath;

    using MoveEvent = Event<Warrior*, int /*fx*/, int /*fy*/, int /*tx*/, int /*ty*/>;
    MoveEvent OnMoveWarriorsDirectly, AfterMoveWarriorsDirectly, OnBeforePondoMove, OnAfterPondoMove;
    /// After either kind of move without a path.
    MoveEvent AfterMoveWarriors;

    using CellsEvent = Event<int /*fx*/, int /*fy*/, int /*tx*/, int /*ty*/>;
    Event<> OnPreparingOpsRecover;
    CellsEvent BeforeExchangeWarroirsPosition, OnWarriorPositionExchanged, AfterExchangeWarroirsPosition;

    Event<int /*x*/, int /*y*/, Warrior*> BeforeAddWarrior, OnAddWarrior, AfterAddWarrior;
    Event<int /*x*/, int /*y*/, BattleMapObj*> BeforeAddObj, OnAddObj, AfterAddObj;
    /// The queued actions run after the removal and before the finish check.
    Event<Warrior*, std::string_view /*reason*/, Actions& /*delayed*/> BeforeWarriorRemoved;
    Event<Warrior*, std::string_view /*reason*/> OnWarriorRemoved, AfterWarriorRemoved;
    Event<ItemOnMap*> BeforeMapItemRemoved, OnMapItemRemoved, AfterMapItemRemoved;
    CellsEvent BeforeMapItemMoved, OnMapItemMoved, AfterMapItemMoved;

    // Cards

    Event<int /*team*/, int& /*num*/> BeforeGenRandomCardsPerRound;
    /// The index into `BattleCard::CardTypes`.
    Event<int& /*typeIndex*/> BeforeGenRandomCards;

    // Equipment

    Event<const EquipPtr&, int /*team*/, bool& /*apply*/> PrepareSetEquip;
    Event<HeroAttrs&, int /*team*/> PrepareAddHeroAttrsByEquip;
    Event<const EquipSlots&, int /*team*/> AfterSetEquips;
    Event<const EquipSlots&, Hero*> AfterSetEquipsToHero;

    // Attacks. The main target is null in an area attack, the skill in a normal attack.

    using AimEvent = Event<AttackerWrap&, TargetWrap* /*main*/, TargetList& /*additional*/, Skill*>;
    using AttackEvent = Event<AttackerWrap&, TargetWrap* /*main*/, TargetSpan /*additional*/, Skill*>;
    using AttackEffectEvent =
        Event<AttackerWrap&, TargetWrap* /*main*/, TargetSpan /*additional*/, Skill*, bool /*isAssault*/>;

    Event<AttackerWrap&, TargetWrap*, Flag, bool& /*canAdd*/> BeforeAddFlagCheck;
    AimEvent PrepareAttack;
    /// Setting `trigger` says that a pattern skill has taken the attack's place.
    Event<AttackerWrap&, TargetWrap* /*main*/, TargetList&, Skill*, bool& /*trigger*/> TriggerPatternSkill;
    /// After the range check.
    AimEvent BeforeAttack, BeforeAttackTargetEnsure;
    AttackEvent AfterAttackTargetEnsure;
    Event<AttackerWrap&, TargetWrap* /*main*/> AttackAddMultiOrFlag;
    Event<AttackerWrap&, TargetWrap* /*main*/, Skill*, bool /*isAssault*/> BeforeAttackThenAssaultAttackCheck;
    /// All damage is known and none applied.
    AttackEvent OnAttack;
    /// Also after direct damage, and after a tick: then without an attacker, and with `dhp` and `des` 0.
    Event<AttackerWrap*, TargetWrap&> AfterDamaged;
    Event<AttackerWrap&, TargetWrap&, Skill*, int /*damage*/> AfterSkillDamage;
    AttackEffectEvent AttackEffectAddBuff, AttackEffectAct;
    /// Counter-attacks start here.
    AttackEvent AfterAttack;
    AttackEffectEvent AfterAfterAttack;
    Event<> OnAfterAttack;
    Event<AttackerWrap&, TargetWrap* /*main*/> AfterAttackAll;

    Event<Warrior*, Warrior* /*by*/, Skill*> PrepareKnockBack, BeforeKnockBack, OnKnockBack, AfterKnockBack,
        KnockBackCancelled;
    Event<Warrior*, bool& /*can*/> CanKnockBack;
    Event<Warrior* /*attacker*/, Warrior* /*target*/, int& /*multi*/> GetCounterAttackMulti;

    // The damage of one target

    Event<Warrior* /*attacker*/, Warrior* /*target*/, DamageMap& /*basic*/> AfterGetNormalAttackDamage,
        ExtraBasicDamageByAttack;
    Event<AttackerWrap&, TargetWrap&> CalculateAOE, CalculateSpurt;
    Event<Warrior* /*attacker*/, Warrior* /*target*/, Conversions&> AfterCalculateBasicDamage;
    Event<Warrior* /*attacker*/, Warrior* /*target*/, DamageMap& /*basic*/> ExtraBasicDamage;
    Event<AttackerWrap&, TargetWrap&> BeforeCalculateDamageAddFlags;
    /// Critical hits only. Handlers of the first add to the percentage; those of the second replace it.
    Event<AttackerWrap&, TargetWrap&, int& /*crit*/> BeforeCalculateDamageCrit, AfterCalculateDamageCrit;
    Event<Warrior* /*attacker*/, Warrior* /*target*/, Modifiers&, const FlagSet& /*attacker's*/, DamageMap& /*basic*/>
        CalculateAttackerMultis;
    Event<Warrior* /*attacker*/, Percents& /*multis*/, Skill*> CalculateAttackerMultisBySkill;
    Event<Warrior* /*attacker*/, Warrior* /*target*/, Modifiers&, const FlagSet& /*target's*/, DamageMap& /*armAndRes*/>
        CalculateTargetMultis;
    /// The percentage of each defence that counts.
    Event<Warrior* /*attacker*/, Warrior* /*target*/, DamageMap& /*scale*/> CalculateArmAndResAddScale;
    Event<Warrior* /*attacker*/, Warrior* /*target*/, DamageMap& /*basic*/, DamageMap& /*armAndRes*/, Skill*,
          const FlagSet& /*attacker's*/, const FlagSet& /*target's*/>
        BeforeCalculateDamageFinal;
    /// The attacker is null for a tick.
    Event<Warrior* /*attacker*/, Warrior* /*target*/, CalcDamageResult&> AfterCalculateDamage;
    Event<AttackerWrap&, TargetWrap&, DamageMap& /*basic*/, DamageMap& /*armAndRes*/, Skill*,
          const FlagSet& /*attacker's*/, const FlagSet& /*target's*/>
        AfterCalculateDamageFinal;

    /// A handler may lower the target's true damage, and name in `transfer` a unit that takes a share, with its `dhp`
    /// and `des` filled in. It assigns `transfer` every time, for the last handler's answer counts. `damageValue` is
    /// the fixed amount of `damageType`, or -1 in an attack; `reduceSum` is what this attack has transferred so far.
    Event<std::optional<TargetWrap>& /*transfer*/, TargetWrap&, AttackerWrap&, Skill*, Damage /*damageType*/,
          int /*damageValue*/, int /*reduceSum*/, bool /*isAttack*/>
        DamageTrans;

    /// The attacker may be null. A type that is `straightToHP` ignores the shield.
    Event<Warrior* /*attacker*/, Warrior* /*target*/, DamageMap&, PerDamage<bool>& /*straightToHP*/>
        BeforeCalculateDhpAndDes;
    Event<Warrior* /*attacker*/, Warrior* /*target*/, DamageMap&, PerDamage<bool>& /*straightToHP*/, bool /*isAttack*/>
        BeforeCalculateDhpAndDesWhetherAttack;

    // Damage without an attack

    Event<AttackerWrap&, TargetWrap* /*main*/, TargetList& /*additional*/> PrepareDirectDamage, BeforeDirectDamage;
    Event<AttackerWrap&, TargetWrap* /*main*/, TargetSpan /*additional*/> AfterDirectDamage;

    Event<Warrior* /*from*/, Warrior* /*target*/, int /*dhp*/, int /*des*/> OnWarriorReflectDamage;
    Event<Warrior* /*from*/, Warrior* /*target*/, bool& /*canReflect*/> BeforeCalReflectDamege;

    Event<DotDamageDebuff*, Percents& /*multis*/, Percents& /*addMultis*/> CalculateDotDamageMulti;
    Event<Warrior* /*owner*/, DotDamageDebuff*, bool& /*heal*/> ChangeBuffCalType;
    Event<CalcDamageResult&, DotDamageDebuff*> DotDamageTrans;
    Event<DotDamageDebuff*, int /*dhp*/> OnDotDamageByDebuff;
    Event<DotDamageDebuff*> AfterDotDamageByDebuff;

    // Checks

    /// For tools that hold the previews to what the rules then do; no rule may listen to these. `AddHP` and `AddBuff`
    /// raise the first of each pair when they are asked, before any hook has had its say, and the second with their
    /// decision: the change of health, 0 when it was refused; how the immune and resist checks answered.
    Event<Warrior*, int /*dhp*/, Warrior* /*by*/, bool /*finalDhp*/> HPChangeAsked;
    Event<Warrior*, int /*dhp*/> HPChangeDecided;
    Event<Buff*, Warrior* /*by*/> BuffAsked;
    Event<Buff*, SimAddBuffResult> BuffDecided;
};

} // namespace Quorin
