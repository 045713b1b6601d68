/*
 * Checks effects that hold for a whole battle: some strengthen the monsters, others act on energy,
 * cards, health or healing. The tests set up a battle, let blows, healing or statuses happen, and
 * compare the outcome with figures worked out from the effect's number. A new Duel or Reset starts
 * the next case afresh.
 */
#include <set>

#include "battle/factories/SkillFactory.h"
#include "data/GameData.h"
#include "effects/equipment/GroundEffectTest.h"
#include "effects/run/IdolAddHP.h"

namespace Quorin {
namespace {

using TrialEffects = GroundEffectTest;
using BattleWideBuffs = GroundEffectTest;

TEST_F(TrialEffects, LevelsRiseToSixAndChooseTheValue) {
    Data().BattleEffects.Set("Titanium", {"Titanium", 10, 20, 30, 40, 50, 60, 70});
    const auto effect = SkillFactory::Instance().CreateBattleEffect("Titanium");
    // A level picks the figure of its place: 1 rises to 2 and reads 20. Rising from 5, 6 or 7 ends
    // at 60, the sixth figure, so the cap holds even for a level that starts above it.
    for (const auto& [from, value] : {std::pair{1, 20}, {5, 60}, {6, 60}, {7, 60}}) {
        effect->Lv = from;
        effect->LevelUp();
        EXPECT_EQ(effect->P(), value);
    }
    effect->Lv = 8;
    EXPECT_ANY_THROW(effect->P());

    // Level 7 is still readable when set directly: 70% on 1000 health makes 1700. An Escape battle
    // leaves the 1000 alone.
    effect->Lv = 7;
    effect->OnPreparingBattle(nullptr);
    for (const auto& [type, health] : {std::pair{"Normal", 1700}, {"Escape", 1000}}) {
        Reset({.Type = type});
        foe = AddEnemy();
        effect->OnPreparingBattle(&Battle());
        EXPECT_EQ(foe->MaxHP, health);
    }
}

TEST_F(TrialEffects, RaiseTheStatsOfPresentAndLaterMonsters) {
    const UnitSetup wounded{.HP = 50, .MaxHP = 100, .ATK = 25, .POW = 10, .ARM = 10, .RES = 20};
    const auto stats = [](const Warrior* u) { return std::array{u->HP, u->MaxHP, u->ATK, u->POW, u->ARM, u->RES}; };
    Duel({{"StrongMonster", 10}, {"ArcaneBarrier", 50}, {"Titanium", 20}}, {wounded, wounded});
    // Results are cut to whole numbers: 25 and 10% more is 27. A wounded monster already present
    // keeps its 50 health under the new maximum of 120, while one that joins later enters with the
    // full 120.
    EXPECT_EQ(stats(foe), (std::array{50, 120, 27, 11, 15, 30}));
    EXPECT_EQ(UnitAt({9, 5})->HP, 1200);
    EXPECT_EQ(stats(AddEnemy(wounded)), (std::array{120, 120, 27, 11, 15, 30}));
    EXPECT_EQ(stats(hero), (std::array{50, 100, 25, 10, 10, 20}));
    EXPECT_EQ(stats(AddAlly(wounded)), stats(hero));
}

TEST_F(TrialEffects, ChangeBlows) {
    const UnitSetup mage{.ATK = 0, .POW = 100, .AttackType = "magic"};
    const UnitSetup fiend{.POW = 100, .AttackType = "chaos"};
    const Duellists exhausted{.OnHero = {"Exhaust"}, .OnFoe = {"Exhaust"}};
    const Duellists wounded{.Hero = {.HP = 400}, .Foe = {.HP = 400}};
    // The first number is the hero's blow on the foe, the second the foe's on the hero, both 100
    // if nothing changes them. Health 400 of 1000 is 40%, below 41 but not below 40. Exhaust makes
    // blows critical at 150: Warden 50 halves that to 75 on the foe, and Outburst 25 lifts the
    // foe's own to 175.
    ExpectBlows({
        {{"FastAction", 41}, 150, 150, wounded},
        {{"FastAction", 40}, 100, 100, wounded},
        {{"Execution", 41}, 100, 400, wounded},
        {{"Execution", 40}, 100, 100, wounded},
        {{"Furious", 25}, 100, 150, {.OnHero = {"Root"}, .OnFoe = {"Root", "Blind", "Regeneration"}}},
        {{"Warden", 50}, 75, 150, exhausted},
        {{"Warden", 50}, 100, 100},
        {{"Outburst", 25}, 150, 175, exhausted},
        {{"Impregnable", 25}, 75, 100},
        {{"MirrorShell", 25}, 75, 100, {mage, mage}},
        {{"EmptyShell", 25}, 75, 100, {fiend, fiend}},
        {{"EmptyShell", 25}, 100, 100},
        {{"Immortality", 6}, 60, 100},
        {{"AoeDec", 50}, 100, 100},
    });

    Duel({{"AoeDec", 50}, {"Spurt", 50}});
    auto beside = AddEnemy();
    Blast(hero, foe);
    Attack(hero, foe);
    EXPECT_EQ(Lost(foe), 50 + 100);
    EXPECT_EQ(Lost(beside), 25);
}

TEST_F(TrialEffects, MonstersReflectAndDrinkBlood) {
    Duel({{"Reflect", 25}, {"BloodConvert", 10}}, {.Hero = {.ARM = 100}, .Foe = {.ES = 20}});
    Attack(hero, foe);
    // The 20 of ES absorbs part of the 100, so 80 comes off the health. A quarter of the whole 100
    // is reflected, and the hero's armour does not lessen it, though it halves the foe's blow
    // below.
    EXPECT_EQ(std::pair(Lost(hero), Lost(foe)), std::pair(25, 80));
    Attack(foe, hero);
    EXPECT_EQ(std::pair(Lost(hero), Lost(foe)), std::pair(25 + 50, 80 - 5));
}

TEST_F(TrialEffects, MonstersHealMoreAndFeedOnTheHeroesHealing) {
    Duel({{"NaturalBless", 50}, {"Parasitism"}}, {.Hero = {.HP = 500}, .Foe = {.HP = 500}});
    EXPECT_EQ(Battle().SimulateAddHP(foe, 10), 15);
    Heal(hero, 100);
    Heal(hero, 5);
    Heal(hero, -50);
    Heal(foe, -100);
    EXPECT_EQ(hero->HP, 555);
    // The simulated healing changed nothing. Healing the hero by 100 gives the foe 15, and healing
    // by 5 still gives 1; the losses feed nobody and are not scaled.
    EXPECT_EQ(foe->HP, 400 + 15 + 1);
}

TEST_F(TrialEffects, ThresholdsGiveStatuses) {
    Duel({{"StunStrike", 50}, {"Recovery", 50}}, {.Hero = {.HP = 500}, .Foe = {.HP = 600}});
    // In the first round the foe is left at, and the hero is struck at, exactly 500, which is not
    // below half, so no status comes. In the second both are at 400.
    for (const auto& [onHero, onFoe] : {std::pair{"", ""}, {"Stun", "Regeneration"}}) {
        Ready(hero);
        Attack(hero, foe);
        Attack(foe, hero);
        EXPECT_EQ(StatusesOf(hero), onHero);
        EXPECT_EQ(StatusesOf(foe), onFoe);
    }

    Duel({{"ExtremelyCold", 50}}, {.Hero = {.HP = 500}, .Foe = {.HP = 100}});
    auto ally = AddAlly({.HP = 490});
    Attack(hero, foe);
    EXPECT_EQ(StatusesOf(hero), "");
    EXPECT_EQ(StatusesOf(ally), "Freeze");
}

TEST_F(TrialEffects, HexPunishesControlFromEitherSide) {
    Duel({{"Hex", 10}}, {.Foe = {.MaxHP = 400}});
    Give(foe, "Root", hero);
    Give(foe, "Stun", hero);
    Give(hero, "Sleep");
    Give(hero, "Stun", foe);
    // Each side pays once, a tenth of the other side's maximum: 40 from the foe's 400, 100 from
    // the hero's 1000.
    EXPECT_EQ(Lost(hero), 40);
    EXPECT_EQ(foe->HP, 300);
}

TEST_F(TrialEffects, MonstersStealBuffsAndCurse) {
    Duel({{"Drain", 2}}, {.OnHero = {"Root", "POWInc", "ARMInc", "RESInc"}});
    Attack(foe, hero);
    for (const char* id : {"POWInc", "ARMInc", "RESInc"}) EXPECT_NE(Has(hero, id), Has(foe, id));
    EXPECT_EQ(foe->Buffs().size(), 2u);
    EXPECT_TRUE(Has(hero, "Root"));

    for (const int count : {2, 20}) {
        Duel({{"Invocation", count}});
        std::set<std::string> cursed;
        Watch(&BattleHooks::AfterAddBuff, [&](Buff* buff) { cursed.insert(buff->ID); });
        Attack(hero, foe);
        EXPECT_TRUE(cursed.empty());
        Attack(foe, hero);
        // The set counts different curses, so a repeat would fall short; there are 14 to be had,
        // and a count of 20 stops there.
        EXPECT_EQ(std::ssize(cursed), std::min(count, 14));
    }
}

TEST_F(BattleWideBuffs, SetTheGaugesAndDealCards) {
    // Energy, card usage and hand. The equipment comes first, so its full energy may be overwritten.
    const std::pair<std::string, std::array<int, 3>> cases[]{
        {"FullEnergeAndCardUsage", {100, 100, 3}}, {"HalfEnergeAndCardUsage", {50, 50, 3}},
        {"GenExtraCardByDiff", {100, 0, 5}},       {"GenExtraCardByAwardCard", {100, 0, 4}},
        {"GenExtraCardAfterTrain", {100, 0, 4}},   {"BattleDoubleCoin", {100, 0, 3}},
    };
    for (const auto& [id, expected] : cases) {
        Reset();
        AddHero();
        AddEnemy();
        if (id != "FullEnergeAndCardUsage") Bring({"Gen100EnergeOnStart"});
        AddRunBuff(id);
        Begin();
        const int hand = static_cast<int>(Battle().AvailableCards.size());
        EXPECT_EQ((std::array{Battle().Energy, Battle().CardUsage, hand}), expected) << id;
    }
}

TEST_F(BattleWideBuffs, OnlyAPartyOfOneFactionStartsWithFullEnergy) {
    for (const auto& [mate, energy] : {std::pair{"Melissa", 100}, {"Pippa", 0}}) {
        Reset();
        AddHero({.ID = "Delroy"});
        AddHero({.ID = mate});
        AddEnemy();
        AddRunBuff("Gen100EnergeBySameFaction");
        Deploy();
        EXPECT_EQ(Battle().Energy, energy);
    }
}

TEST_F(BattleWideBuffs, ThePlagueSparesBossBattles) {
    for (const auto& [type, health] : {std::pair{"Normal", 1}, {"Boss", 1000}}) {
        Reset({.Type = type});
        hero = AddHero();
        auto boss = AddBoss();
        AddRunBuff("BattleEnemy1HP");
        Begin();
        foe = AddEnemy();
        // The maximum falls with the health, and a monster that joins after the start is caught as
        // well.
        EXPECT_THAT((std::array{boss->HP, boss->MaxHP, foe->HP, foe->MaxHP}), testing::Each(health));
        EXPECT_EQ(AddAlly()->HP, 1000);
    }
}

TEST_F(BattleWideBuffs, TheStatueStrengthensThePlayersHealingAfterTheEquipment) {
    Duel({{"RecoveryMore", 50}}, {.Hero = {.HP = 500}, .Foe = {.HP = 500}});
    auto* idol = Battle().Make<IdolAddHP>(Battle());
    idol->Effect = 20;
    Battle().AddBuff(idol);
    // The two bonuses work one after the other, 10 to 15 to 18; added up to 70% they would give
    // 17.
    EXPECT_EQ(Battle().SimulateAddHP(hero, 10), 18);
    Battle().AddHP(hero, 10);
    Battle().AddHP(hero, -100);
    Battle().AddHP(foe, 10);
    EXPECT_EQ(hero->HP, 418);
    EXPECT_EQ(foe->HP, 510);
    EXPECT_ANY_THROW(Battle().RemoveBuff(idol));
}

} // namespace
} // namespace Quorin
