/*
 * Turns moments of an attack into actions, and builds equipment attributes on top. A base class
 * subscribes to a battle event in OnAttached, checks who is concerned and who is alive, and then
 * calls a virtual method that the concrete buff fills in. The actions that follow damage to a hero
 * write to WalkGauges, because the same code runs for a real hit and for a walk's forecast. The
 * others act on the battle directly. The bases outside the unnamed namespace also serve the
 * enchantments.
 */
#include "effects/equipment/AttackTriggers.h"

#include <algorithm>

#include "battle/Effect.h"

namespace Quorin {

void ActAfterDefeat::OnAttached() {
    Listen(Battle().AfterAfterAttack, [this](AttackerWrap& atker, TargetWrap* main, TargetSpan additional) {
        // Without a main target there is nothing to judge, so the attack is passed over.
        if (!main || !ServesLivingHero(atker.Attacker)) return;
        // Looks at the main target and the additional ones together and acts once per attack,
        // however many of them died: three kills with one blow still give a single Act.
        if (main->Target->IsDead() || std::ranges::any_of(additional, &Warrior::IsDead, &TargetWrap::Target)) {
            Act(atker.Attacker);
        }
    });
}

void AddBuffOnAssaultAttack::OnAttached() {
    Listen(Battle().AttackEffectAddBuff,
           [this](AttackerWrap& atker, TargetWrap* main, TargetSpan, Skill*, bool isAssault) {
               // The check for a living target also covers a missing one, since UnitOf gives null
               // for a null wrap. It must stay ahead of the use of main->Target.
               if (isAssault && ServesLivingHero(atker.Attacker) && IsAlive(UnitOf(main))) {
                   AssaultAttackImpl(atker.Attacker, main->Target);
               }
           });
}

void EActOnAttack::OnAttached() {
    Listen(Battle().AttackEffectAct, [this](AttackerWrap& atker, TargetWrap* main) {
        // Does not ask whether the target survived, so a killing blow counts too.
        if (main && ServesLivingHero(atker.Attacker)) Act(atker.Attacker);
    });
}

// Both listeners lead to the same Act and differ in the gauges they hand over: the first makes
// gauges over the real battle, the second passes on those of the forecast. An Act that bypassed
// its gauges would change the real battle while a walk is only being planned.
void ActAfterDamagedBuff::OnAttached() {
    Listen(Battle().AfterDamaged, [this](AttackerWrap* atker, TargetWrap& hit) {
        BattleGauges gauges(BT());
        if (ServesLivingHero(hit.Target)) Act(UnitOf(atker), hit, gauges);
    });
    // Whether the target lives is the forecast's to say.
    ListenToSim(BT().SimAfterDamaged, [this](AttackerWrap* atker, TargetWrap& hit, WalkGauges& gauges) {
        if (ServesHero(hit.Target) && gauges.Lives(hit.Target)) Act(UnitOf(atker), hit, gauges);
    });
}

namespace {

/// The extra attack is a whole one, so a second kill brings a third.
class KillChaseBuff final : public ActAfterDefeat {
public:
    void Act(Warrior* attacker) override {
        Targets inReach;
        Map().ForeachObjs<Warrior>([&](int x, int y, Warrior* unit) {
            if (unit->Team == attacker->Team || unit->IsDead() || !attacker->InAttackRange(x, y)) return;
            // The map is searched cell by cell, so a unit that covers several cells can turn up
            // more than once. Keeping its first cell in reach gives each enemy one entry and the
            // same chance of being drawn.
            if (std::ranges::count(inReach, unit, &TargetInfo::Target) == 0) inReach.push_back({unit, x, y});
        });
        // With no enemy in reach the chain ends here, and no index is drawn from an empty list.
        if (inReach.empty()) return;

        const TargetInfo next = inReach[Battle().SRand.NextIndex(inReach.size())];
        // This attack raises the same events as any other, so a kill leads back into Act before
        // this call returns. The chain stops at the first blow that kills nobody.
        Battle().Attack(attacker, next.Target, next.TarX, next.TarY, nullptr, std::nullopt, {Flag::ExtraAttack});
    }
};

class RaidStatusBuff final : public AddBuffOnAssaultAttack {
public:
    explicit RaidStatusBuff(std::string_view status) : status(status) {}

    void AssaultAttackImpl(Warrior* attacker, Warrior* target) override { Battle().GiveBuff(status, target, attacker); }

private:
    const std::string_view status;
};

/// Serves the heroes of either team.
class AddBuffOnAttack : public EquipAttrBuff {
public:
    virtual std::string_view BuffType() const = 0;
    virtual bool Filter(const AttackerWrap&, const TargetWrap&) const { return true; }

