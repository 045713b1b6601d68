#pragma once

#include <string>
#include <utility>

#include "data/GameData.h"
#include "support/battle/Skirmish.h"
#include "support/common/CapturedLog.h"
#include "support/common/FailureOf.h"

/// Notes each firing of the hook, by name, for `Heard`.
#define HEAR(hook) Watch(&BattlePVE::hook, [this] { Note(#hook); })

namespace Quorin {

/// Stand-ins for the game's effects, so that the rules are tested apart from what is built on them.
namespace Sample {

class Control final : public CountDownBuffWithOwner, public ISkillWithControl, public Harmful {
public:
    using CountDownBuffWithOwner::CountDownBuffWithOwner;
};

class Stacking final : public CountDownBuffWithOwner, public Layered<2, 5>, public Helpful {
public:
    using CountDownBuffWithOwner::CountDownBuffWithOwner;
    int Attachments = 0;
    int Updates = 0;

    void OnAttached() override {
        ++Attachments;
        CountDownBuffWithOwner::OnAttached();
    }
    void UpdateOwnerAttrs() override { ++Updates; }
};

class Wound final : public DotDamageDebuff, public Layered<3, 5> {
public:
    explicit Wound(Warrior* owner) : DotDamageDebuff(owner, Damage::Physic, 5) {}
};

/// Gives its owner 1 ATK when it completes, and 1 POW when it breaks.
class Channel final : public Channeling {
public:
    explicit Channel(Warrior* owner) : Channeling(owner, 2) {}
    bool Steadfast = false;

    bool Interruptable() const override { return !Steadfast; }
    void OnChannelingEnd() override { ++Owner->ATK; }
    void OnChannelingBreaked() override { ++Owner->POW; }
};

class Bolt : public NpcActiveSkill,
             public Deals<Damage::Magic>,
             public ISkillWithAXY,
             public ISkillWithRange,
             public ISkillWithPosSel,
             public ISkillWithTargetFilter {
public:
    using NpcActiveSkill::NpcActiveSkill;
    bool TargetFilter(BattleMapObj* obj) const override { return SkillEx::EnemyChecker(this, obj); }
    void Fire() override { Battle().Attack(Owner, SkillEx::Target(this), TX, TY, this); }
};

class EscortedBolt final : public Bolt {
public:
    using Bolt::Bolt;
    std::string_view WithBuffType() const override { return "SampleCompanion"; }
};

} // namespace Sample

class RulesTest : public BattleTest {
protected:
    RulesTest() {
        auto& skills = Classes().Skills;
        skills.Add<Sample::Control>("SampleControl");
        skills.Add<Sample::Stacking>("SampleStacking");
        skills.Add<Sample::Wound>("SampleWound");
        skills.Add<Sample::Channel>("SampleChannel");
        skills.Add<Sample::Bolt>("SampleBolt");
        skills.Add<Sample::EscortedBolt>("SampleEscortedBolt");
        skills.Add<BuffWithOwnerByActiveSkill>("SampleCompanion");
        skills.Add<BuffWithOwner>("SampleMark");
        Tune("SampleControl", {{"RoundNum", 1}, {"MaxRoundNum", 1}});
        Tune("SampleStacking", {{"RoundNum", 2}, {"MaxRoundNum", 3}});
        Tune("SampleWound", {{"RoundNum", 2}, {"MaxRoundNum", 2}});
        Tune("SampleBolt", {{"A", 10}, {"X", 50}, {"Y", 200}, {"Range", 101}});
        Tune("CounterAttack", {{"FinalDamageFact", -50}});
    }

    void Note(const std::string& what) { heard += heard.empty() ? what : " " + what; }
    /// What was noted since the last call, with blanks between.
    std::string Heard() { return std::exchange(heard, {}); }

    BattleMap& Map() { return Battle().Map(); }

    /// A part of the boss, that many cells from its anchor.
    BossPart* AddPart(BossNpc* boss, int dx, int dy) {
        auto* part = Battle().Make<BossPart>(&Battle(), std::nullopt, boss, dx, dy);
        part->ID = "Part" + std::to_string(boss->Subs.size());
        part->Team = boss->Team;
        part->HP = part->MaxHP = 300;
        boss->Subs.push_back(part);
        Battle().AddWarriorAt(boss->Pos().X + dx, boss->Pos().Y + dy, part);
        return part;
    }

private:
    std::string heard;
};

inline void PrintTo(Cell cell, std::ostream* out) {
    *out << '(' << cell.X << ", " << cell.Y << ')';
}

} // namespace Quorin
