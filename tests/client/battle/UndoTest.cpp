#include <typeinfo>

#include <gmock/gmock.h>

#include "battle/frames/Channeling.h"
#include "battle/messages/BattleDigest.h"
#include "battle/units/Boss.h"
#include "battle/units/Hero.h"
#include "client/battle/hud/UIBattleStage.h"
#include "client/battle/stage/LightRenderer.h"
#include "client/battle/stage/MapAvatar.h"
#include "client/battle/stage/MapTile.h"
#include "engine/animation/SkeletonView.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "support/client/ClientTest.h"
#include "support/client/StagedBattle.h"

namespace Quorin {
namespace {

using testing::IsEmpty;

std::string NameOf(const Node& node) {
    if (const auto* avatar = node.Get<MapAvatar>())
        return fmt::format("{}({},{})", avatar->Warrior->ID, avatar->X(), avatar->Y());
    if (const auto* tile = node.Get<MapTile>()) return fmt::format("cell({},{})", tile->X(), tile->Y());
    if (!node.Name.empty() || node.Behaviours().empty()) return node.Name;
    const Behaviour& first = *node.Behaviours().front();
    return typeid(first).name();
}

/// Every node on show, with where it is and what it draws; the order of siblings is left out, and so are the patches
/// of sunlight, which drift with time.
void Describe(const Node& node, const std::string& path, std::vector<std::string>& lines) {
    if (!node.IsActive()) return lines.push_back(path + " off");
    if (node.Get<LightRenderer>()) return;
    const Vector2 at = node.Position();
    std::string line =
        fmt::format("{} at {:.3f},{:.3f} scale {:.3f},{:.3f}", path, at.x, at.y, node.Scale().x, node.Scale().y);
    if (const auto* text = node.Get<Text>()) line += " text " + text->GetText();
    if (const auto* image = node.Get<Image>(); image && image->GetSprite())
        line += fmt::format(" image {}", static_cast<const void*>(image->GetSprite()->Texture.get()));
    if (const auto* figure = node.Get<SkeletonView>(); figure && figure->Data())
        line += fmt::format(" figure {} {}", figure->Data()->Key, figure->Track.CurrentName());
    lines.push_back(line);
    for (const Node* child : node.Children()) Describe(*child, path + "/" + NameOf(*child), lines);
}

/// What only one of two sorted lists holds, marked by the list.
std::vector<std::string> Differences(const std::vector<std::string>& first, const std::vector<std::string>& second) {
    std::vector<std::string> onlyFirst, onlySecond;
    std::ranges::set_difference(first, second, std::back_inserter(onlyFirst));
    std::ranges::set_difference(second, first, std::back_inserter(onlySecond));
    std::vector<std::string> found;
    for (const std::string& line : onlyFirst) found.push_back("handed over: " + line);
    for (const std::string& line : onlySecond) found.push_back("replayed: " + line);
    return found;
}

/// An undo hands over the battle kept one operation behind, and the stage builds itself from that battle in
/// mid-course. Each test undoes a command so, gives the same command again, and undoes it by a replay: the stage and
/// the HUD must show the same both times.
class Undo : public ClientTest {
protected:
    static std::vector<std::string> Shown() {
        // Switches slide into place.
        Driver::Wait(0.5f);
        std::vector<std::string> lines;
        Describe(StagedBattle::Stage().GetNode(), "stage", lines);
        Describe(UIBattleStage::Find()->GetNode(), "hud", lines);
        std::ranges::sort(lines);
        return lines;
    }

    void CompareUndos(const std::function<void()>& command, int times = 1) {
        command();
        staged.Settle();
        CompareUndosOfWhatWasDone(command, times);
    }

    /// The command has just been given, as often as the undos that follow.
    void CompareUndosOfWhatWasDone(const std::function<void()>& command, int times = 1) {
        for (int undo = 0; undo < times; ++undo) {
            ASSERT_TRUE(Running().CanHandOver()) << "undo " << undo;
            const RunningBattle* kept = Running().Kept();
            const std::weak_ptr<RunningBattle> undone = StagedBattle::Stage().Running();
            staged.Undo();
            // The second of two undos running hands over a battle that it has caught up.
            if (undo == 0) {
                ASSERT_EQ(&Running(), kept) << "the kept battle was not handed over";
            }
            EXPECT_TRUE(undone.expired()) << "the battle undone is still held";
        }
        const std::vector<std::string> handedOver = Shown();
        const std::string state = BattleDigest(StagedBattle::Battle());

        for (int undo = 0; undo < times; ++undo) {
            command();
            staged.Settle();
        }
        Running().Context.KeepForUndo = false;
        for (int undo = 0; undo < times; ++undo) staged.Undo();
        EXPECT_EQ(BattleDigest(StagedBattle::Battle()), state);
        EXPECT_THAT(Differences(handedOver, Shown()), IsEmpty());
        EXPECT_THAT(staged.Mismatches(), IsEmpty());
        EXPECT_THAT(TakeErrors(), IsEmpty());
    }

    static RunningBattle& Running() { return *StagedBattle::Stage().Running(); }

