/*
 * Gives a hero a passive that rewards being the last of its team, and a strike that challenges its
 * target to a duel. The challenge is a countdown buff on the enemy, which enters its bearer in the
 * skill's `duelTargets` when attached and takes it out when detached. The strike's companion buff
 * applies the challenge, reads that list to cancel damage from anyone else, and lifts the
 * challenges when the owner dies.
 */
#include "effects/heroes/Kit.h"
#include "skills/statuses/OverTimeStatuses.h"

namespace Quorin {
namespace {

/// The owner is at its best as the last of its team.
class LoneChampion final : public BuffWithOwner {
public:
    using BuffWithOwner::BuffWithOwner;

    bool MasterofArena = false;
    /// No critical hits, given or taken.
    bool SandStance = false;
    /// Strikes bleeding targets twice, and takes no potions.
    bool BloodStance = false;

    void OnAttached() override {
        ListenOnOwnTurn(Battle().BeforeStartNextRound2, &LoneChampion::OnBattleBeforeStartNextRound2);
        Listen(Battle().AfterCalculateDamageCrit, [this](AttackerWrap&, TargetWrap& target, int& crit) {
            if (SandStance && target.Target == Owner) crit = 0;
        });
        Listen(Battle().BeforeAddFlagCheck, [this](AttackerWrap& atker, TargetWrap*, Flag flag, bool& canAdd) {
            if (SandStance && atker.Attacker == Owner) canAdd = flag != Flag::CriticalAttack;
        });
        Listen(Battle().AfterAfterAttack, &LoneChampion::OnBattleAfterAfterAttack);
        Listen(BT().BeforeGetDrugEffect, [this](Warrior* walker, bool& effect) {
            if (BloodStance && walker == Owner) effect = false;
        });
    }

private:
    void OnBattleBeforeStartNextRound2() {
        // The bonus comes at the start of each of the owner's turns for as long as no team-mate is
        // left.
        if (!Owner->GetTeamMembers(false).empty()) return;
        Battle().GiveBuff("ATKInc", Owner, Owner);
        Battle().AddHP(Owner, Kit::Share(Owner->MaxHP, 0.4f));
        if (MasterofArena) Kit::DrawCards(BT(), 3);
    }

    void OnBattleAfterAfterAttack(AttackerWrap& atker, TargetWrap* main, TargetSpan, Skill* skill) {
        if (!BloodStance || !Kit::StrikesAtBearerOf<Bleeding>(Owner, atker, main) || main->Target->IsDead()) return;
        // The extra strike below carries `Combo`, so it ends here and doesn't call for another.
        // Without this test the strikes would repeat until the target died or stopped bleeding.
        // Counterattacks aren't doubled either.
        if (atker.Has(Flag::Combo) || atker.Has(Flag::CounterCounterAttack) || atker.Has(Flag::CounterAttack)) return;
        // Repeats the blow with the same skill and from the same cell.
        Battle().Attack(Owner, main->Target, atker.AttackX, atker.AttackY, skill, std::nullopt,
                        {Flag::ExtraAttack, Flag::Combo});
    }
};

/// Challenges an enemy. While any challenge stands, only the challenged can hurt the owner.
class Duel final : public AimedStrike, public ISkillWithAXY, public Deals<Damage::Physic> {
public:
    using AimedStrike::AimedStrike;

    /// Kept by the `DuelBuff`s.
    Warriors duelTargets;

    bool HasChallenged(const Warrior* unit) const { return std::ranges::count(duelTargets, unit) > 0; }
    std::string_view WithBuffType() const override { return "DuelWithBuff"; }
};

class DuelBuff final : public CountDownBuffWithOwner {
public:
    using CountDownBuffWithOwner::CountDownBuffWithOwner;

    // Has to be set before the buff is attached, as `OnAttached` reads it. Left null, the buff
    // counts down but enters no one in the list.
    Duel* relonSkill = nullptr;

    void OnAttached() override {
        // A unit is listed once, even if it is challenged again.
        if (relonSkill && !relonSkill->HasChallenged(Owner)) relonSkill->duelTargets.push_back(Owner);
        CountDownBuffWithOwner::OnAttached();
    }

    void OnDetached() override {
        // Runs however the buff ends, so the list doesn't keep a unit whose challenge is over.
        if (relonSkill) std::erase(relonSkill->duelTargets, Owner);
        CountDownBuffWithOwner::OnDetached();
    }
};

class DuelWithBuff final : public BuffWithOwnerByActiveSkill {
public:
    using BuffWithOwnerByActiveSkill::BuffWithOwnerByActiveSkill;

    void OnAttached() override {
        Listen(Battle().BeforeCalculateDhpAndDes, [this](Warrior* attacker, Warrior* target, DamageMap& damage) {
            // Damage without an attacker passes, and with an empty list the owner has no
            // protection.
            if (!attacker || target != Owner || TheDuel().duelTargets.empty()) return;
            // The team isn't asked: anyone outside the list deals nothing to the owner.
            if (!TheDuel().HasChallenged(attacker)) damage = {};
        });
        Listen(Battle().AfterWarriorDead, [this](Warrior* dead) {
            if (dead != Owner) return;
            // Walks a copy, because removing a `DuelBuff` erases its bearer from `duelTargets`
            // through `OnDetached`.
            for (Warrior* rival : Warriors(TheDuel().duelTargets)) Battle().RemoveBuffByID(rival, "DuelBuff");
        });
        Listen(Battle().AttackEffectAddBuff, &DuelWithBuff::OnAddBuffByAttack);
    }

private:
    Duel& TheDuel() const { return dynamic_cast<Duel&>(*RelyOn); }

    void OnAddBuffByAttack(AttackerWrap& atker, TargetWrap* main, TargetSpan, Skill* skill) {
        if (!IsBlowOf(RelyOn, atker, skill) || !IsAlive(UnitOf(main))) return;
        // Created and added in two steps, so that `relonSkill` can be filled in between them.
        auto* challenge = Battle().Create<DuelBuff>("DuelBuff", main->Target);
        challenge->relonSkill = &TheDuel();
        Battle().AddBuff(challenge, Owner);
    }
};

} // namespace

void RegisterGladious(EffectRegistry& registry) {
    registry.Skills.Add<LoneChampion>("LoneChampion");
    registry.Skills.Add<Duel>("Duel");
    registry.Skills.Add<DuelBuff>("DuelBuff");
    registry.Skills.Add<DuelWithBuff>("DuelWithBuff");

    RuneRegistry& runes = registry.Runes;
    runes.Switch("SandStance", 0, &LoneChampion::SandStance);
    runes.Switch("BloodStance", 1, &LoneChampion::BloodStance);
    runes.Edit<Duel>("ArtoftheGladiator", 2, [](Duel& duel, bool on) {
        // Both the owner's attack range and the skill's own range take the step, and switching the
        // rune off takes both back.
        Kit::StepRange(duel.Owner->AttackRange, on);
        Kit::StepRange(duel.Range, on);
    });
    runes.Switch("MasterofArena", 3, &LoneChampion::MasterofArena);
}

} // namespace Quorin