    void OnAttached() override {
        Listen(Battle().AttackEffectAddBuff, [this](AttackerWrap& atker, TargetWrap* main) {
            // Tests for a hero of any team instead of using Serves. Filter comes last because it
            // is given the main target by reference, which needs one to exist.
            if (Is<Hero>(atker.Attacker) && IsAlive(UnitOf(main)) && Filter(atker, *main)) {
                Battle().GiveBuff(BuffType(), main->Target, atker.Attacker);
            }
        });
    }
};

class AddUntreatableOnCritBuff final : public AddBuffOnAttack {
public:
    std::string_view BuffType() const override { return "Untreatable"; }
    bool Filter(const AttackerWrap& atker, const TargetWrap& main) const override { return IsCritical(atker, main); }
};

/// One hero's pain shields them all.
class ShareDamageBuff final : public ActAfterDamagedBuff {
public:
    void Act(Warrior*, const TargetWrap& hit, WalkGauges& gauges) override {
        // Harmless hits reach this method as well, and they must not shield anyone.
        if (hit.Damages.TrueDamage.Sum() <= 0) return;
        for (Hero* hero : WarriorEx::SortWarrior(Map().GetAllHerosOfTeam(Team))) {
            // The share is taken from each hero's own maximum and not from the damage: with a
            // value of 10, a maximum of 80 gives 8 and one of 200 gives 20.
            gauges.AddES(hero, hero->MaxES * P0() / 100);
        }
    }
};

class AttackedToBurnBuff final : public ActAfterDamagedBuff {
public:
    void Act(Warrior* attacker, const TargetWrap& hit, WalkGauges& gauges) override {
        // A tick has no attacker, and the attacker may have died by now; both cases end here.
        if (IsAlive(attacker)) gauges.GiveBuff("Burning", attacker, hit.Target);
    }
};

/// The fire's own ticks renew it.
class DamagedBurnBuff final : public ActAfterDamagedBuff {
public:
    void Act(Warrior*, const TargetWrap& hit, WalkGauges& gauges) override { gauges.GiveBuff("Burning", hit.Target); }
};

class DamagedEnergyBuff final : public ActAfterDamagedBuff {
public:
    // Fixed points per hit or tick, whatever the damage was.
    void Act(Warrior*, const TargetWrap&, WalkGauges& gauges) override { gauges.AddEN(P0()); }
};

class DamagedSHDBuff final : public ActAfterDamagedBuff {
public:
    void Act(Warrior*, const TargetWrap& hit, WalkGauges& gauges) override {
        // Only the magic part of the damage counts. With a value of 30, a hit of 40 magic and 50
        // physical damage restores 12 shield.
        if (const int magic = hit.Damages.TrueDamage.Magic; magic > 0) gauges.AddES(hit.Target, magic * P0() / 100);
    }
};

/// Gives any living attacker of the team a share of the health and shield that it took, if that comes to a point.
class LeachFromDamageBuff : public EquipAttrBuff {
public:
    virtual void ActOnGetDhp(Warrior* attacker, int share) = 0;

    void OnAttached() override {
        Listen(Battle().AfterDamaged, [this](AttackerWrap* atker, TargetWrap& hit) {
            Warrior* attacker = UnitOf(atker);
            // Serves comes first because a tick has no attacker, and IsDead may only be called
            // once there is one.
            if (!Serves(attacker) || attacker->IsDead() || hit.Loss() <= 0) return;
            // The division rounds down, so small hits may give nothing: at a value of 10, a loss
            // of 45 gives 4 and a loss of 9 gives 0, which is dropped.
            if (const int share = hit.Loss() * P0() / 100; share > 0) ActOnGetDhp(attacker, share);
        });
    }
};

class LeachBuff final : public LeachFromDamageBuff {
public:
    void ActOnGetDhp(Warrior* attacker, int share) override { Battle().AddHP(attacker, share); }
};

class LeachRSBuff final : public LeachFromDamageBuff {
public:
    void ActOnGetDhp(Warrior* attacker, int share) override { Battle().AddES(attacker, share); }
};

/// Acts as any unit of the team dies, while it is still on the map.
class ActBeforeDyingBuff : public EquipAttrBuff {
public:
    virtual void Act(Warrior* dying) = 0;

    void OnAttached() override {
        Listen(Battle().BeforeWarriorDying, [this](Warrior* dying) {
            if (Serves(dying)) Act(dying);
        });
    }
};

class DieBoomBuff final : public ActBeforeDyingBuff {
public:
    void Act(Warrior* dying) override {
        // The enemies are looked up from the dying unit's own place, which works only while it is
        // still on the map.
        const Warriors caught = dying->GetAround(1, dying->IsLivingEnemy());
        // The blast is measured by maximum health, since a dying unit has no useful current health
        // left: 200 at a value of 25 deals 50 magic damage to each enemy caught.
        if (!caught.empty()) Battle().DirectDamage(dying, nullptr, caught, Damage::Magic, dying->MaxHP * P0() / 100);
    }
};

} // namespace

// The text is the attribute's ID, and a further argument goes to the buff's constructor. That is
// how one RaidStatusBuff covers three statuses.
void RegisterAttackTriggers(EffectRegistry& registry) {
    EquipRegistry& equipment = registry.Equipment;
    equipment.AddAttr<KillChaseBuff>("KillChase");
    equipment.AddAttr<RaidStatusBuff>("RaidBleed", "Bleeding");
    equipment.AddAttr<RaidStatusBuff>("RaidBurning", "Burning");
    equipment.AddAttr<RaidStatusBuff>("RaidPoison", "Poisoning");
    equipment.AddAttr<AddUntreatableOnCritBuff>("AddUntreatableOnCrit");
    equipment.AddAttr<ShareDamageBuff>("ShareDamage");
    equipment.AddAttr<AttackedToBurnBuff>("AttackedToBurn");
    equipment.AddAttr<DamagedBurnBuff>("DamagedBurn");
    equipment.AddAttr<DamagedEnergyBuff>("DamagedEnergy");
    equipment.AddAttr<DamagedSHDBuff>("DamagedSHD");
    equipment.AddAttr<LeachBuff>("Leach");
    equipment.AddAttr<LeachRSBuff>("LeachRS");
    equipment.AddAttr<DieBoomBuff>("DieBoom");
}

} // namespace Quorin
