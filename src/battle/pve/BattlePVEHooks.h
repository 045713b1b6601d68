#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/damage/Damage.h"
#include "battle/pve/BattleCard.h"
#include "battle/pve/WalkGauges.h"
#include "framework/Event.h"
#include "framework/OrderedMap.h"

namespace Quorin {

/// What the cards of one walk do; each is applied to every target of its round, through the walk's gauges, so that the
/// forecast of the walk follows it on the tally as the battle does.
using CardEffects = std::vector<std::function<void(Warrior*, WalkGauges&)>>;
/// Whether each card of a walk takes its own effect.
using CardsEnabled = OrderedMap<BattleCard*, bool>;

/// The hooks of cards, energy, casting and map items. The conventions are those of `BattleHooks`.
struct BattlePVEHooks {
    // Hand and stash

    Event<Hero*, bool& /*gen*/> BefoeGenCardPerRoundByHero;
    /// May put another card in its place.
    Event<BattleCard*&> PrepareAddBattleCard;
    /// Also for a card that a full hand drops.
    Event<BattleCard*> BeforeAddBattleCard, OnAddBattleCard, AfterAddBattleCard;
    Event<BattleCard*> BeforeRemoveBattleCard, OnRemoveBattleCard, AfterRemoveBattleCard;
    Event<Warrior*, const BattleCards& /*hand*/> BeforeSortBattleCard, OnSortBattleCard, AfterSortBattleCard;

    /// The exchange goes on only if `cancel` is still "false"; any other text is the reason shown to the player.
    Event<int /*g1*/, int /*n1*/, int /*g2*/, int /*n2*/, std::string& /*cancel*/> PrepareBattleCardsExchange;
    Event<std::string_view /*reason*/> OnCancelExchangeBattleCards;
    Event<int /*g1*/, int /*n1*/, int /*g2*/, int /*n2*/> BeforeBattleCardsExchange, OnBattleCardsExchange,
        AfterBattleCardsExchange;
    Event<int /*num*/> OnChangeStashedNum;
    Event<> OnRemoveStashedCard;

    // The cards spent by a walk. Disabled cards stay in the list.

    using WalkEvent = Event<Warrior*, const Path&, const BattleCards& /*consumed*/>;
    /// Also raised by the forecast of a walk, so it only answers.
    Event<Warrior*, const Path&, const BattleCards& /*consumed*/, CardsEnabled&> PrepareCardsConsumed;
    WalkEvent BeforeCardsConsumed, OnCardsConsumed;
    /// Energy and shield go through the gauges. A rule that also listens to the Sim twin, through the same handler
    /// (`Listener::ListenWithSim`), is counted in the forecast of a walk (`BattlePVE::EstimateWalk`); there it pours
    /// into a tally, so such a handler must change nothing but the gauges.
    Event<Warrior*, const Path&, const BattleCards& /*consumed*/, WalkGauges&> AfterCardsConsumed,
        SimAfterCardsConsumed;
    /// Clearing `effect` skips the three rounds below. Also raised by the forecast, so it only answers.
    Event<Warrior*, bool& /*effect*/> BeforeGetDrugEffect;
    Event<Warrior*, const BattleCards& /*consumed*/, CardEffects&, WalkGauges&> GetDrugEffect, GetPoisonEffect,
        GetCatalyzerEffect;
    /// The forecast's twins of the three rounds, as for `SimAfterCardsConsumed`.
    Event<Warrior*, const BattleCards& /*consumed*/, CardEffects&, WalkGauges&> SimGetDrugEffect, SimGetPoisonEffect,
        SimGetCatalyzerEffect;
    /// What answers a heal or a status in the forecast of a walk (`WalkGauges::AddHP`, `WalkGauges::GiveBuff`): the
    /// twins of `PrepareAddHPIfTransform` for a heal that becomes something else instead, of `AfterHPOverflow`,
    /// `AfterAddHP` and `AfterAddBuff`. A rule that answers the real hook with a shield answers its twin with the same
    /// lines through the gauges that it is handed, where the real hook's answer uses `BattleGauges`.
    Event<Warrior*, int /*dhp*/, bool& /*diverted*/, WalkGauges&> SimDivertHP;
    Event<Warrior*, int /*excess*/, WalkGauges&> SimAfterHPOverflow;
    Event<Warrior*, int /*dhp*/, WalkGauges&> SimAfterAddHP;
    Event<Buff*, Warrior* /*by*/, WalkGauges&> SimAfterAddBuff;
    /// The twin of `AfterDamaged` for a blow that the forecast reckons (`WalkGauges::DirectDamage`).
    Event<AttackerWrap*, TargetWrap&, WalkGauges&> SimAfterDamaged;
    /// The targets start as the walker alone, if alive. Also raised by the forecast, so they only answer.
    Event<Warrior*, Warriors& /*targets*/> BeforeGetDrugTarget, BeforeGetPoisonTarget, BeforeGetCatalyzerTarget;
    WalkEvent CheckPatternTrigger;
    Event<int& /*mult*/> Action_PrepareDrugScaleHP;

