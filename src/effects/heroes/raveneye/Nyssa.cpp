/*
 * Builds a hero around poison: a passive that poisons through attacks and rewards striking at the
 * poisoned, and an active skill that disables the enemies around a chosen cell. The active skill
 * names `DeadlyCaressBuff` as its companion, which moves the owner to the cell before the skill
 * fires; `Fire` can therefore look for neighbours from the owner's own position. The runes change
 * what the skill inflicts, its range and cost, and whether damage over time heals the owner's
 * team.
 */
#include "effects/heroes/Kit.h"
#include "skills/passives/AddBuffByAttack.h"
#include "skills/statuses/OverTimeStatuses.h"

namespace Quorin {
namespace {

/// Poisons the owner's targets, and draws cards for striking at a poisoned one.
class Poison final : public AddBuffByAttack {
public:
    explicit Poison(Warrior* owner) : AddBuffByAttack(owner, "Poisoning") {}

    bool PoisonDefence = false;

    void OnAttached() override {
        // The flag is only ever raised here, so a heal chosen by another listener stands. The
        // whole team profits, not just the owner, but only from these three statuses.
        Listen(Battle().ChangeBuffCalType, [this](Warrior* unit, DotDamageDebuff* status, bool& heal) {
            if (!PoisonDefence || unit->Team != Owner->Team) return;
            if (Is<Poisoning>(status) || Is<Bleeding>(status) || Is<Burning>(status)) heal = true;
        });
        Listen(Battle().AfterAttackTargetEnsure, [this](AttackerWrap& atker, TargetWrap* main) {
            if (Kit::StrikesAtBearerOf<Poisoning>(Owner, atker, main)) Kit::DrawCards(BT(), 2);
        });
        AddBuffByAttack::OnAttached();
    }
};

/// Puts the enemies beside the chosen cell to sleep. Its companion has moved the owner there.
class DeadlyCaress final : public ActiveSkill,
                           public ISkillWithRange,
                           public ISkillWithPosSel,
                           public ISkillWithTargetFilter,
                           public ISkillWithTileFiter,
                           public ISkillWithoutAttack {
public:
    using ActiveSkill::ActiveSkill;

    bool Plague = false;
    bool Contaminate = false;

    std::string_view WithBuffType() const override { return "DeadlyCaressBuff"; }
    // Both filters describe a cell the owner can stand on, because the companion buff puts the
    // owner there.
    bool TargetFilter(BattleMapObj* obj) const override { return Kit::IsVacant(obj); }
    bool TileFilter(int x, int y, TileType) const override { return Map().WalkableAt(x, y, Owner->StandableTiles); }

    void Fire() override {
        const Targets around = Owner->GetAroundTarget(1, Owner->IsEnemy());
        for (const TargetInfo& enemy : WarriorEx::SortWarrior(around)) {
            if (IsAlive(enemy.Target)) Battle().GiveBuff(Plague ? "Poisoning" : "Sleep", enemy.Target, Owner);
        }
        // Under `Plague` nobody is put to sleep, so there is no immunity to sleep to make up for.
        if (!Plague) StabTheSleepless(around);
        // This comes last so that poison given a moment ago by `Plague` is triggered as well. It
        // reaches every poisoned enemy, not only the neighbours.
        if (Contaminate) StirPoison();
    }

private:
    void StabTheSleepless(const Targets& around) {
        for (const auto [enemy, x, y] : around) {
            // An enemy that cannot sleep is attacked instead, if it is within reach. Life is
            // checked again for each entry, as an earlier attack of this loop may have killed.
            if (IsAlive(enemy) && enemy->ImmuneBuff("Sleep") && Owner->InAttackRange(enemy)) {
                Battle().Attack(Owner, enemy, x, y);
            }
        }
    }

    void StirPoison() {
        for (Warrior* enemy : Owner->GetAllEnemies()) {
            if (auto* poison = enemy->GetBuffSkill<Poisoning>()) Battle().DotDamageByDebuff(poison);
        }
    }
};

class DeadlyCaressBuff final : public BuffWithOwnerByActiveSkill {
public:
    using BuffWithOwnerByActiveSkill::BuffWithOwnerByActiveSkill;

    void OnAttached() override {
        Listen(BT().OnBeforeFireSkillAt, [this](Warrior* caster, ActiveSkill* skill, int x, int y) {
            // The event comes for other skills and casters too; without this test any of them
            // would drag the owner along.
            if (skill == RelyOn && caster == Owner) Battle().MoveWarriorsDirectly(Owner, x, y);
        });
    }
};

} // namespace

void RegisterNyssa(EffectRegistry& registry) {
    registry.Skills.Add<Poison>("Poison");
    registry.Skills.Add<DeadlyCaress>("DeadlyCaress");
    registry.Skills.Add<DeadlyCaressBuff>("DeadlyCaressBuff");

    RuneRegistry& runes = registry.Runes;
    runes.Switch("Plague", 0, &DeadlyCaress::Plague);
    // The undo gives back the range and the price from before, whatever has changed them since.
    const auto shift = [rangeBefore = Distances{}, costBefore = 0](DeadlyCaress& skill, bool on) mutable {
        if (on) {
            // The lambda is mutable, so these values last from the switching on to the switching
            // off. They must be saved before the range and price change: a cost of 30 becomes 40
            // and later returns to 30.
            rangeBefore = skill.Range;
            costBefore = skill.FireCost();
            Kit::StepRange(skill.Range, true);
            skill.SetFireCost(costBefore + 10);
        } else {
            skill.Range = rangeBefore;
            skill.SetFireCost(costBefore);
        }
    };
    runes.Edit<DeadlyCaress>("Shift", 1, shift).Shown();
    runes.Switch("Contaminate", 2, &DeadlyCaress::Contaminate);
    runes.Switch("PoisonDefence", 3, &Poison::PoisonDefence);
}

} // namespace Quorin
