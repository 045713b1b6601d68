#include <gtest/gtest-spi.h>

#include "support/battle/Skirmish.h"

namespace Quorin {
namespace {

using SkirmishFixture = BattleTest;

/// Remembers across battles, as no effect may.
class Leaky final : public BuffWithOwner {
public:
    using BuffWithOwner::BuffWithOwner;
    void OnAttached() override {
        ListenOnOwnTurn(Battle().AfterActionDone, [this] {
            static int turns = 0;
            BT().AddEN(++turns);
        });
    }
};

TEST_F(SkirmishFixture, PlaysASceneAndItsReplay) {
    Tune("CardATK", {{"ATK", 0}});
    Tune("Artisan", {{"EN2Add", 7}});
    auto hero = AddHero({.Skills = {"Artisan"}, .Runes = {"Recycle"}});
    auto foe = AddEnemy({.HP = 500, .ATK = 40});

    Attack(hero, foe, Spending(hero, "ATK EN ATK"));
    EXPECT_EQ(foe->HP, 380);
    EXPECT_EQ(Battle().Energy, 7 + 10);

    hero->HP = 50;
    Attack(foe, hero);
    EndTurn();
    EXPECT_EQ(hero->HP, 10);
    EXPECT_TRUE(IsReplayed());
}

TEST_F(SkirmishFixture, FailsAnEffectThatDoesNotReplay) {
    Classes().Skills.Add<Leaky>("Leaky");
    AddHero({.Skills = {"Leaky"}});
    EXPECT_NONFATAL_FAILURE(EndTurn(), "The replay went another way");
}

TEST_F(SkirmishFixture, GivesUpTheReplayWhenTheRulesAreCalledBehindItsBack) {
    auto hero = AddHero();
    Begin();
    Battle().MoveWarriorsDirectly(hero, 5, 5);
    EndTurn();
    EXPECT_FALSE(IsReplayed());
}

} // namespace
} // namespace Quorin
