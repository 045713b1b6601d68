/*
 * Checks how skills, runes, forms and map items are made from their tables and how they behave on
 * a unit. The factory tests change a table and make the object again, since prepared data must
 * never outlive the row or class it came from. The others place units in a battle and look at
 * their skills, buffs and targets as these are added, replaced or removed. FailureOf returns the
 * message of an expected exception.
 */
#include <fmt/format.h>

#include <array>
#include <functional>
#include <string>
#include <utility>

#include "battle/RulesTest.h"
#include "battle/factories/MapItemFactory.h"
#include "battle/factories/SkillFactory.h"

namespace Quorin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using SkillFrames = RulesTest;

TEST_F(SkillFrames, TheFactorySetsTheTablesNumbersOrSaysWhatIsWrong) {
    const auto create = [](std::string_view id) { return SkillFactory::Instance().CreateUnowned(id); };
    // Each decimal digit stands for one distance, counted from the right: 101 has its first and
    // third digits set and gives {1, 3}, and 20 gives {2}. Zero and negative numbers give no
    // distance.
    const std::pair<int, Distances> ranges[] = {{1, {1}}, {11, {1, 2}}, {101, {1, 3}}, {20, {2}}, {0, {}}, {-1, {}}};
    for (const auto& [digits, distances] : ranges) {
        Tune("SampleBolt", {{"Range", digits}});
        EXPECT_EQ(As<ISkillWithRange>(create("SampleBolt").get())->Range, distances) << digits;
    }
    EXPECT_EQ(FailureOf([&] { create("Nothing"); }), "no such a skill: Nothing");
    Tune("SampleMark", {{"RoundNum", 1}});
    EXPECT_EQ(FailureOf([&] { create("SampleMark"); }), "no such a property: RoundNum for Quorin.SampleMark");

    Data().BattleEffects = {{"", {.id = "", .desc = "x"}},
                            {"Gale", {.id = "Gale", .desc = "<t>Wind</t> and <t>rain</t>"}}};
    EXPECT_EQ(SkillFactory::GetBattleEffectInfo(""), nullptr);
    EXPECT_EQ(SkillFactory::GetBattleEffectInfo("Gale")->puredesc(), "Wind and rain");

    const CapturedLog log;
    EXPECT_EQ(SkillFactory::Instance().CreateBattleEffect("Nothing"), nullptr);
    EXPECT_THAT(log.Messages, ElementsAre("type doesn't exist : Nothing"));
}

TEST_F(SkillFrames, TheFactoryFollowsEveryChangeOfTheTableAndOfTheClasses) {
    // Makes a new skill on each call, so the numbers show what the factory sets now and not what
    // an earlier object was given.
    const auto numbers = [](std::string_view id) {
        const auto skill = SkillFactory::Instance().CreateUnowned(id);
        const auto* axy = As<ISkillWithAXY>(skill.get());
        return std::array{axy->A, axy->X, axy->Y};
    };
    using Numbers = std::array<int, 3>;
    auto& skills = Data().Skills;
    skills.Set("SampleBolt", {{"A", 1}});
    EXPECT_EQ(numbers("SampleBolt"), (Numbers{1, 0, 0}));

    // The changes build on one another, so their order is part of the test. The replaced row again
    // has two entries, which a comparison of sizes would miss; the filler rows and classes make
    // the containers grow, which may move what they hold.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a number changed in place", [&] { skills["SampleBolt"].Set("A", 2); }},
        {"a number added", [&] { skills["SampleBolt"].Set("X", 3); }},
        {"the row replaced by one as long",
         [&] {
             skills.Set("SampleBolt", {{"Y", 4}, {"A", 5}});
         }},
        {"the rows moved",
         [&] {
             for (int i = 0; i < 50; ++i) skills.Set("Filler" + std::to_string(i), {});
         }},
        {"the row gone", [&] { skills.Remove("SampleBolt"); }},
        {"the table made anew",
         [&] {
             auto copy = skills;
             copy.Set("SampleBolt", {{"X", 6}});
             skills = std::move(copy);
         }},
        {"the classes moved",
         [&] {
             for (int i = 0; i < 50; ++i) Classes().Skills.Add<Sample::Bolt>(fmt::format("Bolt{}", i));
         }},
    };
    // From {1, 0, 0}, A becomes 2, then X becomes 3. The new row sets A to 5 and Y to 4 and drops
    // X, and the fillers change nothing. With its row gone the skill is still made, with zeros,
    // until the new table brings X = 6.
    const Numbers expected[] = {{2, 0, 0}, {2, 3, 0}, {5, 0, 4}, {5, 0, 4}, {0, 0, 0}, {0, 6, 0}, {0, 6, 0}};
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        changes[i].second();
        EXPECT_EQ(numbers("SampleBolt"), expected[i]) << changes[i].first;
    }

    // A row that the class cannot take fails each time, and once mended makes skills again.
    skills.Set("SampleBolt", {{"A", 7}, {"Nope", 1}});
    // The second try must fail as the first did; a half-prepared row kept from the first would let
    // it pass with wrong numbers.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(FailureOf([&] { numbers("SampleBolt"); }), "no such a property: Nope for Quorin.SampleBolt");
    }
    skills["SampleBolt"].Remove("Nope");
    EXPECT_EQ(numbers("SampleBolt"), (Numbers{7, 0, 0}));
}

