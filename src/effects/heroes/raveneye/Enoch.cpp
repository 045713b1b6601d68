/*
 * Gives a hero a draining strike that stores blood, and a return from death paid for with it. The
 * strike's companion buff adds to `CountNum`, which `Rebirth` reads when the owner dies. Enough
 * blood leaves a coffin on the owner's cell, and the coffin's channel spends the blood, removes
 * the coffin and puts a newly built hero in its place. The fallen hero's object is still read
 * throughout, for its stats, blood and `Info`.
 */
#include "effects/heroes/Kit.h"

namespace Quorin {
namespace {

/// Drains an enemy. `CountNum` is the blood that the owner has stored for its `Rebirth`.
class BloodThirst final : public AimedStrike,
                          public ISkillSpecialCalculate,
                          public ISkillWithCountNum,
                          public Deals<Damage::Magic> {
public:
    using AimedStrike::AimedStrike;

    bool BloodSacrifice = false;
    bool Efficacy = false;
    bool Survivalist = false;

    std::string_view WithBuffType() const override { return "BloodThirstBuff"; }
    std::optional<int> SpecialDamage(const Warrior* attacker) const override {
        return Calculation::BloodThirst(attacker->POW, attacker->MaxHP);
    }

    void Fire() override {
        // Takes a fifth of maximum health but leaves at least 1: at 60 of 500 it takes 59, not
        // 100. Paid before the strike, it also makes room for the drain, and the damage doesn't
        // suffer, as that is worked out from maximum health.
        if (BloodSacrifice) Battle().ForceAddHP(Owner, -std::min(Kit::Share(Owner->MaxHP, 0.2f), Owner->HP - 1));
        AimedStrike::Fire();
    }
};

class BloodThirstBuff final : public BuffWithOwnerByActiveSkill {
public:
    using BuffWithOwnerByActiveSkill::BuffWithOwnerByActiveSkill;

    void OnAttached() override {
        Listen(Battle().AttackEffectAct, [this](AttackerWrap& atker, TargetWrap*, TargetSpan, Skill* skill) {
            // Two blood for each blow of the skill, whatever damage it does.
            if (IsBlowOf(RelyOn, atker, skill)) Thirst().CountNum += 2;
        });
        Listen(Battle().AfterHPOverflow, &BloodThirstBuff::OnBattleAfterHPOverflow);
        Listen(Battle().AfterSkillDamage, &BloodThirstBuff::OnBattleAfterSkillDamage);
    }

private:
    BloodThirst& Thirst() const { return dynamic_cast<BloodThirst&>(*RelyOn); }

    void OnBattleAfterSkillDamage(AttackerWrap& atker, TargetWrap&, Skill* skill, int lost) {
        if (lost <= 0 || !IsBlowOf(RelyOn, atker, skill)) return;
        // The overflow is reported from within `AddHP`, so the flag is up only around that call
        // and other healing of the owner stores no blood.
        switchHear = true;
        // With `Efficacy`, 40 lost health heals 60.
        Battle().AddHP(Owner, Thirst().Efficacy ? Kit::Share(lost, 1.5f) : lost, Owner);
        switchHear = false;
    }

    void OnBattleAfterHPOverflow(Warrior* unit, int excess) {
        if (!switchHear || unit != Owner) return;
        if (Thirst().Survivalist) {
            Battle().AddES(Owner, excess);
        } else {
            // One blood for each overflow, whatever its size. `Survivalist` turns the excess into
            // shield and gives up this blood.
            ++Thirst().CountNum;
        }
    }

    /// Set during the skill's own healing, the only kind whose overflow counts.
    bool switchHear = false;
};

/// An owner who falls with enough blood leaves a coffin, which channels its return.
class Rebirth final : public BuffWithOwner {
public:
    using BuffWithOwner::BuffWithOwner;

    bool FastRegeneration = false;

    int layerBlood() const {
        const auto* thirst = Owner->GetActiveSkill<BloodThirst>();
        // An owner without `BloodThirst` counts as having no blood, and so leaves no coffin.
        return thirst ? thirst->CountNum : 0;
    }

    void OnAttached() override { Listen(Battle().BeforeWarriorRemoved, &Rebirth::OnBeforeWarriorRemoved); }

private:
    // A blow stores 2, and 3 if its healing overflows, so one overflowing blow is enough and
    // otherwise it takes two.
    static constexpr int BloodNeeded = 3;

