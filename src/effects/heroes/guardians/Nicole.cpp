/*
 * Gives a hero a passive that debuffs the enemies after the owner's action, and an active skill
 * that turns the owner into a dragon. The form hangs on one flag with one method to flip it, which
 * hooks or unhooks the form's handlers and scales the stats in the same step. Firing the skill
 * enters the form, and the upkeep check before the next round leaves it when energy runs short.
 */
#include "effects/heroes/Kit.h"

namespace Quorin {
namespace {

/// Weakens every enemy after each turn that the owner ends with a helpful status.
class DragonsSoul final : public BuffWithOwner {
public:
    using BuffWithOwner::BuffWithOwner;

    bool DragonsCurse = false;
    bool Awakening = false;

    void OnAttached() override { ListenOnOwnTurn(Battle().AfterActionDone, &DragonsSoul::OnAfterActDone); }

private:
    void OnAfterActDone() {
        // With `Awakening` the owner needs no helpful status.
        if (!Awakening && Kit::HelpfulStatuses(Owner).empty()) return;
        BT().PassiveSkillEffect(this);
        const Warriors enemies = WarriorEx::SortWarrior(Owner->GetAllEnemies());
        if (DragonsCurse) {
            Kit::GiveBuffs({"ARMDec", "RESDec"}, enemies, Owner);
        } else {
            Kit::GiveBuffs({"ATKDec", "POWDec"}, enemies, Owner);
        }
    }
};

/// A dragon's form, with doubled stats and no new debuffs, for as long as its upkeep is paid.
class DragonsDescent final : public ActiveSkill, public ISkillWithoutAttack {
public:
    using ActiveSkill::ActiveSkill;

    static constexpr int consumeEn = 40;
    bool Reckoning = false;

    void ChaosAscension(bool on) {
        // The higher cost buys a form without upkeep: `keepStage` makes `OnBeforeNext` return
        // before it charges or ends anything.
        SetFireCost(on ? 100 : 50);
        keepStage = on;
    }

    std::string_view WithBuffType() const override { return "DragonsDescentBuff"; }
    void Fire() override { EntarDragonStates(true); }

private:
    void EntarDragonStates(bool isDragon) {
        // A repeated call stops here. Without this, firing again as a dragon would double the
        // stats twice, and one return would halve them only once.
        if (std::exchange(dragonState, isDragon) == isDragon) return;
        Kit::Toggle(Battle().BeforeStartNextRound2, this, &DragonsDescent::OnBeforeNext, isDragon);
        Kit::Toggle(Battle().ExtraBasicDamageByAttack, this, &DragonsDescent::Reckon, isDragon);
        Kit::ToggleWithSim(Battle().PrepareAddBuffIfImmuned, Battle().SimPrepareAddBuffIfImmuned, this,
                           &DragonsDescent::OnPrepareAddBuff, isDragon);
        Battle().Transform(Owner, isDragon ? "Nicoledragon" : "Nicolelf");
        ScaleOwner(isDragon ? 2.0f : 0.5f);
    }

    /// Health changes like any other gain or loss, so modifiers apply, and half of the last point is none.
    void ScaleOwner(float factor) {
        const auto growth = [factor](int value) { return Kit::Share(value, factor) - value; };
        // The maximum grows before the health, so that the gain has room: 200 of 300 becomes 200
        // of 600, then 400 of 600.
        Owner->MaxHP += growth(Owner->MaxHP);
        Battle().AddHP(Owner, growth(Owner->HP));
        Owner->MaxES += growth(Owner->MaxES);
        Battle().AddES(Owner, growth(Owner->ES));
        Owner->ATK += growth(Owner->ATK);
        Owner->POW += growth(Owner->POW);
        Battle().AddARM(Owner, 0, growth(Owner->ARM));
        Battle().AddRES(Owner, 0, growth(Owner->RES));
    }

    void OnBeforeNext(int team) {
        if (team != Owner->Team || !dragonState || keepStage || Owner->IsDead()) return;
        // Exactly 40 energy still pays and leaves 0. With 39 the form ends and nothing is charged.
        if (BT().Energy < consumeEn) {
            EntarDragonStates(false);
        } else {
            BT().AddEN(-consumeEn);
        }
    }

    void Reckon(Warrior* attacker, Warrior* target, DamageMap& basic) {
        if (attacker != Owner || !Reckoning) return;
        // One share is 5% of the target's maximum health, plus one more for each debuff: 500
        // health and 2 debuffs give 3 * 500 * 5 / 100 = 75.
        const int shares = 1 + static_cast<int>(Kit::Debuffs(target).size());
        basic.Chaos += shares * target->MaxHP * 5 / 100;
    }

    void OnPrepareAddBuff(Buff* buff, Warrior* unit, bool& cancel) {
        // Only ever sets `cancel`, so a refusal by another handler stands.
        if (unit == Owner && SkillEx::IsDebuff(buff)) cancel = true;
    }

    bool keepStage = false;
    bool dragonState = false;
};

} // namespace

void RegisterNicole(EffectRegistry& registry) {
    registry.Skills.Add<DragonsSoul>("DragonsSoul");
    registry.Skills.Add<DragonsDescent>("DragonsDescent");
    registry.Skills.Add<KeepsAction>("DragonsDescentBuff");

    RuneRegistry& runes = registry.Runes;
    runes.Switch("ChaosAscension", 0, &DragonsDescent::ChaosAscension).Shown();
    runes.Switch("DragonsCurse", 1, &DragonsSoul::DragonsCurse);
    runes.Switch("Awakening", 2, &DragonsSoul::Awakening);
    runes.Switch("Reckoning", 3, &DragonsDescent::Reckoning);
}

} // namespace Quorin