TEST_F(SkillFrames, TheLastActiveSkillIsTheDefaultAndOnlyABornOneGetsItsCompanion) {
    const Unit hero = AddHero({.Skills = {"SampleBolt", "SampleEscortedBolt"}});
    ActiveSkill* escorted = hero->GetDefaultActiveSkill();
    ASSERT_EQ(escorted->ID, "SampleEscortedBolt");
    // Skill and companion point at each other: RelyOn leads from the buff to the skill and
    // WithBuff back.
    EXPECT_EQ(hero->GetBuffSkill<BuffWithOwnerByActiveSkill>()->RelyOn, escorted);
    EXPECT_EQ(escorted->WithBuff, hero->GetBuffByID("SampleCompanion"));
    EXPECT_EQ(FailureOf([&] { hero->AddActiveSkill(escorted, false); }),
              "skill named: SampleEscortedBolt has aleardy existed. Use ReplaceActiveSkill to replace it.");

    hero->RemoveActiveSkill(escorted);
    // The default becomes empty; it does not fall back to SampleBolt, which the hero still has.
    EXPECT_EQ(hero->GetDefaultActiveSkill(), nullptr);
    EXPECT_EQ(FailureOf([&] { hero->RemoveActiveSkill(escorted); }),
              "skill named: SampleEscortedBolt doest not exist.");

    hero->ReplaceActiveSkill("SampleBolt", "SampleEscortedBolt");
    EXPECT_THAT(hero->ActiveSkills(), ElementsAre(hero->GetDefaultActiveSkill()));
    // The same skill that had a companion at birth gets none when it is brought in later.
    EXPECT_EQ(hero->GetDefaultActiveSkill()->WithBuff, nullptr);
}

TEST_F(SkillFrames, InnateSkillsAreToldFromThoseAddedLater) {
    const Unit hero = AddHero({.Skills = {"SampleBolt", "SampleMark"}});
    const Unit enemy = AddEnemy({.Skills = {"SampleMark"}});
    const auto born = [](const Skill* skill) {
        // The predicate accepts only SampleMark, yet the hero's active skill counts as innate
        // without it. A buff given during the battle does not, and neither does a buff of the
        // ground.
        return SkillEx::BornSkillOrBuff(skill, [](const Skill* shown) { return shown->ID == "SampleMark"; });
    };
    EXPECT_TRUE(born(hero->GetDefaultActiveSkill()));
    for (const Unit& unit : {hero, enemy}) {
        EXPECT_TRUE(born(unit->GetBuffByID("SampleMark")));
        EXPECT_FALSE(born(Give(unit, "SampleStacking")));
    }
    EXPECT_FALSE(born(Battle().GroundBuffs.front()));
}