    /// Commands the heroes one after another, ending each turn when none is left, until a command or the end of a
    /// turn changes what `measure` reads; then undoes that.
    void UndoTheFirstCommandThatChanges(const std::function<std::string()>& measure) {
        for (int command = 0; command < 24 && !StagedBattle::Battle().Finished; ++command) {
            const std::string before = measure();
            const bool heroLeft = staged.CommandNextHero();
            if (!heroLeft) StagedBattle::Room().ActionDone();
            staged.Settle();
            if (measure() == before) continue;
            if (heroLeft) return CompareUndosOfWhatWasDone([this] { NextHero(); });
            return CompareUndosOfWhatWasDone([] { StagedBattle::Room().ActionDone(); });
        }
        FAIL() << "no command made the change";
    }

    void NextHero() { ASSERT_TRUE(staged.CommandNextHero()); }

    StagedBattle staged{game};
};

TEST_F(Undo, RightAfterTheDeploymentShowsTheFirstTurnAsAReplayDoes) {
    staged.Begin({});
    const Cell first = StagedBattle::Battle().Heros[0]->Pos();
    const Cell second = StagedBattle::Battle().Heros[2]->Pos();
    StagedBattle::Room().DoExchangeWarroirsPosition(first.X, first.Y, second.X, second.Y);
    staged.Settle();
    staged.Fight();
    CompareUndos([] {});
}

TEST_F(Undo, InTheThirdTurnOfAnOrdinaryBattleShowsWhatAReplayShows) {
    staged.Begin({});
    staged.Fight();
    staged.PlayTurn();
    staged.PlayTurn();
    CompareUndos([this] { NextHero(); });
}

TEST_F(Undo, OfTheEndOfATurnShowsTheRoundBeforeTheEnemiesMovedAsAReplayDoes) {
    staged.Begin({});
    staged.Fight();
    staged.PlayTurn();
    NextHero();
    staged.Settle();
    CompareUndos([] { StagedBattle::Room().ActionDone(); });
    EXPECT_EQ(UIBattleStage::Find()->RoundValue->GetText(), std::to_string(StagedBattle::Battle().RoundNum));
}

TEST_F(Undo, WithASummonAndStatusesOnTheBoardShowsWhatAReplayShows) {
    staged.Begin({});
    staged.Fight();
    // Pippa builds her cannon once she has the energy.
    for (int turn = 0; turn < 4 && StagedBattle::Battle().Map().GetByType<Npc>("EMP616").empty(); ++turn)
        staged.PlayTurn();
    ASSERT_FALSE(StagedBattle::Battle().Map().GetByType<Npc>("EMP616").empty());
    CompareUndos([this] { NextHero(); });
}

TEST_F(Undo, AgainstABossOfSeveralCellsShowsWhatAReplayShows) {
    staged.Begin({.Type = "Boss", .Boss = "Tylan"});
    staged.Fight();
    staged.PlayTurn();
    staged.PlayTurn();
    CompareUndos([this] { NextHero(); });
}

TEST_F(Undo, TwiceRunningShowsWhatTwoReplaysShow) {
    staged.Begin({});
    staged.Fight();
    staged.PlayTurn();
    NextHero();
    staged.Settle();
    CompareUndos([this] { NextHero(); }, 2);
}

TEST_F(Undo, OfABlowThatKillsShowsTheFallenAsAReplayDoes) {
    staged.Begin({.Rig = [](BattlePVE& battle) {
        // Every monster falls to the first blow.
        battle.Map().ForeachObjs<Npc>([](int, int, Npc* monster) { monster->HP = 1; });
    }});
    staged.Fight();
    UndoTheFirstCommandThatChanges([] {
        int standing = 0;
        StagedBattle::Battle().Map().ForeachObjs<Npc>(
            [&](int, int, const Npc* monster) { standing += monster->Team == Teams::Enemy && !monster->IsDead(); });
        return std::to_string(standing);
    });
}

TEST_F(Undo, OfWhatChangesABossFormShowsTheNewFormAsAReplayDoes) {
    staged.Begin({.Type = "Boss", .Boss = "Sakia", .Rig = [](BattlePVE& battle) {
                      battle.Map().ForeachObjs<BossNpc>([](int, int, BossNpc* boss) { boss->HP = 1; });
                  }});
    staged.Fight();
    UndoTheFirstCommandThatChanges([] {
        const auto bosses = StagedBattle::Battle().Map().GetByType<BossNpc>("Sakia");
        return bosses.empty() ? std::string() : bosses[0]->State;
    });
}

TEST_F(Undo, WhileASpellIsChannelledShowsItInTheHudAsAReplayDoes) {
    // Hakyo channels her ice nova.
    staged.Begin({.Type = "Boss", .Boss = "Hakyo"});
    staged.Fight();
    const auto channelled = [] {
        bool found = false;
        StagedBattle::Battle().Map().ForeachObjs<Warrior>([&](int, int, const Warrior* unit) {
            for (const Buff* buff : unit->Buffs()) found = found || Is<Channeling>(buff);
        });
        return found;
    };
    for (int command = 0; command < 40 && !channelled() && !StagedBattle::Battle().Finished; ++command) {
        if (!staged.CommandNextHero()) StagedBattle::Room().ActionDone();
        staged.Settle();
    }
    ASSERT_TRUE(channelled());
    CompareUndos([] { StagedBattle::Room().ActionDone(); });
}

} // namespace
} // namespace Quorin
