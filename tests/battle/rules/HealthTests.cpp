/*
 * Checks changes to health, shields and other attributes, together with the deaths and equipment
 * that go with them. Handlers on the battle's hooks alter, refuse or delay a change, and the tests
 * read the result from the unit's fields and the order from the notes. A real change and its
 * simulation call separate hooks, so a rule has to be registered on both for the two to agree.
 * Units start with 1000 health and 100 attack unless a test says otherwise.
 */
#include "battle/RulesTest.h"
#include "battle/records/Equip.h"

#include <optional>

namespace Quorin {
namespace {

using Health = RulesTest;

TEST_F(Health, ModifiersCompoundAndTheSimulationAgrees) {
    struct Case {
        int Dhp;
        Percents Multis;
        bool Final;
        Percents Untreatable;
        int Expected;
    };
    // Multipliers compound: 50 with +20% and -10% is 50 * 1.2 * 0.9 = 54, not the 55 of a summed
    // +10%. A loss of 7 at +50% is 10.5 and comes out as 10. A final amount skips the multipliers
    // but not the healing reductions, which are summed: -30 and -20 halve 50 to 25, where
    // compounding would leave 28. Reductions do not touch a loss, so -50 stays whole even at
    // -100%.
    const Case cases[] = {
        {50, {20, -10}, false, {}, 54}, {-7, {50}, false, {}, -10},    {50, {20}, true, {}, 50},
        {50, {}, true, {-30, -20}, 25}, {-50, {}, false, {-100}, -50},
    };
    for (const Case& c : cases) {
        Reset();
        // Starting at 500 keeps every case clear of both zero and the maximum, so the change in
        // health is the amount itself.
        const Unit hero = AddHero({.HP = 500});
        for (auto hook : {&BattlePVE::PrepareAddHPMulti, &BattlePVE::SimPrepareAddHPMulti}) {
            Watch(hook, [&](Warrior*, int, Percents& percents) { percents = c.Multis; });
        }
        for (auto hook : {&BattlePVE::IfUntreatable, &BattlePVE::SimIfUntreatable}) {
            Watch(hook, [&](Warrior*, Percents& percents, bool& untreatable) {
                percents = c.Untreatable;
                untreatable = true;
            });
        }
        EXPECT_EQ(Battle().SimulateAddHP(hero, c.Dhp, nullptr, c.Final), c.Expected);
        Battle().AddHP(hero, c.Dhp, nullptr, c.Final);
        EXPECT_EQ(hero->HP, 500 + c.Expected);
    }
}

TEST_F(Health, EachReplacingHandlerSeesTheOriginalAmountAndTheLastWins) {
    const Unit hero = AddHero({.HP = 990});
    // Both handlers are passed 25. The last one's 30 stands; chained they would have made 130.
    // From 990 that gives 1020, so 20 is reported as overflow, and OnAddHP still hears the full
    // 30.
    Watch(&BattlePVE::PrepareAddHPBasic, [](Warrior*, int dhp, int& newDhp) { newDhp = dhp + 100; });
    Watch(&BattlePVE::PrepareAddHPBasic, [](Warrior*, int dhp, int& newDhp) { newDhp = dhp + 5; });
    Watch(&BattlePVE::AfterHPOverflow, [&](Warrior*, int excess) { Note(fmt::format("over{}", excess)); });
    Watch(&BattlePVE::OnAddHP, [&](Warrior*, int dhp) { Note(fmt::format("add{}", dhp)); });
    Battle().AddHP(hero, 25);
    EXPECT_EQ(Heard(), "over20 add30");
    EXPECT_EQ(hero->HP, 1000);
}

TEST_F(Health, ARefusalStillRunsWhatWasQueuedButNotInASimulation) {
    const Unit hero = AddHero();
    const auto refuse = [&](Warrior*, int, bool& cancel, Actions& delayed) {
        cancel = true;
        // What a handler queues runs even though the change is cancelled. The simulation drops its
        // queue, so one note is expected from the two calls.
        delayed.push_back([&] { Note("queued"); });
    };
    Watch(&BattlePVE::PrepareAddHPFinal, refuse);
    Watch(&BattlePVE::SimPrepareAddHPFinal, refuse);
    EXPECT_EQ(Battle().SimulateAddHP(hero, -10), 0);
    Battle().AddHP(hero, -10);
    EXPECT_EQ(Heard(), "queued");
    EXPECT_EQ(Lost(hero), 0);
}

TEST_F(Health, AUnitDiesOnceByAnyOfTheThreeWays) {
    const std::function<void(Warrior*)> ways[] = {[&](Warrior* unit) { Battle().AddHP(unit, -1000); },
                                                  [&](Warrior* unit) { Battle().ForceAddHP(unit, -2000); },
                                                  [&](Warrior* unit) { Battle().Force2Die(unit); }};
    // This enemy stays alive throughout, so the battle does not end when a victim is removed.
    AddEnemy();
    HEAR(BeforeWarriorDying), HEAR(OnWarriorDying), HEAR(AfterWarriorDead), HEAR(AfterWarriorRemoved);
    Watch(&BattlePVE::OnBuffRemoved, [&](Buff* buff, Warrior*, std::string_view reason) {
        if (buff->ID == "SampleMark") Note(std::string(reason));
    });
    for (const auto& kill : ways) {
        const Unit victim = AddEnemy({.Skills = {"SampleMark"}});
        kill(victim);
        // The word "dead" is the reason passed to OnBuffRemoved: the victim's buffs come off after
        // AfterWarriorDead and before AfterWarriorRemoved.
        EXPECT_EQ(Heard(), "BeforeWarriorDying OnWarriorDying AfterWarriorDead dead AfterWarriorRemoved");
        for (const auto& again : ways) again(victim);
        // Of the three further attempts just one reaches the first hook, and none gets beyond it,
        // so no death is announced twice.
        EXPECT_EQ(Heard(), "BeforeWarriorDying");
    }
}

TEST_F(Health, AHandlerMayWithholdTheDeath) {
    const Unit enemy = AddEnemy();
    // The death reaches the handlers as an action held by reference. Clearing it leaves nothing to
    // carry out, so the unit stays on the map even after losing all its health.
    Watch(&BattlePVE::BeforeDied, [](Warrior*, Warrior*, std::string_view, DeathAction& die) { die = nullptr; });
    Battle().AddHP(enemy, -1000);
    EXPECT_TRUE(enemy->IsOnMap());
}

TEST_F(Health, ABossTakesItsPartsWithIt) {
    BossNpc* boss = AddBoss();
    const BossPart* part = AddPart(boss, 1, 0);
    Battle().Force2Die(boss);
    EXPECT_TRUE(part->IsDead());
    EXPECT_FALSE(part->IsOnMap());
}

TEST_F(Health, ShieldsFadeAtTheirTeamsTurnStartExceptForWhatIsKept) {
    // None for a reset that nothing hears of.
    const std::pair<std::optional<Percents>, int> cases[] = {
        {std::nullopt, 0}, {Percents{}, 0}, {Percents{30, 30}, 60}, {Percents{80, 40}, 100}};
    for (const auto& c : cases) {
        Reset();
        AddHero();
        const Unit boss = AddBoss({.ES = 100});
        // Handlers add to the amount kept instead of setting it: 30 and 30 keep 60, while 80 and
        // 40 make 120 and are held to the 100 there was.
        if (c.first) Rig(&BattlePVE::BeforeResetES, [&](Warrior*, int& kept) { kept += Sum(*c.first); });
        // The player's first turn leaves the boss's shield alone. It fades during EndTurn, when
        // the enemy team's turn starts.
        Begin();
        EXPECT_EQ(boss->ES, 100);
        EndTurn();
        EXPECT_EQ(boss->ES, c.second) << "once, although the boss covers four cells";
    }
}

TEST_F(Health, AttributesChangeUnlessRefused) {
    const Unit hero = AddHero({.MaxES = 50, .ARM = 20, .RES = 20});
    Watch(&BattlePVE::AfterAddARM, [&](Warrior*, int before, int after) { Note(fmt::format("{}>{}", before, after)); });
    Watch(&BattlePVE::BeforeAddRES, [](Warrior*, bool& allowed) { allowed = false; });
    Battle().AddARM(hero, 10, 5);
    Battle().AddRES(hero, 10, 5);
    Battle().AddATK(hero, -150);
    Battle().AddES(hero, 80);
    // Ten percent of 20 and a flat 5 turn 20 into 27. The refused resistance stays at 20, attack
    // stops at 0 instead of going negative, and the shield gain of 80 is held to the maximum of
    // 50.
    EXPECT_EQ(Heard(), "20>27");
    EXPECT_EQ(std::tuple(hero->TotalRES(), hero->ATK, hero->ES), std::tuple(20, 0, 50));
}

TEST_F(Health, EquipmentAppliesLastToFirstAndKeepsWounds) {
    const auto hero = AddHero({.HP = 250, .MaxHP = 300});
    const Unit ally = AddAlly();
    // An empty slot is allowed and skipped. Slot 2 is refused by the hook below, and its large
    // attack would show at once if it were applied.
    const EquipSlots worn{std::make_shared<Equip>(), nullptr, std::make_shared<Equip>(), std::make_shared<Equip>()};
    worn[0]->MaxHP = 100;
    worn[2]->ATK = 1000;
    worn[3]->ATK = 7;
    Watch(&BattlePVE::PrepareSetEquip, [&](const EquipPtr& piece, int, bool& apply) { apply = piece != worn[2]; });
    Watch(&BattlePVE::PrepareAddHeroAttrsByEquip, [](HeroAttrs& attrs) {
        attrs.ATK *= 2;
        attrs.Set("HP", 50);
    });

    Battle().SetEquips(worn, Teams::Player);
    // Two pieces go on, and for each the hook sets 50 health, so 250 becomes 350 while the missing
    // 50 stays missing. Slot 3's attack of 7 is doubled to 14. The ally gets nothing.
    EXPECT_EQ(std::tuple(hero->HP, hero->MaxHP, hero->ATK, ally->ATK), std::tuple(350, 400, 114, 100));
    Battle().UnsetEquipInBattle(worn[0], Teams::Player);
    // The piece's own 100 comes off the health, not the 50 that the hook let it add.
    EXPECT_EQ(std::tuple(hero->HP, hero->MaxHP), std::tuple(250, 300));
    // Slot 3 is listed before slot 0, which shows the order of application. Taking a piece off
    // keeps its entry and marks it false.
    EXPECT_EQ(Battle().Equips, (OrderedMap<EquipPtr, bool>{{worn[3], true}, {worn[0], false}}));

    const auto late = AddHero();
    // A hero who arrives later gets what the given slots hold, including slot 0, which was taken
    // off in battle. The first hero's attack stays at 114, so nothing is applied to him twice.
    Battle().SetEquipsAttrToHero(worn, late);
    EXPECT_EQ(std::tuple(late->MaxHP, late->ATK, hero->ATK), std::tuple(1100, 114, 114));

    const CapturedLog log;
    HeroAttrs().Set("Luck", 1);
    EXPECT_THAT(log.Messages, testing::ElementsAre("can not find attr Luck"));
}

} // namespace
} // namespace Quorin