TEST_F(SkillFrames, MonstersFindTheirTargets) {
    const Unit caster = AddEnemy({.At = {{5, 2}}, .Skills = {"SampleBolt"}});
    auto* bolt = caster->GetActiveSkill<NpcActiveSkill>();
    const auto expectNobody = [&] {
        // The finders share one signature, so a member pointer can run them all. With nobody to
        // hit, each must return null and not a unit that is out of the question.
        for (const auto finder :
             {&NpcActiveSkill::FindNearestTarget, &NpcActiveSkill::FindFarestTarget, &NpcActiveSkill::FindMinHPTarget,
              &NpcActiveSkill::FindMaxHPTarget, &NpcActiveSkill::FindMinARMTarget}) {
            EXPECT_EQ((bolt->*finder)(), nullptr);
        }
        EXPECT_EQ(bolt->FindTargetByARM(false), nullptr);
        EXPECT_THAT(bolt->FindRandomTargets(), IsEmpty());
    };
    expectNobody();
    // The fallen lie on the map until the rules take them off: nearest, weakest and best armoured, yet no target.
    Warrior* fallen = AddHero({.At = {{5, 1}}, .ARM = 50});
    fallen->HP = 0;
    expectNobody();

    // Right and left are both two steps from the caster, and far is seven away. Left and far share
    // the highest health, so scan order has to settle two of the answers.
    Warrior* right = AddHero({.At = {{7, 2}}, .HP = 10});
    Warrior* left = AddHero({.At = {{3, 2}}, .HP = 500});
    Warrior* far = AddHero({.At = {{0, 0}}, .HP = 500});
    EXPECT_EQ(bolt->FindNearestTarget(), left) << "ties go to the first in scan order";
    EXPECT_EQ(bolt->FindFarestTarget(), far);
    EXPECT_EQ(bolt->FindMinHPTarget(), right);
    EXPECT_EQ(bolt->FindMaxHPTarget(), far);
    // None of the living has armour, so far wins as the first in scan order. Asked for the best
    // armoured, the finder returns null instead of a unit with none.
    EXPECT_EQ(bolt->FindMinARMTarget(), far);
    EXPECT_EQ(bolt->FindTargetByARM(false), nullptr);
    EXPECT_THAT(bolt->FindRandomTargets(), testing::UnorderedElementsAre(right, left, far));
    Battle().RemoveWarrior(fallen);
    // The targets come in scan order, which goes by column: x is 0, 3 and 7.
    EXPECT_THAT(SkillEx::AllAvaliableTargets(bolt), ElementsAre(far, left, right));
    // Something on the map that is not a warrior must be turned down, just as null is.
    const MapDecoration tree(&Battle());
    EXPECT_FALSE(SkillEx::EnemyChecker(bolt, &tree));
    EXPECT_FALSE(SkillEx::EnemyChecker(bolt, nullptr));

    const auto find = [&](bool taunts) { return bolt->FindTarget(taunts, &NpcActiveSkill::FindNearestTarget); };
    auto* taunt = As<ISkillWithTaunt>(Battle().GiveBuff("Taunt", caster));
    EXPECT_EQ(find(true), left) << "a copied taunt names nobody";
    // Once it names somebody, the taunt overrides the finder, but only when the caller lets taunts
    // count, and only while the taunter lives.
    taunt->TauntBy = far;
    EXPECT_EQ(find(true), far);
    EXPECT_EQ(find(false), left);
    Battle().Force2Die(far);
    EXPECT_EQ(find(true), left);
}

