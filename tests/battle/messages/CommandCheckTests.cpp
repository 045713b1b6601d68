/*
 * Sends commands that break the battle's rules and checks that they leave nothing behind but a log
 * line. Raw writes a message field by field, past the checks that the client's own methods make,
 * and a digest of the battle taken before and after shows whether anything changed. The later
 * tests drive a RunningBattle directly: commands queue up in its Room and take effect when Step
 * runs. A refusal in live play is logged, while the same refusal inside a replay throws.
 */
#include "battle/SmallWorld.h"
#include "battle/messages/BattleDigest.h"
#include "framework/bytes/IWriteableBuffer.h"
#include "support/common/CapturedLog.h"

namespace Quorin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using RefusedCommands = SmallWorld;
using Command = std::function<void(BattlePVERoomClient&)>;

/// A message as no screen would write it.
template <class... Fields>
Command Raw(std::string_view op, Fields... fields) {
    // Both lambdas copy the fields, because the table of cases keeps the command long after Raw
    // has returned. The fold over the comma operator writes them from left to right, so the
    // argument order is the order in the message.
    return
        [=](BattlePVERoomClient& room) { room.Send(op, [=](IWriteableBuffer& data) { (data.Write(fields), ...); }); };
}

TEST_F(RefusedCommands, ChangeNothingAndAreLoggedWithTheirReason) {
    auto hero = AddHero({.At = Cell{2, 1}, .Skills = {"Bolt"}});
    auto tired = AddHero({.At = Cell{2, 4}, .Skills = {"Mend"}});
    auto foe = AddEnemy({.At = Cell{3, 1}});
    AddEnemy({.At = Cell{8, 4}});
    auto ally = AddAlly({.At = Cell{1, 1}});
    auto herb = AddItem("Herb", {5, 5});
    // Three cards allow a walk of three steps: the case with four is refused, and the walk of
    // three after the table succeeds.
    SetHand("ATK ATK ATK");
    // Uses up this hero's action, which the cases about a hero who has acted rely on; the first
    // hero must stay fresh for the others.
    Idle(tired);
    const int me = hero->IDInMap, them = foe->IDInMap, acted = tired->IDInMap, item = herb->IDInMap;

    // A Path is a flat list of x and y in turn, without the start cell: from (2, 1), Path{2, 2, 8,
    // 2} is a step to (2, 2) and then one to (8, 2), and the three numbers of Path{2, 2, 3} leave
    // half a cell over. Reason need only be a part of the logged text. The numbers in the unit
    // names follow the order in which the units were added above, so a unit added earlier would
    // change the expected texts.
    const struct {
        const char* What;
        Command Sent;
        const char* Reason;
    } cases[] = {
        {"an enemy walks", Raw("MoveOnPath", them, Path{4, 1}), "Enemy3 takes no commands"},
        {"a walk jumps six columns in two steps", Raw("MoveOnPath", me, Path{2, 2, 8, 2}),
         "jumps from (2, 2) to (8, 2)"},
        {"a walk starts away from the hero", Raw("MoveOnPath", me, Path{5, 1}), "jumps from (2, 1) to (5, 1)"},
        {"a walk passes an enemy", Raw("MoveOnPath", me, Path{3, 1, 4, 1}), "cannot pass (3, 1)"},
        {"a walk ends on a team-mate", Raw("MoveOnPath", me, Path{1, 1}), "ends on (1, 1)"},
        {"a walk leaves the map", Raw("MoveOnPath", me, Path{2, 0, 2, -1}), "cannot pass (2, -1)"},
        {"a walk beyond the hand", Raw("MoveOnPath", me, Path{2, 2, 3, 2, 4, 2, 5, 2}), "4 steps is beyond"},
        {"a walk of half a cell", Raw("MoveOnPath", me, Path{2, 2, 3}), "no whole cells"},
        {"an enemy is walked to attack", Raw("Attack", them, 2, 1, true, Path{4, 1}), "Enemy3 takes no commands"},
        {"a non-hero of the team attacks", Raw("Attack", ally->IDInMap, 1, 2, false), "Ally5 takes no commands"},
        {"an attack on a team-mate", Raw("Attack", me, 1, 1, false), "no enemy stands on (1, 1)"},
        {"an attack out of reach", Raw("Attack", me, 8, 4, false), "(8, 4) is out of Hero1's reach"},
        {"an attack after a walk that jumps", Raw("Attack", me, 8, 4, true, Path{2, 2, 7, 4}), "jumps"},
        {"a hero who has acted attacks", Raw("Attack", acted, 3, 1, false), "Hero2 cannot attack"},
        {"a hero who has acted casts", Raw("FireActiveSkill", acted, "Mend", false), "Hero2 cannot cast"},
        {"a skill that must be aimed", Raw("FireActiveSkill", me, "Bolt", false), "Bolt must be aimed"},
        {"a skill the hero lacks", Raw("FireActiveSkill", me, "Mend", false), "Hero1 has no active skill Mend"},
        {"a skill aimed off the map", Raw("FireActiveSkillAt", me, "Bolt", 10, 0, false), "(10, 0) is outside"},
        {"a hero who has acted idles", Raw("Idle", acted), "Hero2 has acted"},
        {"a unit number that nobody has", Raw("Idle", 99), "no unit on the map has the number 99"},
        {"an item at one who stands elsewhere", Raw("UseItem2", item, me, 5, 4), "whoever stands on (5, 4)"},
        {"an item at a number that nobody has", Raw("UseItem2", item, 99, 5, 4), "the number 99"},
        {"cards from a closed stash slot", Raw("ExchangeBattleCards", 0, 0, 1, 1), "no such card places"},
        {"cards of a group that is none", Raw("ExchangeBattleCards", 2, 0, 0, 1), "no such card places"},
        {"an enemy's cards sorted", Raw("SortingBattleCards", them), "Enemy3 takes no commands"},
        {"heroes swapped after the deployment", Raw("ExchangeWarroirsPosition", 2, 1, 0, 1), "deployment is over"},
        {"a second deployment", Raw("PlayerPrepared"), "deployment is over"},
        {"the enemy's turn ended",
         [](BattlePVERoomClient& room) { room.BMS->Send(Teams::Enemy, "ActionDone", nullptr); }, "not the team's turn"},
    };
    // The cases share one battle, so a command that got through would also change the ground for
    // the cases after it. The new log in each round makes ElementsAre demand exactly one error per
    // case.
    for (const auto& [what, sent, reason] : cases) {
        SCOPED_TRACE(what);
        const std::string before = BattleDigest(Battle());
        const CapturedLog log;
        Send(sent);
        EXPECT_EQ(BattleDigest(Battle()), before);
        EXPECT_THAT(log.Errors, ElementsAre(HasSubstr(reason)));
    }
    // The replay would have broken on any refused command that had been recorded.
    EXPECT_TRUE(IsReplayed());

    Move(hero, {{2, 2}, {3, 2}, {4, 2}});
    EXPECT_EQ(hero->Pos(), (Cell{4, 2})) << "a true walk is still carried out";
}