    // Energy. The skill is the one being paid for, or null. Amounts are those asked for, before clamping.

    Event<int /*den*/, Skill*, bool& /*enable*/> PreAddEN;
    Event<int /*den*/, Skill*, int& /*newDen*/> BeforeAddEN;
    Event<int /*den*/> OnAddEN;
    Event<int /*den*/, Skill*> AfterAddEN;

    /// The steps of the estimate shown for a card.
    Event<bool& /*enable*/> PreEstimatedIFENEnable;
    Event<BattleCard*, bool& /*enable*/> PreConsumeCard;
    Event<BattleCard*, int& /*addEN*/, Warrior* /*walker, or none*/> EstimatedAddEN;

    // Card usage

    Event<int /*dv*/, int& /*newDv*/> BeforeAddCardUsage;
    Event<int /*dv*/> OnAddCardUsage, AfterAddCardUsage;
    Event<int /*team*/> BeforeDisassembleCards;
    Event<int /*team*/, const BattleCards& /*hand*/> OnDisassembleCards;
    Event<int /*team*/, int /*count*/> AfterDisassembleCards;
    /// The percents are summed.
    Event<Percents&> CalculateUseItemCost;

    // Casting

    /// Both also run for previews. The percents compound; the actions run once the cost is paid.
    Event<Warrior*, ActiveSkill*, Percents&> CalculateFireSkillCost;
    Event<Warrior*, std::string& /*costType*/, Actions& /*afterCost*/> GetFireSkillCostType;

    Event<Warrior*, ActiveSkill*> BeforeFireSkill, OnBeforeFireSkill;
    /// Clearing `setDone` lets the caster act again.
    Event<Warrior*, ActiveSkill*, bool& /*setDone*/> BeforeSetActionDoneByFireSkill;
    Event<Warrior*, ActiveSkill*> OnFireSkill, AfterFireSkill;

    Event<Warrior*, ActiveSkill*, int /*x*/, int /*y*/> BeforeFireSkillAt, OnBeforeFireSkillAt;
    Event<Warrior*, ActiveSkill*, int /*x*/, int /*y*/, bool& /*setDone*/> BeforeSetActionDoneByFireSkillAt;
    Event<Warrior*, ActiveSkill*, int /*x*/, int /*y*/> OnFireSkillAt, AfterFireSkillAt;

    // Pattern skills

    Event<PatternSkill*> BeforeWhenPatternMatched, OnPatternSkillFired, AfterWhenPatternMatched;
    /// Around the strike of an armed one.
    Event<PatternSkill*> BeforePatternSkillFired, AfterPatternSkillFired;

    // Map items. The target is null when the item is only moved.

    Event<ItemOnMap*, Warrior* /*target*/, int /*x*/, int /*y*/> BeforeUseItem2, OnUseingItem2, OnItemUsed2,
        AfterUseItem2;
    Event<> OnCancelItemUsed2;

    // For the stage alone

    Event<BuffWithOwner*> OnPassiveSkillEffect;
    Event<BossNpc*> OnBossGetAngerAni;
    /// The boss's next form has taken the place of the one that fell.
    Event<BossNpc*> OnBossFormChanged;
};

} // namespace Quorin
