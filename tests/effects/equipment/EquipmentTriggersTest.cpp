/*
 * Checks what equipment effects do when blows, deaths, ticks and newly given statuses set them
 * off. Duel rebuilds the battle with the chosen effects and replaces the fixture's hero and foe,
 * so extra units are added after it, never before. The tests then drive attacks, gifts of statuses
 * or the end of a turn, and read health, shields, energy, statuses and layers. Most of them also
 * bring in an ally, a mate or the foe's own blow, to show which side and which units an effect
 * leaves alone.
 */
#include "effects/equipment/GroundEffectTest.h"

namespace Quorin {
namespace {

using EquipmentTriggers = GroundEffectTest;

TEST_F(EquipmentTriggers, AHerosAttackLeavesStatuses) {
    // RaidPoison takes no hold on a foe that counters, unless NoBack is worn as well. IsFrogPoison
    // and IsMysticSword change what the hero's hit inflicts, but a Poisoning that the foe had from
    // the start stays as it is. The last two rows show that AddUntreatableOnCrit waits for a
    // critical hit.
    const struct {
        std::vector<Brought> Effects;
        std::string OnFoe;
        Duellists Units = {};
    } cases[]{
        {{{"RaidBleed"}}, "Bleeding"},
        {{{"RaidBurning"}}, "Burning"},
        {{{"RaidPoison"}}, "Poisoning"},
        {{{"RaidPoison"}}, "", {.Foe = {.Counters = true}}},
        {{{"RaidPoison"}, {"NoBack"}}, "Poisoning", {.Foe = {.Counters = true}}},
        {{{"RaidPoison"}, {"IsFrogPoison"}, {"IsMysticSword"}}, "FrogPoison"},
        {{{"RaidBleed"}, {"IsMysticSword"}}, "MysticSword"},
        {{{"IsFrogPoison"}}, "Poisoning", {.OnFoe = {"Poisoning"}}},
        {{{"AddUntreatableOnCrit"}}, ""},
        {{{"AddUntreatableOnCrit"}, {"RaidCrit"}, {"CritLock"}}, "Untreatable"},
    };
    for (const auto& row : cases) {
        Duel(row.Effects, row.Units);
        // The foe strikes as well, so an effect that served both sides would leave a status on the
        // hero and fail the last check.
        Attack(foe, hero);
        Attack(hero, foe);
        EXPECT_EQ(StatusesOf(foe), row.OnFoe) << row.Effects.front().ID;
        EXPECT_EQ(StatusesOf(hero), "") << row.Effects.front().ID;
    }
}

TEST_F(EquipmentTriggers, KillsChainWhileEnemiesAreInReach) {
    Duel({{"KillChase"}}, {.Foe = {.HP = 200}});
    auto second = AddEnemy({.At = Cell{2, 2}, .HP = 100});
    auto third = AddEnemy({.At = Cell{1, 1}, .HP = 100});
    auto far = AddEnemy({.At = Cell{2, 3}});
    Attack(hero, foe);
    // The first blow leaves the foe 100 of its 200 health. Without a kill there is no chase, and
    // the two neighbours keep their 100 each.
    EXPECT_EQ(second->HP + third->HP, 200);
    Ready(hero);
    Attack(hero, foe);
    EXPECT_TRUE(second->IsDead() && third->IsDead());
    // At (2, 3) this enemy is two cells from the hero at (2, 1), so the chain ends before it.
    EXPECT_EQ(Lost(far), 0);
}

TEST_F(EquipmentTriggers, AChaseDrawsOnlyToChooseBetweenEnemiesInReach) {
    // Enemies beside the hero, and whether the chase drew.
    const std::pair<std::vector<Cell>, bool> cases[]{{{}, false}, {{{2, 2}}, false}, {{{2, 2}, {1, 1}}, true}};
    for (const auto& [cells, draws] : cases) {
        Duel({{"KillChase"}}, {.Foe = {.HP = 100}});
        std::vector<Unit> near;
        for (const Cell cell : cells) near.push_back(AddEnemy({.At = cell, .HP = 100}));
        // A copy of the generator, so that calling Next on it does not disturb the battle's own
        // sequence. If the attack drew nothing, both copies give the same next number. With two
        // neighbours the first chase has to choose; the second has just one left.
        SRandom before = Battle().SRand;
        Attack(hero, foe);
        SRandom after = Battle().SRand;
        EXPECT_EQ(before.Next() != after.Next(), draws) << cells.size();
        // Each kill chains to the next.
        EXPECT_TRUE(std::ranges::all_of(near, [](const Unit& unit) { return unit->IsDead(); })) << cells.size();
    }
}

TEST_F(EquipmentTriggers, OnlyTheTeamsHeroesInflictTheStrongerPoison) {
    Duel({{"IsFrogPoison"}});
    auto ally = AddAlly({.At = Cell{4, 1}});
    auto other = AddEnemy({.At = Cell{3, 2}});
    // The last argument is the giver. Only the hero's gift becomes FrogPoison: an ally's, an
    // enemy's and one without a giver stay Poisoning.
    Give(foe, "Poisoning", hero);
    Give(other, "Poisoning", ally);
    Give(hero, "Poisoning", other);
    Give(ally, "Poisoning");
    EXPECT_THAT((std::array{StatusesOf(foe), StatusesOf(other), StatusesOf(hero), StatusesOf(ally)}),
                testing::ElementsAre("FrogPoison", "Poisoning", "Poisoning", "Poisoning"));
}

TEST_F(EquipmentTriggers, AHitOnAHeroSetsOffEveryReaction) {
    Duel({{"ShareDamage", 10}, {"AttackedToBurn"}, {"DamagedBurn"}, {"DamagedEnergy", 7}, {"DamagedSHD", 25}},
         {.Hero = {.MaxES = 200}, .Foe = {.ATK = 0, .POW = 100, .AttackType = "magic"}});
    auto mate = AddHero({.MaxES = 50});
    auto ally = AddAlly({.At = Cell{4, 1}, .MaxES = 50});
    // The ally is hit first, while energy and statuses are still untouched, to show that a blow on
    // a unit that is no hero sets off nothing.
    Attack(foe, ally);
    EXPECT_EQ(Battle().Energy, 0);
    EXPECT_EQ(StatusesOf(foe), "");

    Attack(foe, hero);
    // ShareDamage gives a tenth of the maximum of 200, which is 20, and DamagedSHD a quarter of
    // the 100 magic damage, which is 25. The mate gets a tenth of its own 50; the ally has the
    // same maximum but gets nothing.
    EXPECT_EQ(hero->ES, 20 + 25);
    EXPECT_EQ(mate->ES, 5);
    EXPECT_EQ(ally->ES, 0);
    EXPECT_EQ(Battle().Energy, 7);
    EXPECT_EQ(StatusesOf(hero), "Burning");
    EXPECT_EQ(StatusesOf(foe), "Burning");

    EndTurn();
    EXPECT_EQ(Battle().Energy, 14); // the fire's tick
}

TEST_F(EquipmentTriggers, ATickSetsOffOnlyTheReactionsThatNeedNoAttacker) {
    Duel({{"ShareDamage", 10}, {"DamagedSHD", 50}, {"AttackedToBurn"}},
         {.Hero = {.MaxES = 1000}, .OnHero = {"Burning"}});
    auto mate = AddHero({.MaxES = 100});
    // The turn's start resets the shields after the tick, so they are counted as they come.
    std::vector<std::pair<bool, int>> shields;
    Watch(&BattleHooks::AfterAddES, [&](Warrior* unit, int des) { shields.emplace_back(unit == mate, des); });
    EndTurn();
    EXPECT_EQ(Lost(hero), 200);
    // Half of the fire's magic damage, then a tenth of each hero's maximum.
    EXPECT_THAT(shields, testing::ElementsAre(std::pair(false, 100), std::pair(false, 100), std::pair(true, 10)));
    // The fire has no attacker whom AttackedToBurn could burn in return.
    EXPECT_EQ(StatusesOf(foe), "");
}

TEST_F(EquipmentTriggers, LeechingCountsShieldAndHealthAndRoundsDown) {
    Duel({{"Leach", 10}, {"LeachRS", 20}}, {.Hero = {.HP = 500, .MaxES = 50, .ATK = 25}, .Foe = {.HP = 500, .ES = 15}});
    Attack(foe, hero);
    Attack(hero, foe);
    // The foe's blow takes the hero from 500 to 400. His own blow of 25 breaks 15 shield and takes
    // 10 health, and all 25 count: a tenth is 2.5, rounded down to 2 health, and a fifth is 5
    // shield. Counting health alone would give 1 and 2.
    EXPECT_EQ(hero->HP, 402);
    EXPECT_EQ(hero->ES, 5);
    EXPECT_EQ(foe->HP, 490);
}

TEST_F(EquipmentTriggers, AnyDyingAllyExplodesOnAdjacentEnemies) {
    Duel({{"DieBoom", 50}}, {.Foe = {.RES = 100}});
    auto ally = AddAlly({.At = Cell{3, 2}, .HP = 100, .MaxHP = 400});
    auto mate = AddHero({.At = Cell{2, 2}});
    Attack(foe, ally);
    // Half of the ally's maximum of 400 is 200, and the foe's resistance of 100 halves that. The
    // 100 health that the ally had left plays no part. The mate stands next to the blast too, but
    // is on the ally's side.
    EXPECT_EQ(Lost(foe), 100);
    EXPECT_EQ(Lost(mate), 0);
}

TEST_F(EquipmentTriggers, HeroesRefuseStatusesInPreviewsToo) {
    const struct {
        std::string ID, Refused, Taken;
    } cases[]{
        {"NoBleed", "Bleeding", "MysticSword"},
        {"NoBurn", "Burning", "Freeze"},
        {"NoFreeze", "Freeze", "Burning"},
        {"NoPoison", "Poisoning", "FrogPoison"},
        {"NoDebuff", "Root", "ATKInc"},
        {"NoBuff", "ATKInc", "AssassinMark"},
        {"NoBuff", "Root", "AssassinMark"},
        {"EImmuneBleeding", "Bleeding", "Root"},
        {"EImmuneBlind", "Blind", "Root"},
        {"EImmuneBurning", "Burning", "Root"},
        {"EImmuneExhaust", "Exhaust", "Root"},
        {"EImmunePoisoning", "Poisoning", "Root"},
        {"EImmuneRoot", "Root", "Stun"},
        {"EImmuneStun", "Stun", "Root"},
        {"EImmuneUntreatable", "Untreatable", "Root"},
    };
    // Refusal goes by the exact status: NoPoison lets FrogPoison in, and NoBleed lets MysticSword
    // in. NoBuff refuses Root as well as ATKInc, yet takes AssassinMark.
    for (const auto& row : cases) {
        SCOPED_TRACE(row.ID);
        Duel({{row.ID}});
        EXPECT_FALSE(Give(hero, row.Refused));
        EXPECT_TRUE(Give(hero, row.Taken));
        EXPECT_TRUE(Give(foe, row.Refused));
        EXPECT_TRUE(Give(AddAlly(), row.Refused));
        // Asks about the status without giving it, and has to agree with the refusal above.
        EXPECT_TRUE(hero->ImmuneBuff(row.Refused));
    }
}

TEST_F(EquipmentTriggers, DebuffsArriveAtFullLayers) {
    Duel({{"CastDebuffLayerMax"}});
    Give(foe, "ARMDec", hero);
    Give(foe, "ATKInc", hero);
    Give(hero, "ARMDec", foe);
    // Only the debuff that the hero casts on the foe is filled to 5 layers; his buff, and the
    // debuff cast on him, arrive with 1.
    EXPECT_THAT((std::array{Layers(foe, "ARMDec"), Layers(foe, "ATKInc"), Layers(hero, "ARMDec")}),
                testing::ElementsAre(5, 1, 1));

    Duel({{"GetDebuffLayerMax"}, {"DebuffSHD", 20}}, {.Hero = {.MaxES = 50}});
    Give(foe, "ARMDec", hero);
    Give(hero, "ATKInc");
    Give(hero, "ARMDec");
    EXPECT_THAT((std::array{Layers(foe, "ARMDec"), Layers(hero, "ATKInc"), Layers(hero, "ARMDec")}),
                testing::ElementsAre(1, 1, 5));
    // A fifth of the maximum of 50, paid once: neither the ATKInc nor the number of layers adds to
    // it.
    EXPECT_EQ(hero->ES, 10);
}

} // namespace
} // namespace Quorin
