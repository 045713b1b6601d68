// Monsters' skills that start a channelled spell, call other monsters or feed on them.

#include "battle/Effect.h"
#include "effects/skills/monsters/MonsterAttack.h"
#include "framework/random/Picks.h"
#include "skills/passives/monsters/Tactics.h"

namespace Quorin {
namespace {

// Fixes the order of a channelled skill: check Available, run OnBegin, then create the channel and
// hand it to the battle. Derived classes change only the condition and the hook.
class Ritual : public NpcActiveSkill {
public:
    Ritual(Warrior* owner, std::string_view channel) : NpcActiveSkill(owner), channel(channel) {}

    void Fire() final {
        if (!Available()) return;
        // Runs before the channel exists, so a skill that is spent by firing is already marked
        // when the battle starts working on it.
        OnBegin();
        Battle().AddChannelingSkill(Battle().CreatChannelingSkill(channel, Owner, this));
    }

private:
    virtual void OnBegin() {}

    // A view, not a copy: the text must outlive the skill. The names passed in this file are
    // string literals, which do.
    std::string_view channel;
};

// The strength of these three is only what their descriptions show: a channel strikes with its own.

class IceNova final : public Ritual, public ISkillWithAXY {
public:
    explicit IceNova(Warrior* owner) : Ritual(owner, "IceNovaBuff"), ISkillWithAXY{.Y = 200} {}

    // True in rounds 3, 6, 9 and so on.
    bool Available() override { return Battle().RoundNum % 3 == 0; }
};

class LavaBurst final : public Ritual, public ISkillWithAXY {
public:
    explicit LavaBurst(Warrior* owner) : Ritual(owner, "LavaBurstBuff"), ISkillWithAXY{.X = 100, .Y = 160} {}

    bool Trigger = false;

    // Strictly below half: at exactly 50 percent it is not yet available. Trigger is set in
    // OnBegin and not cleared again here, so each instance fires once at most.
    bool Available() override { return !Trigger && Owner->HPPercent() < 50; }

private:
    void OnBegin() override { Trigger = true; }
};

// Adds neither a condition nor a hook, so it relies on the Available it inherits.
class SandStrom final : public Ritual, public ISkillWithAXY {
public:
    explicit SandStrom(Warrior* owner) : Ritual(owner, "SandStromBuff"), ISkillWithAXY{.X = 200, .Y = 200} {}
};

class NpcSummon final : public NpcActiveSkill {
public:
    NpcSummon(Warrior* owner, std::string_view npc) : NpcActiveSkill(owner), NpcToSummon(npc) {}

    const std::string_view NpcToSummon;

    // Makes no check of its own; where and whether the creature appears is left to
    // Tactics::SummonBeside.
    void Fire() override { Tactics::SummonBeside(Owner, NpcToSummon); }
};

/// A part's skill: the bird appears beside the whole boss.
class SummonCryophoenix final : public NpcActiveSkill {
public:
    using NpcActiveSkill::NpcActiveSkill;

    // The cells are worked out anew here and in Fire, so the choice goes by the map as it is at
    // that moment.
    bool Available() override { return !FreeCells().empty(); }
    void Fire() override { Tactics::SummonOnOneOf(Owner, "Cryophoenix", FreeCells()); }

private:
    std::vector<Cell> FreeCells() const {
        const auto* part = As<BossPart>(Owner);
        // An owner that is no boss part, or a part without a master, yields an empty list, which
        // makes the skill unavailable instead of reading through a null pointer.
        return part && part->Master ? part->Master->GetAroundVacancy(1) : std::vector<Cell>{};
    }
};

// These two ignore the terrain, and are spent even when no cell is free.

class SummonKillactus final : public NpcActiveSkill {
public:
    using NpcActiveSkill::NpcActiveSkill;

    bool Trigger = false;

    bool Available() override { return !Trigger && Owner->HPPercent() < 30; }
    void Fire() override {
        if (!Available()) return;
        // Set before the cells are looked up, so the one use is gone whatever the lookup returns.
        Trigger = true;
        // Two cells are asked for, drawn with the battle's own random source. With an empty list
        // the loop has nothing to summon on.
        for (const Cell cell : FC::GetRandom(Owner->GetAroundVacancy(1), 2, Battle().SRand)) {
            Tactics::SummonAt(Owner, "Killactus", cell);
        }
    }
};

class SummonThornedHog final : public NpcActiveSkill, public WoundThresholds {
public:
    using NpcActiveSkill::NpcActiveSkill;

    // At exactly 66 percent nothing is due yet, while exactly 32 is enough for the second use.
    // Spend marks Trigger66 first and Trigger33 next, whatever the health is at that time.
    bool Available() override { return Due(Owner); }
    void Fire() override {
        if (!Available()) return;
        Spend();
        Tactics::SummonOnOneOf(Owner, "ThornedHog", Owner->GetAroundVacancy(1));
    }
};

/// The companion does the eating.
class Feast final : public NpcActiveSkill {
public:
    using NpcActiveSkill::NpcActiveSkill;

    std::string_view WithBuffType() const override { return "FeastBuff"; }
    // Offered only while the map holds a ThornedHog. Fire is empty, so the skill's effect has to
    // come from the buff named above.
    bool Available() override { return !Map().GetByType<Warrior>("ThornedHog").empty(); }
    void Fire() override {}
};

} // namespace

// "Catastrophe" uses Ritual itself, with only the channel's name supplied: it has no extra
// condition, and its OnBegin does nothing.
void RegisterMonsterRituals(EffectRegistry& registry) {
    SkillRegistry& skills = registry.Skills;
    skills.Add<Ritual>("Catastrophe", "CatastropheBuff");
    skills.Add<IceNova>("IceNova");
    skills.Add<LavaBurst>("LavaBurst");
    skills.Add<SandStrom>("SandStrom");
    skills.Add<NpcSummon>("SummonMaids", "GhostMaid");
    skills.Add<SummonCryophoenix>("SummonCryophoenix");
    skills.Add<SummonKillactus>("SummonKillactus");
    skills.Add<SummonThornedHog>("SummonThornedHog");
    skills.Add<Feast>("Feast");
}

} // namespace Quorin
