/*
 * Turns the owner's damage into healing for allies and ends its song with a reward for the team.
 * SongofCourage listens to AfterDamaged. Warsong holds the shared rune flags and Reward, which its
 * two variants reach differently: WarsongSingle calls it straight after its attack, while
 * WarsongAOE starts a WarsongBuff that attacks and calls it when the channel ends. The Requiem
 * function swaps one variant for the other.
 */
#include "effects/heroes/Kit.h"

namespace Quorin {
namespace {

/// Heals the owner's neighbours by whatever the owner's blows take.
class SongofCourage final : public BuffWithOwner {
public:
    using BuffWithOwner::BuffWithOwner;

    bool Reinforcement = false;
    bool SelfEncouragement = false;

    void OnAttached() override { Listen(Battle().AfterDamaged, &SongofCourage::OnAfterDamage); }

private:
    void OnAfterDamage(AttackerWrap* atker, TargetWrap& hit) {
        if (UnitOf(atker) != Owner || Owner->IsDead()) return;
        // Losses are negative, and shield counts as much as health: -30 health and -10 shield heal
        // for 40. The event concerns one struck target, so a blow on several heals once for each.
        const int amount = -(hit.dhp + hit.des);
        const Warriors listeners = Reinforcement ? Owner->GetAreaObjs<Warrior>(Owner->IsTeammate(), SelfEncouragement)
                                                 : Owner->GetAround(1, Owner->IsTeammate(), SelfEncouragement);
        for (Warrior* unit : WarriorEx::SortWarrior(listeners)) Battle().AddHP(unit, amount, Owner);
    }
};

/// An attack that ends in a reward for the team.
class Warsong : public ActiveSkill, public ISkillWithTargetFilter, public ISkillWithAXY {
public:
    using ActiveSkill::ActiveSkill;

    bool Morale = false;
    /// No rule reads it: the rune swaps the variant.
    bool Requiem = false;

    bool TargetFilter(BattleMapObj* obj) const override { return SkillEx::EnemyChecker(this, obj); }

    void Reward() {
        // The owner may have died during the attack that has just ended, and then nobody is
        // rewarded.
        if (Owner->IsDead()) return;
        if (Morale) {
            MoralePart();
        } else {
            NotMoralePart();
        }
    }

private:
    void MoralePart() { Kit::GiveBuffs({"Concentration"}, Owner->GetAround(1, Owner->IsTeammate(), true), Owner); }
    void NotMoralePart() {
        for (int card = 0; card < 2; ++card) Kit::DealCard(BT(), "ATK");
    }
};

class WarsongSingle final : public Warsong,
                            public ISkillWithRange,
                            public ISkillWithPosSel,
                            public Deals<Damage::Magic> {
public:
    using Warsong::Warsong;

    void Fire() override {
        Battle().Attack(Owner, SkillEx::Target(this), TX, TY, this);
        Reward();
    }
};

/// Only starts the channel, which has numbers of its own.
class WarsongAOE final : public Warsong, public ISkillWithoutAttack {
public:
    using Warsong::Warsong;

    // Passing this skill along lets the channel find its way back to Reward through RelyOn.
    void Fire() override { Battle().AddChannelingSkill(Battle().CreatChannelingSkill("WarsongBuff", Owner, this)); }
};

class WarsongBuff final : public Channeling, public ISkillWithAXY, public Deals<Damage::Magic> {
public:
    explicit WarsongBuff(Warrior* owner) : Channeling(owner, 1) {}

    void OnChannelingEnd() override {
        // The channel attacks as itself, so its own AXY numbers and damage type apply, not those
        // of the skill that started it.
        Battle().AttackAll(Owner, Owner->GetAllEnemyTargets(), this);
        // The reward follows the attack and is left out if the channel does not rely on a
        // WarsongAOE.
        if (auto* song = As<WarsongAOE>(RelyOn)) song->Reward();
    }
};

void Requiem(Warsong& song, bool on) {
    Kit::SwapSkill(song.Owner, "WarsongSingle", "WarsongAOE", on);
    // Looked up through the common base, so the same line finds whichever variant is now in place.
    auto* swapped = song.Owner->GetActiveSkill<Warsong>();
    swapped->Requiem = on;
    // The variant now in place has flags of its own, so without this copy a Morale rune applied
    // earlier would be lost.
    swapped->Morale = song.Morale;
}

} // namespace

void RegisterAlta(EffectRegistry& registry) {
    registry.Skills.Add<SongofCourage>("SongofCourage");
    registry.Skills.Add<WarsongSingle>("WarsongSingle");
    registry.Skills.Add<WarsongAOE>("WarsongAOE");
    registry.Skills.Add<WarsongBuff>("WarsongBuff");

    RuneRegistry& runes = registry.Runes;
    runes.Switch("Morale", 0, &Warsong::Morale);
    runes.Edit<Warsong>("Requiem", 1, Requiem);
    runes.Switch("ReinforcementAlta", 2, &SongofCourage::Reinforcement);
    runes.Switch("SelfEncouragement", 3, &SongofCourage::SelfEncouragement);
}

} // namespace Quorin
