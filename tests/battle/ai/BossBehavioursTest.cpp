/*
 * Stages small battles and checks which skills the boss AIs fire, and in what order. Stage builds
 * a fresh board with one hero and one boss, whose blank skills are fired without any effect. A
 * test makes skills unavailable through the shared set spent; CastIn then ends turns and hands
 * back the IDs that the OnFireSkill watcher gathered in cast. The last two tests set up their own
 * boards and judge by the damage that heroes take.
 */
#include <set>

#include "data/GameData.h"
#include "support/battle/Skirmish.h"
#include "support/common/FailureOf.h"

namespace Quorin {
namespace {

using IDs = std::vector<std::string>;

/// Stands in for any skill: it does nothing, and is available unless its ID is among the spent ones.
class Blank final : public NpcActiveSkill {
public:
    Blank(Warrior* owner, const std::set<std::string>* spent) : NpcActiveSkill(owner), spent(spent) {}
    bool Available() override { return !spent->contains(ID); }
    void Fire() override {}

private:
    const std::set<std::string>* spent;
};

class EndlessChannel final : public Channeling {
public:
    explicit EndlessChannel(Warrior* owner) : Channeling(owner, 99) { ID = "EndlessChannel"; }
    void OnChannelingEnd() override {}
};

class BossBehaviours : public BattleTest {
protected:
    // Empties spent but not cast, so collect the casts with CastIn before staging again, or they
    // show up in the next result.
    Actor<BossNpc> Stage(const std::string& ai, const IDs& skills, const std::string& row = {}) {
        Reset();
        spent.clear();
        AddHero({.At = Cell{0, 0}});
        const auto boss = AddBoss({.ID = row, .AI = ai});
        Arrange([&] {
            for (const std::string& id : skills) Teach(boss, id);
        });
        Watch(&BattlePVE::OnFireSkill, [this](Warrior*, ActiveSkill* skill) { cast.push_back(skill->ID); });
        return boss;
    }

    void Teach(Warrior* unit, const std::string& id) {
        Blank* skill = Battle().Make<Blank>(unit, &spent);
        skill->ID = id;
        unit->AddSkill(skill);
    }

    IDs CastIn(int turns) {
        EndTurn(turns);
        // Taking the list leaves cast empty, so a call reports just the turns it ended.
        return std::exchange(cast, {});
    }