TEST_F(SkillFrames, ARuneActsUntilItsHeroLeaves) {
    Tune("Artisan", {{"EN2Add", 7}});
    // Recycle acts on the Artisan skill, so the hero needs both.
    const auto hero = AddHero({.Named = "Smith", .Skills = {"Artisan"}, .Runes = {"Recycle", "Finesse"}});
    // Another hero stays on the field when Smith is taken off it.
    AddHero();
    const Unit robot = AddAlly({.Named = "EMP616"});
    Begin();
    Battle().Force2Die(robot);
    EXPECT_EQ(Battle().Energy, 17);
    // Recycle sits in slot 2 although it is listed first: a rune has a fixed slot, and its ID
    // joins the hero's name with that slot.
    EXPECT_EQ(hero->Runes()[2]->ID(), "SmithRune2");

    EXPECT_THAT(hero->AttackRange, ElementsAre(1, 2));
    // Taking the hero off must undo what its runes did: the distance 2 added by Finesse goes, and
    // no rune or buff stays behind.
    Battle().RemoveWarrior(hero);
    EXPECT_THAT(hero->AttackRange, ElementsAre(1));
    EXPECT_THAT(hero->AllNonNullRunes(), IsEmpty());
    EXPECT_THAT(hero->Buffs(), IsEmpty());
    EXPECT_EQ(FailureOf([&] { AddHero({.Named = "Clerk", .Runes = {"Recycle"}}); }),
              "Clerk lacks the skill that ClerkRune2 acts on");
}

TEST_F(SkillFrames, AFormChangesWhatItNamesAndRemovesBuffsBeforeAddingThem) {
    // The form both removes and adds SampleMark. If it added first, the removal would take the new
    // one away, or the old one would stay. POW and range are not named, so they keep 30 and {2},
    // and the negative ATK is held at 0.
    Data().States.Set("Mist", {.ATK = -5, .Buffs2Remove = {"SampleMark"}, .Buffs2Add = {"SampleMark"}});
    const Unit hero = AddHero({.POW = 30, .Range = Distances{2}, .Skills = {"SampleMark"}});
    const Buff* before = hero->GetBuffByID("SampleMark");
    Watch(&Battle::AfterAddBuff,
          [&](Buff* buff, Warrior* by) { Note(buff->ID + (by == hero ? " by itself" : " by another")); });
    Battle().Transform(hero, "Mist");
    EXPECT_EQ(Heard(), "SampleMark by itself");
    EXPECT_EQ(std::tuple(hero->State, hero->ATK, hero->POW, hero->AttackRange),
              std::tuple("Mist", 0, 30, Distances{2}));
    // One mark is left, and it is not the one from before the change.
    EXPECT_THAT(hero->Buffs(), ElementsAre(testing::Ne(before)));
    EXPECT_EQ(FailureOf([&] { Battle().Transform(hero, "Fog"); }), "no such state: Fog");
}

TEST_F(SkillFrames, RandomItemsAreThoseOfTheEnvironmentThatAreNoObstacles) {
    // Crate fits the environment but is an obstacle, and Shell belongs to another one, so only
    // Lamp and Barrel remain, in the order of the table.
    Data().MapItems = {{"Crate", {.Env = std::vector{10}, .IsObstacle = 1}},
                       {"Lamp", {.Env = std::vector{0, 10}}},
                       {"Shell", {.Env = std::vector{7}}},
                       {"Barrel", {.Env = std::vector{10}}}};
    EXPECT_THAT(MapItemFactory::AvailableItems("Warehouse"), ElementsAre("Lamp", "Barrel"));
    // An unknown environment is an error, not an empty list.
    EXPECT_ANY_THROW(MapItemFactory::AvailableItems("Moon"));
    // The lists are kept between battles, and must follow the table as it changes.
    Data().MapItems.Set("Drum", {.Env = std::vector{10}});
    Data().MapItems.Remove("Lamp");
    EXPECT_THAT(MapItemFactory::AvailableItems("Warehouse"), ElementsAre("Barrel", "Drum"));
    // The table is replaced as a whole, unlike the edits above, and the kept list must notice that
    // too.
    Data().MapItems = {{"Shell", {.Env = std::vector{10}}}};
    EXPECT_THAT(MapItemFactory::AvailableItems("Warehouse"), ElementsAre("Shell"));
    EXPECT_EQ(FailureOf([&] { MapItemFactory::Create("Urn", Battle()); }), "no such an item: Urn");
}

} // namespace
} // namespace Quorin
