/*
 * Checks when a skill may be cast and who pays for it, when a walk's cards arm a pattern skill,
 * and when an item may be used. The three suite names are aliases of one fixture, so they share
 * its helpers and differ just in how results are grouped. Most tests set energy or the hand first,
 * since a refused action shows up as unchanged health, energy or position.
 */
#include "battle/SmallWorld.h"

namespace Quorin {
namespace {

using Casting = SmallWorld;
using Patterns = SmallWorld;
using ItemUse = SmallWorld;

TEST_F(Casting, CostModifiersCompoundAndARefusedCastEndsTheActionOnlyAfterAWalk) {
    Tune("Mend", {{"FireCost", 40}});
    auto hero = AddHero({.HP = 500, .Skills = {"Mend"}});
    // The percentages are applied one after the other: 40 less 50% is 20, plus 10% is 22. Adding
    // them up first would give 24.
    Rig(&BattlePVE::CalculateFireSkillCost, [](Warrior*, ActiveSkill*, Percents& percents) { percents = {-50, 10}; });

    SetEnergy(21);
    Cast(hero);
    EXPECT_FALSE(hero->ActionDone);
    EXPECT_TRUE(Battle().IfSkillCanFire(hero, hero->GetDefaultActiveSkill(), BattlePVE::Estimate{.EN = 22}));
    // PT brings no energy, so the cast still fails at 21, but the walk has been made and ends the
    // action. With EN below, the walk pays in first: 31 covers the 22 and leaves 9.
    Cast(hero, Spending(hero, "PT"));
    EXPECT_TRUE(hero->ActionDone);
    EXPECT_EQ(hero->HP, 500);

    Ready(hero);
    Cast(hero, Spending(hero, "EN"));
    EXPECT_EQ(hero->HP, 510);
    EXPECT_EQ(Battle().Energy, 21 + 10 - 22);
    EXPECT_TRUE(hero->ActionDone);
}

TEST_F(Casting, HealthPaysOnlyWhenThereIsMoreThanThePrice) {
    auto hero = AddHero({.Skills = {"Bolt"}});
    int paid = 0;
    Watch(&BattlePVE::GetFireSkillCostType, [&](Warrior*, std::string& type, Actions& afterCost) {
        type = "HP";
        afterCost.push_back([&] { ++paid; });
    });
    ActiveSkill* skill = hero->GetDefaultActiveSkill();
    // Health must exceed the cost figure itself: 31 passes against 30, while 30 does not. A cost
    // of 0 is refused even at full health.
    const struct {
        int HP, MaxHP, Cost;
        bool CanFire;
    } cases[] = {
        {31, 100, 30, true}, {30, 100, 30, false}, {3, 4, 30, false}, {100, 100, 0, false}, {95, 95, 30, true}};
    for (const auto& c : cases) {
        hero->HP = c.HP;
        hero->MaxHP = c.MaxHP;
        skill->SetFireCost(c.Cost);
        EXPECT_EQ(Battle().IfSkillCanFire(hero, skill), c.CanFire) << c.HP << " for " << c.Cost;
    }
    // The last row left 95 of 95 HP, and a cost of 30 takes 28, which is 30% of 95 cut to a whole
    // number. The queued action runs for this cast alone, not for the five checks above.
    Battle().FireSkillAt(hero, skill, 9, 5);
    EXPECT_EQ(Lost(hero), 28);
    EXPECT_EQ(paid, 1);
}

TEST_F(Casting, AMonsterNeedsThePlayersEnergyAndPaysOnlyForAnAimedSkill) {
    auto hero = AddHero();
    auto foe = AddEnemy({.HP = 500, .Skills = {"Mend", "Bolt"}});
    // Without energy even the monster's unaimed Mend is refused. With 25 it heals and leaves the
    // energy untouched, whereas the aimed Bolt takes 20.
    Cast(foe, {}, "Mend");
    EXPECT_EQ(foe->HP, 500);

    SetEnergy(25);
    Cast(foe, {}, "Mend");
    EXPECT_EQ(foe->HP, 510);
    EXPECT_EQ(Battle().Energy, 25);
    CastAt(foe, hero, {}, "Bolt");
    EXPECT_EQ(Lost(hero), 30);
    EXPECT_EQ(Battle().Energy, 5);
}

TEST_F(Casting, AnEffectMayKeepTheCasterReadyButAControlStopsTheCast) {
    auto hero = AddHero({.HP = 500, .Skills = {"Mend"}});
    Rig(&BattlePVE::BeforeSetActionDoneByFireSkill, [](Warrior*, ActiveSkill*, bool& done) { done = false; });
    SetEnergy(100);
    Cast(hero);
    EXPECT_FALSE(hero->ActionDone);
    Give(hero, "Stun");
    Cast(hero);
    EXPECT_EQ(hero->HP, 510);
}

TEST_F(Casting, AHeroWhoseWalkEndsOutsideTheBattleDoesNotCast) {
    auto hero = AddHero({.Skills = {"Mend"}});
    AddHero();
    AddExit({1, 1});
    SetEnergy(100);
    SetHand("PT");
    // The single step ends on the exit, so the hero is off the map before the skill would fire,
    // and no energy is taken.
    Cast(hero, {{1, 1}});
    EXPECT_FALSE(hero->IsOnMap());
    EXPECT_EQ(hero->GetActiveSkill<Mend>()->Fired, 0);
    EXPECT_EQ(Battle().Energy, 100);
}

TEST_F(Patterns, MatchOnceOnARunOfTheOwnersOwnCards) {
    // The cards must form an unbroken run: a PT in between spoils it, while a surplus ATK in front
    // does not. Two runs in one walk still count once, and the other hero's ATK ATK ES adds
    // nothing.
    const struct {
        std::string_view Cards;
        int Matches;
    } cases[] = {{"EN ATK ATK ES", 1},
                 {"ATK ATK ATK ES", 1},
                 {"ATK ATK ES ATK ATK ES", 1},
                 {"ATK ATK", 0},
                 {"ATK ATK PT ES", 0}};
    for (const auto& c : cases) {
        Reset();
        auto hero = AddHero({.Skills = {"Jab"}});
        auto other = AddHero();
        int matches = 0;
        Watch(&BattlePVE::OnPatternSkillFired, [&] { ++matches; });
        Move(other, Spending(other, "ATK ATK ES"));
        Move(hero, Spending(hero, c.Cards));
        EXPECT_EQ(matches, c.Matches) << c.Cards;
    }
}

TEST_F(Patterns, AnEmptyPatternMatchesEveryWalkOfItsOwner) {
    auto hero = AddHero({.Skills = {"Jab"}});
    auto other = AddHero();
    Arrange([&] { hero->GetBuffSkill<Jab>()->Pattern.clear(); });
    int matches = 0;
    Watch(&BattlePVE::OnPatternSkillFired, [&] { ++matches; });
    Move(other, Spending(other, "PT"));
    Move(hero, Spending(hero, "PT EN"));
    EXPECT_EQ(matches, 1);
    EXPECT_TRUE(hero->GetBuffSkill<Jab>()->IsMatchedBy({}));
}

TEST_F(Patterns, AnArmedStrikeReplacesOneAttackOnAnEnemy) {
    auto hero = AddHero({.At = Cell{2, 1}, .Skills = {"Jab"}});
    auto ally = AddAlly({.At = Cell{2, 3}});
    auto foe = AddEnemy({.At = Cell{3, 2}});

    SetHand("ATK ATK ES");
    // No command strikes a team-mate, so the rules are called as an effect would call them.
    Arrange([&] {
        // Three steps spend the three cards and arm the strike. The ally takes a normal 120, two
        // ATK cards included, and the strike stays armed. The enemy then takes 7 in place of a
        // full hit, and the next attack is back to 100.
        hero->MovingPath = {1, 1, 1, 2, 2, 2};
        Battle().MoveOnPath(hero);
        Battle().Attack(hero, ally, 2, 3);
        Battle().FinishAttack(hero);
    });
    EXPECT_EQ(Lost(ally), 120);
    Ready(hero);
    Attack(hero, foe);
    EXPECT_EQ(Lost(foe), 7);
    Ready(hero);
    Attack(hero, foe);
    EXPECT_EQ(Lost(foe), 107);
}

TEST_F(Patterns, AnArmedStrikeSitsOutCounterAttacksAndLapsesAtTheNextTurn) {
    auto hero = AddHero({.Skills = {"Jab"}, .Counters = true});
    auto foe = AddEnemy({.AI = "NormalNpcMonster"});
    const Jab* jab = hero->GetBuffSkill<Jab>();
    Move(hero, Spending(hero, "ATK ATK ES"));
    bool armedAfterTheEnemysTurn = false;
    // EndTurn runs on into the player's next turn, where the strike has lapsed, so its state has
    // to be sampled as the enemy finishes. A loss above 7 shows that the counter-attack was not
    // the strike.
    Watch(&BattlePVE::AfterActionDone, [&](int team) {
        if (team == Teams::Enemy) armedAfterTheEnemysTurn = jab->IsArmed();
    });

    EndTurn();
    EXPECT_GT(Lost(foe), 7);
    EXPECT_TRUE(armedAfterTheEnemysTurn);
    EXPECT_FALSE(jab->IsArmed());
}

TEST_F(ItemUse, IsRefusedLoudlyOrQuietlyOrPaidFor) {
    struct Tasks : BattleObserver {
        int Uses = 0;
        void MapItemUsed() override { ++Uses; }
    } tasks;
    Reset({.Observer = &tasks});
    auto hero = AddHero();
    auto spring = AddItem("Spring", {5, 5});
    auto herb = AddItem("Herb", {6, 5});
    AddExit({9, 0});
    SetTile({2, 1}, TileType::HighLand);
    SetTile({0, 0}, TileType::Obstacle);
    // These discounts are added, unlike those on skills: 50% off makes a use cost 50. So 49 is too
    // little, and 100 pays for exactly two uses.
    Rig(&BattlePVE::CalculateUseItemCost, [](Percents& percents) { percents = {-20, -30}; });
    int cancels = 0;
    Watch(&BattlePVE::OnCancelItemUsed2, [&] { ++cancels; });
    const auto move = [&](Cell to) { Send([&](auto& room) { room.UseItem2(spring, nullptr, to.X, to.Y); }); };
    Begin();

    Battle().CardUsage = 49;
    move({4, 4});
    Battle().CardUsage = 100;
    move({0, 0});
    UseItem(spring, hero);
    EXPECT_EQ(cancels, 0);
    // The item's own cell and the exit are refused with a cancel event; too little usage, an
    // obstacle and a wrong use of the spring were refused without one. No refusal costs anything.
    move({5, 5});
    move({9, 0});
    EXPECT_EQ(cancels, 2);
    EXPECT_EQ(spring->Pos(), (Cell{5, 5}));
    EXPECT_EQ(Battle().CardUsage, 100);

    move({4, 4});
    EXPECT_EQ(spring->Pos(), (Cell{4, 4}));
    UseItem(herb, hero);
    EXPECT_TRUE(Has(hero, "CardATK"));
    EXPECT_EQ(Battle().CardUsage, 0);
    UseItem(herb, hero);
    EXPECT_EQ(cancels, 3);

    EXPECT_TRUE(Has(AddEnemy({.At = Cell{4, 4}}), "CardATK")) << "stepping on an item is free";
    EXPECT_EQ(tasks.Uses, 2);
}

} // namespace
} // namespace Quorin
