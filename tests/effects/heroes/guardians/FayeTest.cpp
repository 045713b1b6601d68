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
    EXPECT_EQ(kaede->HP, 300);
    EXPECT_EQ(foe->HP, 900);

    Strike(kaede, foe, "ATK ES");
    Move(vesper, Spending(vesper, "EN EN"));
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

} // namespace
} // namespace Quorin
