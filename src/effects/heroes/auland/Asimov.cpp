/*
 * Moves the owner to a chosen cell, strikes around it and, with a rune, repeats the cast for as
 * long as it is paid for. CrossSlash does the work, while CrossSlashWithBuff listens to the turn
 * and reports back to the skill it relies on. Before a cast is paid for, the buff has the skill
 * note energy and health; Fire then compares them with what is left. The same CanGoOn test decides
 * both whether Fire repeats and whether the owner's action stays open.
 */
#include "effects/heroes/Kit.h"

namespace Quorin {
namespace {

/// Charges to a free cell and cuts everyone next to it.
class CrossSlash final : public ActiveSkill,
                         public ISkillWithPosSel,
                         public ISkillWithRange,
                         public ISkillWithAXY,
                         public Deals<Damage::Physic>,
                         public ISkillWithTileFiter,
                         public ISkillWithTargetFilter {
public:
    using ActiveSkill::ActiveSkill;

    bool ContinuousCharge = false;

    void Shockwave(bool on) {
        // The flag widens the strike to units that are not enemies, and the listener adds the
        // stun, so both follow the rune.
        shockwave = on;
        Kit::Toggle(Battle().AttackEffectAddBuff, this, &CrossSlash::OnAttackEffectAddBuff, on);
    }

    // Must match the name under which RegisterAsimov adds the buff.
    std::string_view WithBuffType() const override { return "CrossSlashWithBuff"; }
    bool TargetFilter(BattleMapObj* obj) const override { return Kit::IsVacant(obj); }
    bool TileFilter(int x, int y, TileType) const override { return Map().WalkableAt(x, y, Owner->StandableTiles); }

    bool CanGoOn() { return ContinuousCharge && BT().IfSkillCanFire(Owner, this); }

    /// The price may be energy or health, and effects may waive or return it, so only the difference tells.
    void NoteMeansBeforePaying() {
        energyBefore = BT().Energy;
        healthBefore = Owner->HP;
    }

    void Fire() override {
        // Energy going from 50 to 25 counts as paid, and so does a drop in health alone. If both
        // are unchanged, the cast was free and the chain stops here.
        const bool paid = BT().Energy < energyBefore || Owner->HP < healthBefore;
        // An owner already standing on the cell, as after a first charge, strikes without moving.
        if (Owner->Pos() != Cell{TX, TY}) Battle().MoveWarriorsDirectly(Owner, TX, TY);
        Battle().AttackAll(Owner, Owner->GetAroundTarget(1, shockwave ? nullptr : Owner->IsEnemy()), this);
        // A chain of free casts would never end.
        if (paid && CanGoOn()) BT().FireSkill(Owner, this);
    }

private:
    void OnAttackEffectAddBuff(AttackerWrap& atker, TargetWrap*, TargetSpan additional, Skill* skill) {
        if (!IsBlowOf(this, atker, skill)) return;
        for (const TargetWrap& hit : additional) {
            if (IsAlive(hit.Target)) Battle().GiveBuff("Stun", hit.Target, Owner);
        }
    }

    bool shockwave = false;
    // With both values at zero, a cast without a snapshot does not count as paid unless energy or
    // health is negative.
    int energyBefore = 0;
    int healthBefore = 0;
};

/// Leaves the owner's action open while a continuous charge can still be paid for.
class CrossSlashWithBuff final : public BuffWithOwnerByActiveSkill {
public:
    using BuffWithOwnerByActiveSkill::BuffWithOwnerByActiveSkill;

    void OnAttached() override {
        Listen(BT().BeforeSetActionDoneByFireSkillAt, &CrossSlashWithBuff::OnBeforeAct);
        Listen(BT().OnBeforeFireSkillAt, &CrossSlashWithBuff::BeforePaying);
        Listen(BT().OnBeforeFireSkill, &CrossSlashWithBuff::BeforePaying);
    }

private:
    CrossSlash& Slash() const { return *As<CrossSlash>(RelyOn); }

    void OnBeforeAct(Warrior*, ActiveSkill* skill, int, int, bool& setDone) {
        // The flag is only ever cleared here, so when the charge cannot go on, whatever value it
        // already had stands.
        if (skill == RelyOn && Slash().CanGoOn()) setDone = false;
    }

    void BeforePaying(Warrior*, ActiveSkill* skill) {
        if (skill == RelyOn) Slash().NoteMeansBeforePaying();
    }
};

} // namespace

void RegisterAsimov(EffectRegistry& registry) {
    registry.Skills.Add<CrossSlash>("CrossSlash");
    registry.Skills.Add<CrossSlashWithBuff>("CrossSlashWithBuff");

    RuneRegistry& runes = registry.Runes;
    runes.Switch("Shockwave", 0, &CrossSlash::Shockwave);
    runes.Switch("ContinuousCharge", 1, &CrossSlash::ContinuousCharge);
    runes.Reprice<CrossSlash>("Haste", 2, 25);
}

} // namespace Quorin
