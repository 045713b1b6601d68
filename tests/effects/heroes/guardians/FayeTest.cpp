/*
 * Tests Faye's dance in its team form and its single form, the RESInc that rewards skills, and how
 * her statuses lower what skills cost.
 */
#include "effects/heroes/PlainFigures.h"

namespace Quorin {
namespace {

using Faye = PlainFigures;

TEST_F(Faye, TheDanceHealsTheTeamAndEverySkillIsRewardedOnce) {
    auto faye = AddKit("Faye", {}, {.HP = 100});
    auto kaede = AddKit("Kaede", {}, {.HP = 100, .MaxHP = 400});
    auto vesper = AddKit("Vesper");
    AddEnemy();
    auto foe = AddEnemy({.HP = 900});
    SetEnergy(40);
    Cast(faye);
    EXPECT_EQ(faye->HP, 600); // 40% and a tenth of her power
    // Healing follows the maximum of whoever receives it: Kaede gets 40% and 10% of 400, 160 + 40
    // = 200.
    EXPECT_EQ(kaede->HP, 300);
    EXPECT_EQ(foe->HP, 900);

    Strike(kaede, foe, "ATK ES");
    Move(vesper, Spending(vesper, "EN EN"));
    // The three used their skills in different ways, by a cast, a strike and a move, and each must
    // end with a single layer.
    for (Unit caster : {faye, kaede, vesper}) EXPECT_EQ(Layers(caster, "RESInc"), 1) << caster->ID;
}

TEST_F(Faye, TheSingleDanceOnAFoeDoesNothingAndDealsNoCard) {
    Flatten("DanceOfButterflySingle");
    auto faye = AddKit("Faye", {"ShadowOfButterfly", "NightsWay"});
    auto foe = AddEnemy({.HP = 100});
    SetHand("");
    SetEnergy(40);
    CastAt(faye, foe);
    EXPECT_EQ(std::pair(foe->HP, Hand()), std::pair(100, std::string()));
}

TEST_F(Faye, WithAllRunesSheHealsOneAllyCheaply) {
    Flatten("DanceOfButterflySingle");
    auto faye = AddKit("Faye", AllRunes, {.HP = 100});
    auto mate = AddHero({.HP = 100});
    AddEnemy();
    // Blind doesn't count as positive, so these make two and the cost stays at 40. Precaution is
    // the third, after which 20 energy is enough and 10 is left.
    for (const char* status : {"ATKInc", "ARMInc", "Blind"}) Give(faye, status);
    EXPECT_EQ(Cost(faye), 40);
    Give(faye, "Precaution");

    SetHand("");
    SetEnergy(20);
    CastAt(faye, mate);
    EXPECT_EQ(mate->HP, 600);
    EXPECT_EQ(faye->HP, 100);
    EXPECT_EQ(Battle().Energy, 10);
    EXPECT_EQ(Hand(), "PT");
    EXPECT_FALSE(Has(faye, "RESInc"));
}

TEST_F(Faye, PowerSurgeHalvesTheTeamsSkillsByHerOwnPositiveStatuses) {
    // Three statuses on Faye are the threshold: two leave Pippa's cost at 40, three halve it to
    // 20. The last row puts three on the caster instead, and nothing is halved.
    const struct { int OnFaye, OnCaster, Cost; } cases[] = {{2, 0, 40}, {3, 0, 20}, {0, 3, 40}};
    for (const auto& row : cases) {
        Clear();
        auto faye = AddKit("Faye", {"PowerSurge"});
        auto pippa = AddKit("Pippa");
        AddEnemy();
        const char* statuses[] = {"ATKInc", "ARMInc", "RESInc"};
        for (int i = 0; i < row.OnFaye; ++i) Give(faye, statuses[i]);
        for (int i = 0; i < row.OnCaster; ++i) Give(pippa, statuses[i]);
        EXPECT_EQ(Cost(pippa), row.Cost) << row.OnFaye << " on her, " << row.OnCaster << " on the caster";
    }
}

} // namespace
} // namespace Quorin