    std::set<std::string> spent;
    IDs cast;
};

TEST_F(BossBehaviours, CastTheFirstAvailableSkillAndTheLastRegardless) {
    const std::pair<std::string, IDs> bosses[] = {
        {"Arktos", {"WingStrike", "HungryCrows"}},
        {"Elisa", {"BloodPlague", "BloodNova"}},
        {"Tylan", {"DeadHowling", "Cleave"}},
        {"Cthul", {"BlackFog", "Prey", "Venom"}},
        {"AmirSaud", {"SummonKillactus", "SandStrom"}},
        {"Reagar", {"LavaBurst", "Explosion", "FireBreathLion"}},
        {"Hakyo", {"IceNova", "IceSpear"}},
        {"Yan", {"SummonThornedHog", "Feast", "EarthquakeBoss", "HerdRush"}},
    };
    for (const auto& [ai, skills] : bosses) {
        SCOPED_TRACE(ai);
        Stage(ai, skills);
        // The last skill is spent from the start and must be fired all the same. For Cthul, turn
        // one gives BlackFog, turn two Prey, and turn three Venom, though Venom was never
        // available.
        spent.insert(skills.back());
        for (const std::string& id : skills) {
            EXPECT_EQ(CastIn(1), IDs{id});
            spent.insert(id);
        }
    }
}

TEST_F(BossBehaviours, OnlyArktosAndYanCastWhileChanneling) {
    for (const std::string ai : {"Arktos", "Elisa", "Tylan", "Cthul", "AmirSaud", "Reagar", "Hakyo", "Yan"}) {
        // One list serves every AI, with a skill in it for each, so an empty result comes from the
        // channeling and not from a lack of skills.
        const auto boss = Stage(ai, {"WingStrike", "BloodNova", "DeadHowling", "BlackFog", "SummonKillactus",
                                     "LavaBurst", "IceNova", "SummonThornedHog"});
        Arrange([&] { Battle().AddChannelingSkill(Battle().Make<EndlessChannel>(boss)); });
        EXPECT_EQ(CastIn(1).size(), ai == "Arktos" || ai == "Yan" ? 1u : 0u) << ai;
    }
}

TEST_F(BossBehaviours, ElisaKeepsEveryThirdRoundForHerCatastrophe) {
    Stage("Elisa", {"Catastrophe", "BloodPlague", "BloodNova"});
    // Catastrophe is taught first and is available from turn one, yet it waits for turn three.
    EXPECT_EQ(CastIn(4), (IDs{"BloodPlague", "BloodPlague", "Catastrophe", "BloodPlague"}));
    Stage("Elisa", {"Catastrophe", "BloodNova"});
    // Without BloodPlague she falls through to BloodNova rather than fire Catastrophe early.
    EXPECT_EQ(CastIn(1), IDs{"BloodNova"});
}

TEST_F(BossBehaviours, LivingPartsCastBeforeTheBoss) {
    // The row is not an aggregate, so it is filled field by field.
    const auto physical = [](int dx) {
        BossOrPartConfig part;
        part.Dx = dx;
        part.AttackType = "physic";
        part.MaxHP = 100;
        return part;
    };
    BossOrPartConfig row = physical(0);
    row.Width = 2;
    row.Height = 2;
    Table<BossOrPartConfig> parts;
    parts.Set("Left", physical(0));
    parts.Set("Right", physical(1));
    row.Subs = parts;
    Data().Bosses.Set("Giant", row);
    const auto boss = Stage("Hakyo", {"IceNova", "IceSpear"}, "Giant");
    Arrange([&] {
        // Each skill bears its part's own ID, so the cast list tells which part acted.
        for (BossPart* part : boss->Subs) Teach(part, part->ID);
    });
    EXPECT_EQ(CastIn(1), (IDs{"Left", "Right", "IceNova"}));

    Arrange([&] { Battle().Force2Die(boss->Subs[0]); });
    EXPECT_EQ(CastIn(1), (IDs{"Right", "IceNova"}));

    Arrange([&] { Battle().AddChannelingSkill(Battle().Make<EndlessChannel>(boss)); });
    EXPECT_EQ(CastIn(1), IDs{"Right"});
}

TEST_F(BossBehaviours, AMissingSkillIsNamed) {
    const auto boss = Stage("Tylan", {"Cleave"});
    EXPECT_EQ(FailureOf(boss->AI->ActFirst), "the AI of " + boss->ID + " needs the skill DeadHowling");
}

TEST_F(BossBehaviours, EveryShippedBossHasTheSkillsItsAIAsksFor) {
    // Reset runs inside the loop, so the loop walks a copy of the table and not the one that
    // Data() holds.
    for (const auto& [id, row] : Table<BossOrPartConfig>(Data().Bosses)) {
        SCOPED_TRACE(id);
        Reset();
        const Unit hero = AddHero({.At = Cell{0, 0}, .MaxHP = 100000});
        AddBoss({.ID = id});
        EndTurn(6);
        EXPECT_GT(Lost(hero), 0);
    }
}

TEST_F(BossBehaviours, SakiaStrikesTheNearestHeroAtAnyRange) {
    // The far hero joins first and has 1 health, so neither order of entry nor weakness may
    // decide. The boss covers (3, 1) to (4, 2), which puts the near hero 4 cells off and the far
    // one 8.
    const Unit far = AddHero({.At = Cell{9, 5}, .HP = 1});
    const Unit near = AddHero({.At = Cell{0, 0}});
    AddBoss({.AI = "Sakia"});
    EndTurn();
    EXPECT_EQ(Lost(near), 100);
    EXPECT_FALSE(far->IsDead());
}

} // namespace
} // namespace Quorin