TEST_F(RefusedCommands, BeforeTheDeploymentEndsOnlyTheDeploymentIsOpen) {
    const auto running = RunningBattle::Begin(context, "Normal", 1);
    const Warrior* knight = running->Battle->Heros[0];
    const Cell start = knight->Pos();
    const CapturedLog log;
    running->Room.ActionDone();
    running->Room.DoExchangeWarroirsPosition(5, 5, start.X, start.Y);
    running->Room.DoExchangeWarroirsPosition(start.X, start.Y, 5, 5);
    running->Room.DoExchangeWarroirsPosition(start.X, start.Y, 1, 2);
    // One step handles all four commands in the order they were sent: three are refused, and the
    // last swap takes the knight to (1, 2).
    running->Step();
    EXPECT_THAT(log.Errors, ElementsAre(HasSubstr("the battle has not begun"), HasSubstr("no hero of the team"),
                                        HasSubstr("no start cell")));
    EXPECT_EQ(knight->Pos(), (Cell{1, 2}));
    EXPECT_EQ(running->Looper.BattleReplay.Messages.size(), 1u) << "only what was carried out is recorded";
}

TEST_F(RefusedCommands, BreakAReplayThatHoldsThemNamingTheOperation) {
    const auto running = RunningBattle::Begin(context, "Normal", 1);
    running->Room.DoPrepared();
    running->Step();
    BattleReplay replay = running->Looper.BattleReplay;
    const Warrior* foe = running->Battle->Map().GetAllWarriorsOfTeam(Teams::Enemy).front();
    // Goes behind PlayerPrepared, which has index 0 in the record, so the error speaks of
    // operation 1. The walk belongs to an enemy but is sent for the player's team, which is what
    // gets it refused.
    replay.Messages.push_back(WriteBattleMessage(Teams::Player, "MoveOnPath", [&](IWriteableBuffer& data) {
        data.Write(foe->IDInMap);
        data.Write(Path{foe->Pos().X - 1, foe->Pos().Y});
    }));

    const auto again = RunningBattle::FromReplay(context, replay);
    // Building the battle from the replay does not throw yet; the refusal comes out of the first
    // step.
    EXPECT_THAT([&] { again->Step(); },
                ThrowsMessage<std::runtime_error>(HasSubstr("its operation 1 (MoveOnPath) is refused: ")));
}

} // namespace
} // namespace Quorin
