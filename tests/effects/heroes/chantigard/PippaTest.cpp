/*
 * Follows Pippa's cannons from placing through firing to wearing out, being replaced or being
 * destroyed. Energy serves as the ledger: each cast costs 40, and what remains afterwards shows
 * what was refunded or earned. Her filters are also asked directly, without casting.
 */
#include "effects/heroes/PlainFigures.h"

namespace Quorin {
namespace {

using Pippa = PlainFigures;

TEST_F(Pippa, HerCannonFiresUntilItWearsOut) {
    // An odd amount such as 7 makes this income easy to tell apart: the cast uses up all 40, then
    // four turns bring 28.
    Tune("Artisan", {{"EN2Add", 7}});
    const auto hero = AddKit("Pippa");
    const auto foe = AddEnemy();
    SetEnergy(40);
    CastAt(hero, Cell{2, 2});
    EXPECT_EQ(Find("EMP616")->HP, 200);
    EndTurn(4);
    EXPECT_EQ(Lost(foe), 300);
    EXPECT_FALSE(Find("EMP616").Get());
    EXPECT_EQ(Battle().Energy, 4 * 7);
}

TEST_F(Pippa, AGiantCannonReplacesTheLastWhichIsRecycled) {
    const auto hero = AddKit("Pippa", AllRunes, {.ARM = 5});
    const auto foe = AddEnemy({.At = Cell{9, 5}});
    SetEnergy(80);
    CastAt(hero, Cell{2, 2});
    Ready(hero);
    CastAt(hero, Cell{1, 1});
    EXPECT_FALSE(UnitAt({2, 2}).Get());
    // Two casts use up the 80, so the 10 left is the refund for the first cannon.
    EXPECT_EQ(Battle().Energy, 10);
    const Unit cannon = Find("FastEMP616");
    // Armour is twice her own 5, and health is double the 200 of the plain cannon.
    EXPECT_EQ(std::tuple(cannon->HP, cannon->POW, cannon->ARM), std::tuple(400, 200, 10));
    EndTurn();
    EXPECT_EQ(Lost(foe), 2 * 200);
}

TEST_F(Pippa, BuildsOnlyOnFreeGround) {
    const auto hero = AddKit("Pippa");
    const auto foe = AddEnemy();
    SetTile({1, 1}, TileType::LowLand);
    const auto* tiles = hero->GetActiveSkill<ISkillWithTileFiter>();
    EXPECT_TRUE(tiles->TileFilter(2, 2, TileType::Ground));
    EXPECT_FALSE(tiles->TileFilter(1, 1, TileType::LowLand));
    const auto* targets = hero->GetActiveSkill<ISkillWithTargetFilter>();
    // A null target stands for a cell with nobody on it, which is the one she may build on.
    EXPECT_TRUE(targets->TargetFilter(nullptr));
    EXPECT_FALSE(targets->TargetFilter(foe.Get()));
}

TEST_F(Pippa, RecyclingPaysForAnyCannonThatFallsAndForNothingElse) {
    const struct {
        Runes Worn;
        const char* Fallen;
        int Energy;
    } cases[] = {{{"Recycle"}, "FastEMP616", 10}, {{"Recycle"}, "Dummy", 0}, {{}, "FastEMP616", 0}};
    for (const auto& row : cases) {
        Clear();
        const auto hero = AddKit("Pippa", row.Worn);
        // The cannon is an enemy's and Pippa herself destroys it, yet the refund is still paid;
        // the Dummy shows that other figures pay nothing.
        const auto foe = AddEnemy({.Named = row.Fallen, .HP = 100});
        AddEnemy({.At = Cell{9, 5}});
        SetEnergy(0);
        Strike(hero, foe);
        EXPECT_TRUE(foe->IsDead());
        EXPECT_EQ(Battle().Energy, row.Energy) << row.Fallen;
    }
}

} // namespace
} // namespace Quorin
