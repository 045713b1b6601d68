/*
 * Fixtures that begin a battle, start the fight and let two seconds pass before the test body
 * runs. The static helpers read the battle, stage and animation queue through StagedBattle, so
 * they work only while a battle is staged.
 */
#pragma once

#include "battle/units/Boss.h"
#include "battle/units/Hero.h"
#include "client/battle/stage/MapAvatar.h"
#include "engine/animation/SkeletonView.h"
#include "engine/scene/Scene.h"
#include "support/client/ClientTest.h"
#include "support/client/StagedBattle.h"

namespace Quorin {

/// The player's first turn of a battle, with nothing playing. Tests drive the rules or the stage directly.
class StageTest : public ClientTest {
protected:
    explicit StageTest(const StagedBattle::Setup& setup = {}) {
        staged.Begin(setup);
        staged.Fight();
        Driver::Wait(2);
    }

    static BattleStage& Stage() { return StagedBattle::Stage(); }
    static MapAniPlayer& Queue() { return StagedBattle::Queue(); }
    static BattlePVE& Battle() { return StagedBattle::Battle(); }
    // A slot outside the party throws, because of at().
    static Hero* HeroIn(std::size_t slot) { return Battle().Heros.at(slot); }
    static Warriors Foes() { return Battle().Map().GetAllWarriorsOfTeam(Teams::Enemy); }
    static MapAvatar& AvatarOf(const Warrior* unit) { return *Weak(Stage().GetAvatarByWarrior(unit)); }
    static std::string_view Playing(const Warrior* unit) { return AvatarOf(unit).SkAni->Track.CurrentName(); }
    static bool IsShown(const Behaviour* part) { return part->GetNode().IsActive(); }

    // Measures by the scene's clock, not by real time. If the queue never empties the expectation
    // fails, but the time spent is still returned.
    static double SecondsToDrain() {
        const double start = Scene::Instance().Time();
        EXPECT_TRUE(Driver::WaitUntil([] { return Queue().AllAniEnd(); }));
        return Scene::Instance().Time() - start;
    }

    // Built from the inherited game, so it comes after the base class and before the constructor
    // body that uses it.
    StagedBattle staged{game};
};

/// Against Tylan, who covers two cells by three and has two parts.
class BossStageTest : public StageTest {
protected:
    // The setup goes through the base constructor, so the boss battle is the only one begun.
    BossStageTest() : StageTest({.Type = "Boss", .Boss = "Tylan"}) {}

    static BossNpc* Boss() { return Battle().Map().GetByType<BossNpc>("Tylan").at(0); }
};

} // namespace Quorin
