// Equipment that works on the heroes' health and shields.

#include "battle/Effect.h"

namespace Quorin {
namespace {

/// Healing becomes shield, before anything has made it stronger or weaker.
class HpToShdBuff final : public EquipAttrBuff {
public:
    void OnAttached() override {
        const auto divert = [this](Warrior* unit, int dhp, bool& cancel, Actions& delayed) {
            if (cancel || dhp <= 0 || !ServesLivingHero(unit)) return;
            cancel = true;
            delayed.push_back([this, unit, dhp] { Battle().AddES(unit, dhp); });
        };
        ListenWithSim(Battle().PrepareAddHPIfTransform, Battle().SimPrepareAddHPIfTransform, divert);
        // A walk's forecast pours the shield into its tally.
        ListenToSim(BT().SimDivertHP, [this](Warrior* unit, int dhp, bool& diverted, WalkGauges& gauges) {
            if (diverted || dhp <= 0 || !ServesLivingHero(unit)) return;
            diverted = true;
            gauges.AddES(unit, dhp);
        });
    }
};

class RecoveryMoreBuff final : public EquipAttrBuff {
public:
    void OnAttached() override {
        const auto strengthen = [this](Warrior* unit, int dhp, Percents& multis) {
            if (dhp >= 0 && ServesHero(unit)) multis.push_back(P0());
        };
        ListenWithSim(Battle().PrepareAddHPMulti, Battle().SimPrepareAddHPMulti, strengthen);
    }
};

/// A hero who cannot be healed still gets a share of each heal.
class TraumaLifeBuff final : public EquipAttrBuff {
public:
    void OnAttached() override {
        const auto relieve = [this](Warrior* unit, Percents& percents) {
            if (ServesHero(unit)) percents.push_back(P0());
        };
        ListenWithSim(Battle().IfUntreatable, Battle().SimIfUntreatable, relieve);
    }
};

/// Each point of energy absorbs `P0` of a loss of health.
class EnergyHPBuff final : public EquipAttrBuff {
public:
    void OnAttached() override {
        Listen(Battle().PrepareAddHPBasic, [this](Warrior* unit, int dhp, int& newDhp, Actions& delayed) {
            const BattleGauges gauges(BT());
            Absorb(unit, dhp, newDhp, delayed, gauges);
        });
        // A walk's forecast absorbs with the energy that the walk leaves, and spends it in its tally.
        ListenToSim(BT().SimPrepareAddHPBasic,
                    [this](Warrior* unit, int dhp, int& newDhp, Actions& delayed, WalkGauges* walk) {
                        const BattleGauges battle(BT());
                        Absorb(unit, dhp, newDhp, delayed, walk ? *walk : static_cast<const WalkGauges&>(battle));
                    });
    }

private:
    void Absorb(Warrior* unit, int dhp, int& newDhp, Actions& delayed, const WalkGauges& gauges) {
        const int energy = gauges.Energy();
        if (!ServesHero(unit) || dhp >= 0 || energy == 0) return;

        const int cost = P0() == 0 ? 0 : (P0() - 1 - dhp) / P0();
        if (energy < cost) {
            // The battle's energy is emptied without a word to the stage.
            delayed.push_back({[this] { BT().Energy = 0; }, [](WalkGauges& walk) { walk.ForceAddEN(-walk.Energy()); }});
            newDhp = dhp + energy * P0();
        } else {
            delayed.push_back(ThroughGauges(BT(), [cost](WalkGauges& walk) { walk.AddEN(-cost); }));
            newDhp = 0;
        }
    }
};

/// Acts on each hero, in the order of entering the battle, at one step of the team's turn.
class ActOnEveryHeroBuff : public EquipAttrBuff {
public:
    using Step = BattleHooks::TeamEvent BattleHooks::*;

    explicit ActOnEveryHeroBuff(Step step) : step(step) {}

    virtual void Act(Hero* hero) = 0;

    void OnAttached() override {
        ListenOnTeamTurn(Battle().*step, [this] {
            for (Hero* hero : WarriorEx::SortWarrior(Map().GetAllHerosOfTeam(Team))) Act(hero);
        });
    }

private:
    const Step step;
};

class StartAddHPBuff final : public ActOnEveryHeroBuff {
public:
    StartAddHPBuff() : ActOnEveryHeroBuff(&BattleHooks::BeforeStartNextRound2) {}
    void Act(Hero* hero) override { Battle().AddHP(hero, hero->MaxHP * P0() / 100); }
};

class StartAddShdBuff final : public ActOnEveryHeroBuff {
public:
    StartAddShdBuff() : ActOnEveryHeroBuff(&BattleHooks::BeforeStartNextRound2) {}
    void Act(Hero* hero) override { Battle().AddES(hero, hero->MaxES * P0() / 100); }
};

/// The battle's own handler has started the first turn by then, so its shield reset is past.
class ShdOnceBuff final : public ActOnEveryHeroBuff {
public:
    ShdOnceBuff() : ActOnEveryHeroBuff(&BattleHooks::AfterPlayerPrepared) {}
    void Act(Hero* hero) override { Battle().AddES(hero, hero->MaxES); }
};

class EndRiskBuff final : public ActOnEveryHeroBuff {
public:
    EndRiskBuff() : ActOnEveryHeroBuff(&BattleHooks::AfterActionDone) {}

    void Act(Hero* hero) override {
        if (Battle().LowLife(hero)) Battle().Force2Die(hero);
    }
};

class ShdKeepScaleBuff final : public EquipAttrBuff {
public:
    void OnAttached() override {
        Listen(Battle().BeforeResetES, [this](Warrior* unit, int& kept) {
            if (ServesHero(unit)) kept += P0();
        });
    }
};

/// The fallen stay dead.
class BattleEndRecoverBuff final : public EquipAttrBuff {
public:
    void OnAttached() override {
        Listen(Battle().BeforeBattleEnd, [this] {
            for (Warrior* unit : Map().GetAllWarriorsOfTeam(Team)) unit->HP = unit->MaxHP;
        });
    }
};

class SkillAddHPBuff final : public EquipAttrBuff {
public:
    void OnAttached() override {
        Listen(BT().AfterFireSkill, [this](Warrior* caster) {
            if (ServesLivingHero(caster)) Heal(caster);
        });
        // A caster that its own skill has killed is off the map, and must not come back to life there.
        Listen(BT().AfterFireSkillAt, [this](Warrior* caster) {
            if (Serves(caster) && !caster->IsDead()) Heal(caster);
        });
    }

private:
    void Heal(Warrior* caster) { Battle().AddHP(caster, caster->MaxHP * P0() / 100); }
};

} // namespace

void RegisterHealthEffects(EffectRegistry& registry) {
    EquipRegistry& equipment = registry.Equipment;
    equipment.AddAttr<HpToShdBuff>("HpToShd");
    equipment.AddAttr<RecoveryMoreBuff>("RecoveryMore");
    equipment.AddAttr<TraumaLifeBuff>("TraumaLife");
    equipment.AddAttr<EnergyHPBuff>("EnergyHP");
    equipment.AddAttr<StartAddHPBuff>("StartAddHP");
    equipment.AddAttr<StartAddShdBuff>("StartAddShd");
    equipment.AddAttr<ShdOnceBuff>("ShdOnce");
    equipment.AddAttr<EndRiskBuff>("EndRisk");
    equipment.AddAttr<ShdKeepScaleBuff>("ShdKeepScale");
    equipment.AddAttr<BattleEndRecoverBuff>("BattleEndRecover");
    equipment.AddAttr<SkillAddHPBuff>("SkillAddHP");
}

} // namespace Quorin