    void OnBeforeWarriorRemoved(Warrior* unit, std::string_view reason, Actions& delayed) {
        // Only death counts; a removal for another reason leaves no coffin.
        if (unit != Owner || reason != Reason::Dead || layerBlood() < BloodNeeded) return;
        // By the time this runs, the owner is off the map and its runes are undone.
        delayed.push_back([this, cell = Owner->Pos(), fast = FastRegeneration] { LeaveCoffin(cell, fast); });
    }

    void LeaveCoffin(Cell cell, bool fast) {
        Warrior* coffin = QuorinFactory::WarriorFactory().CreateNpc("EnochCoffin", Battle(), Owner->Team);
        Battle().AddWarriorAt(cell.X, cell.Y, coffin);
        coffin->ATK = Owner->ATK;
        coffin->POW = Owner->POW;
        coffin->ARM = Owner->ARM;
        coffin->RES = Owner->RES;
        // The coffin starts at full health, with the fallen hero's maximum.
        coffin->HP = coffin->MaxHP = Owner->MaxHP;

        // Passing `this` ties the channel to the fallen hero: `RebirthBuff::Fallen` finds it
        // through `RelyOn`.
        Channeling* channel = Battle().CreatChannelingSkill("RebirthBuff", coffin, this);
        // Cuts the channel's count from 2 to 1.
        if (fast) --channel->MaxCount;
        Battle().AddChannelingSkill(channel);
    }
};

/// The coffin's channel. Nothing interrupts it but the coffin's destruction.
class RebirthBuff final : public Channeling {
public:
    explicit RebirthBuff(Warrior* owner) : Channeling(owner, 2) {}

    bool Interruptable() const override { return false; }

    void OnAttached() override {
        ListenWithSim(Battle().PrepareAddBuffIfImmuned, Battle().SimPrepareAddBuffIfImmuned,
                      [this](const Buff* buff, const Warrior* unit, bool& cancel) {
                          // Refuses control statuses only; other debuffs can still land on the
                          // coffin.
                          if (unit == Owner && Is<ISkillWithControl>(buff)) cancel = true;
                      });
        // Queued, the hero is back before the removal of the coffin can end the battle.
        Listen(Battle().BeforeWarriorRemoved, [this](Warrior* unit, std::string_view, Actions& delayed) {
            // A coffin destroyed before its channel ends is removed with `channelEnd` still false,
            // and no hero returns.
            if (unit == Owner && channelEnd) delayed.push_back([this, cell = Owner->Pos()] { Revive(cell); });
        });
        Channeling::OnAttached();
    }

    void OnChannelingEnd() override {
        // Spends the whole store. The skill is known to be there, since without it `Rebirth` would
        // have left no coffin.
        const int blood = std::exchange(Fallen().GetActiveSkill<BloodThirst>()->CountNum, 0);
        // A tenth of maximum health for each blood: 4 blood and 500 health give 200.
        addhp = blood * Fallen().MaxHP / 10;
        // Has to be set before `RemoveWarrior`, whose event handler tests it.
        channelEnd = true;
        Battle().EnochRebirth(Owner);
        Battle().RemoveWarrior(Owner);
    }

private:
    Hero& Fallen() const { return dynamic_cast<Hero&>(*RelyOn->Owner); }

    void Revive(Cell cell) {
        Hero* hero = Kit::RebuildHero(Fallen().Info, Battle(), Teams::Player);
        // The hero is placed alive with 1 health, and the rest comes as healing once it is on the
        // map.
        hero->HP = 1;
        Battle().AddWarriorAt(cell.X, cell.Y, hero);
        Battle().AddHP(hero, addhp);
        BT().ResetMoveRange();

        auto& party = Battle().Heros;
        const auto slot = std::ranges::find_if(party, [&](const Hero* held) { return held && held->ID == hero->ID; });
        // The party still holds the fallen object. The slot with the same ID is pointed at the new
        // hero, and empty slots are skipped.
        if (slot != party.end()) *slot = hero;
    }

    int addhp = 0;
    bool channelEnd = false;
};

} // namespace

void RegisterEnoch(EffectRegistry& registry) {
    registry.Skills.Add<Rebirth>("Rebirth");
    registry.Skills.Add<RebirthBuff>("RebirthBuff");
    registry.Skills.Add<BloodThirst>("BloodThirst");
    registry.Skills.Add<BloodThirstBuff>("BloodThirstBuff");

    registry.Runes.Reprice<BloodThirst>("BloodSacrifice", 0, 0, &BloodThirst::BloodSacrifice);
    registry.Runes.Switch("Survivalist", 1, &BloodThirst::Survivalist);
    registry.Runes.Switch("Efficacy", 2, &BloodThirst::Efficacy);
    registry.Runes.Switch("FastRegeneration", 3, &Rebirth::FastRegeneration);
}

} // namespace Quorin
