/*
 * Pins down the battle messages from the bytes of a single one to the file that stores them all.
 * The client writes an op, a team and a payload into a message, and the looper records it on
 * sending and hands it to a handler when its loop is stepped. The tests cover the field order of
 * the client's commands, the order and refusal of queued messages, the filter behind an undo, the
 * reuse of message memory and the replay file. Messages are compared with their padding, since the
 * record keeps that too.
 */
#include "battle/SmallWorld.h"
#include "data/HeroInfo.h"
#include "framework/Files.h"
#include "framework/PlayerOpLog.h"
#include "framework/TemporaryFolder.h"
#include "framework/bytes/BufferExtension.h"
#include "framework/bytes/RingBuffer.h"
#include "framework/bytes/WriteBuffer.h"
#include "support/common/CapturedLog.h"

namespace Quorin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::ThrowsMessage;
using Ops = std::vector<std::string>;
using Messages = SmallWorld;

// Builds expected bytes by hand, in the order of the arguments. Data gives what was written,
// whereas the message tests compare with DataBuffer, which includes the padding.
template <class... Fields>
Bytes Written(const Fields&... fields) {
    WriteBuffer buffer;
    (buffer.Write(fields), ...);
    return buffer.Data();
}

TEST_F(Messages, CarryTheirFieldsInTheRecordedOrder) {
    auto hero = AddHero({.Skills = {"Bolt"}});
    auto herb = AddItem("Herb", {5, 5});
    const ActiveSkill* bolt = hero->GetDefaultActiveSkill();
    // The client takes the walk from the hero's MovingPath and not from an argument, so it must be
    // set before the commands that carry a path.
    const Path path = hero->MovingPath = {2, 2, 2, 3};
    BattleMessageLooper looper;
    BattlePVERoom server(Battle());
    BattlePVERoomClient room(server);
    room.PlayerMe = 1;
    room.BMS = &looper;
    // Looks at the newest recorded message, so it must run right after the command it checks. No
    // loop is stepped here: sending alone puts a message into the record.
    const auto expectSent = [&](const char* op, const auto&... payload) {
        WriteBuffer expected;
        expected.Write(op);
        expected.Write(1);
        (expected.Write(payload), ...);
        // The whole storage, padding and all, is recorded and replayed.
        EXPECT_EQ(looper.BattleReplay.Messages.back(), expected.DataBuffer()) << op;
    };
    const int id = hero->IDInMap;

    room.DoExchangeBattleCards(0, 3, 1, 2), expectSent("ExchangeBattleCards", 0, 3, 1, 2);
    room.DoExchangeWarroirsPosition(1, 2, 3, 4), expectSent("ExchangeWarroirsPosition", 1, 2, 3, 4);
    room.DoMoveOnPath(hero), expectSent("MoveOnPath", id, path);
    // The last flag says whether a walk comes first: with false the message ends there, with true
    // the path follows it. The skill commands below carry their path in the same way.
    room.DoAttack(hero, 3, 4, false), expectSent("Attack", id, 3, 4, false);
    room.DoAttack(hero, 3, 4, true), expectSent("Attack", id, 3, 4, true, path);
    room.FireActiveSkill(bolt, true), expectSent("FireActiveSkill", id, "Bolt", true, path);
    room.FireActiveSkillAt(bolt, 3, 4, true), expectSent("FireActiveSkillAt", id, "Bolt", 3, 4, true, path);
    room.DoIdle(hero), expectSent("Idle", id);
    room.SortingBattleCards(hero), expectSent("SortingBattleCards", id);
    // A missing target is written as the number -1, so the message keeps the same count of fields
    // with and without one.
    room.UseItem2(herb, nullptr, 3, 4), expectSent("UseItem2", herb->IDInMap, -1, 3, 4);
    room.UseItem2(herb, hero, 2, 1), expectSent("UseItem2", herb->IDInMap, id, 2, 1);
    room.ActionDone(), expectSent("ActionDone");
    EXPECT_EQ(looper.BattleReplay.Messages.back().size(), 32u) << "the padding is recorded too";

    room.DoPrepared(), expectSent("PlayerPrepared");
    EXPECT_EQ(PlayerOpLog::Log(), "Hero1 2 1\n");
    EXPECT_EQ(looper.BattleReplay.OriHeroPos.At("Hero1"), (Cell{2, 1}));
    // The newest message is still the one from DoPrepared, so TimeBackEnd on the client adds
    // nothing to the end of the record.
    room.TimeBackEnd(), expectSent("PlayerPrepared");
    EXPECT_THAT([&] { room.DoAttack(AddEnemy(), 2, 1, false); },
                ThrowsMessage<std::runtime_error>("attacker should be in my team"));
}

TEST_F(Messages, AreAppliedAsTheRoomsRulesSay) {
    AddHero({.At = Cell{0, 0}});
    int cancels = 0;
    Watch(&BattlePVE::OnPlayerCanceled, [&] { ++cancels; });
    // One cancel is sent before Begin and one after it, and exactly one of the two may reach
    // OnPlayerCanceled.
    Send([](auto& room) { room.DoCancel(); });
    Begin();
    Send([](auto& room) { room.DoCancel(); });
    EXPECT_EQ(cancels, 1);
}

TEST(MessageLoop, EmptiesItsQueueEachStepUntilStopped) {
    BattleMessageLooper looper;
    Ops handled;
    // SeqNo counts the messages as they are handled, so a note shows its place in that order
    // together with its team.
    const auto note = [&](int team, IReadableBuffer&) { handled.push_back(fmt::format("{}:{}", looper.SeqNo, team)); };
    looper.OnMsg("Note", note);
    looper.OnMsg("Echo", [&](int team, IReadableBuffer&) { looper.Send(team, "Note", nullptr); });
    looper.OnMsg("Stop", [&](int, IReadableBuffer&) { looper.Running = false; });
    Routine loop = looper.Loop();

    looper.Send(7, "Echo", nullptr);
    looper.Send(8, "Note", nullptr);
    EXPECT_THAT(handled, IsEmpty());
    EXPECT_TRUE(loop.Step());
    // Echo is message 1 and queues a note for team 7 while it is handled. That note goes behind
    // the waiting one of team 8, which makes them 3 and 2, and it is still handled in the same
    // step.
    EXPECT_THAT(handled, ElementsAre("2:8", "3:7"));

    // The note behind Stop stays unhandled, yet it counts in the record: two messages sent at
    // first, one from Echo and these two make five.
    looper.Send(1, "Stop", nullptr);
    looper.Send(1, "Note", nullptr);
    EXPECT_FALSE(loop.Step());
    EXPECT_EQ(handled.size(), 2u);
    EXPECT_EQ(looper.BattleReplay.Messages.size(), 5u);

    // Clear drops the handlers as well, so the next note finds none. The exception ends the
    // routine, and a further Step returns false instead of trying again.
    looper.Clear();
    loop = looper.Loop();
    looper.Send(1, "Note", nullptr);
    EXPECT_THAT([&] { loop.Step(); }, ThrowsMessage<std::runtime_error>("no handler for message: Note"));
    EXPECT_FALSE(loop.Step());
}

TEST(MessageLoop, HandsWhatHasNoHandlerOfItsOwnToTheFallback) {
    BattleMessageLooper looper;
    Ops handled;
    looper.OnMsg("Own", [&](int team, IReadableBuffer&) { handled.push_back(fmt::format("own:{}", team)); });
    // Returning false means that the fallback does not know the op either, and the loop then
    // throws as if there were no fallback. An op with a handler of its own does not come here.
    looper.OnOtherMsgs([&](std::string_view op, int team, IReadableBuffer& data) {
        if (op == "Unknown") return false;
        handled.push_back(fmt::format("{}:{}:{}", op, team, data.ReadInt()));
        return true;
    });
    Routine loop = looper.Loop();
    looper.Send(2, "Own", nullptr);
    looper.Send(3, "Shared", [](IWriteableBuffer& out) { out.Write(41); });
    EXPECT_TRUE(loop.Step());
    EXPECT_THAT(handled, ElementsAre("own:2", "Shared:3:41"));

    looper.Send(1, "Unknown", nullptr);
    EXPECT_THAT([&] { loop.Step(); }, ThrowsMessage<std::runtime_error>("no handler for message: Unknown"));

    looper.Clear();
    loop = looper.Loop();
    looper.Send(3, "Shared", [](IWriteableBuffer& out) { out.Write(1); });
    EXPECT_THAT([&] { loop.Step(); }, ThrowsMessage<std::runtime_error>("no handler for message: Shared"));
    EXPECT_EQ(handled.size(), 2u);
}

TEST(MessageLoop, AMessageRefusedInHandIsReadToItsEndAndWhatFollowsKeepsItsPlaceInTheRecord) {
    const CapturedLog log;
    BattleMessageLooper looper;
    std::vector<int> read;
    // Each "Ask" queues a note while it is read, so the record grows under the message in hand; a negative one is
    // refused before its fields are read, and so leaves the record while it is still being read.
    looper.OnMsg("Ask", [&](int, IReadableBuffer& data) {
        looper.Send(1, "Note", [](IWriteableBuffer& out) { out.Write(9); });
        int first = 0;
        // PeekInt leaves the reading position alone, so the loop below still reads all six fields
        // from the first one on. Refuse does not end the handler: the refused message is read to
        // its last field.
        if (data.PeekInt(first) && first < 0) looper.Refuse("negative");
        for (int field = 0; field < 6; ++field) read.push_back(data.ReadInt());
    });
    looper.OnMsg("Note", [&](int, IReadableBuffer& data) { read.push_back(data.ReadInt()); });
    Routine loop = looper.Loop();
    const auto ask = [&](int first) {
        looper.Send(1, "Ask", [=](IWriteableBuffer& out) {
            for (int field = 0; field < 6; ++field) out.Write(first + field);
        });
    };
    ask(10);
    ask(-20);
    looper.Send(1, "Note", [](IWriteableBuffer& out) { out.Write(7); });
    ask(30);
    EXPECT_TRUE(loop.Step());

    // The queue starts as Ask 10, Ask -20, Note 7, Ask 30, and each Ask puts a note of 9 at its
    // end, so the three nines come last. The refused Ask shows up among the numbers read but not
    // in the record, which closes up around the gap.
    EXPECT_THAT(read,
                ElementsAre(10, 11, 12, 13, 14, 15, -20, -19, -18, -17, -16, -15, 7, 30, 31, 32, 33, 34, 35, 9, 9, 9));
    Ops recorded;
    for (const Bytes& message : looper.BattleReplay.Messages) recorded.push_back(BattleMessageOp(message));
    EXPECT_THAT(recorded, ElementsAre("Ask", "Note", "Ask", "Note", "Note", "Note"));
    EXPECT_EQ(log.Errors.size(), 1u);
}

TEST(MessageLoop, TheUndoFilterDropsTheNewestOperationAndTheSortingAfterIt) {
    const std::string ready = "PlayerPrepared", sort = "SortingBattleCards", end = "TimeBackEnd";
    // In the first case the walk goes, and with it both sortings after it. PlayerPrepared is not
    // taken back, so in the second case just the sorting behind it is dropped. In the third an
    // older TimeBackEnd does not count as the operation to drop: Attack goes, and a single
    // TimeBackEnd closes the list again. The sorting before Idle stays.
    const std::pair<Ops, Ops> cases[] = {
        {{ready, "MoveOnPath", sort, sort}, {ready, end}},
        {{"ExchangeWarroirsPosition", ready, sort}, {"ExchangeWarroirsPosition", ready, end}},
        {{ready, sort, "Idle", "Attack", end}, {ready, sort, "Idle", end}},
        {{}, {end}},
    };
    for (const auto& [recorded, expected] : cases) {
        std::vector<Bytes> messages;
        for (const std::string& op : recorded) messages.push_back(WriteBattleMessage(1, op));
        Ops kept;
        for (const Bytes& message : BattleMessageLooper::FilterReplayMsgs(messages)) {
            kept.push_back(BattleMessageOp(message));
        }
        EXPECT_EQ(kept, expected);
    }
}

/// The record stores a message with the zeros of its storage, so a message is the very bytes that a `WriteBuffer`
/// holds once the same is written into it: fresh, or in the memory of a longer message recycled before.
TEST(MessageWriting, GivesTheBytesAndStorageOfABufferWhateverMemoryItIsWrittenInto) {
    const auto sameInABuffer = [](std::string_view op, std::size_t ints) {
        WriteBuffer buffer;
        buffer.Write(op);
        buffer.Write(2);
        for (std::size_t at = 0; at < ints; ++at) buffer.Write(static_cast<int>(at) + 1);
        return buffer.DataBuffer();
    };
    for (const std::string_view op : {"Idle", "ActionDone", "FireActiveSkillAt", "Op\xC3\x28"}) {
        // From a message with no payload up to one that outgrows the room of an operation.
        for (std::size_t ints = 0; ints < 70; ints += ints < 12 ? 1 : 7) {
            // Recycled first: the memory of a long message of other bytes.
            RecycleBattleMessage(Bytes(256, 0xAB));
            // Round 0 writes into memory filled with 0xAB, round 1 into that of the message just
            // compared. Bytes left over from either would show in the padding, which a buffer's
            // storage holds as zeros.
            for (int round = 0; round < 2; ++round) {
                Bytes message = WriteBattleMessage(2, op, [&](IWriteableBuffer& out) {
                    for (std::size_t at = 0; at < ints; ++at) out.Write(static_cast<int>(at) + 1);
                });
                EXPECT_EQ(message, sameInABuffer(op, ints)) << op << " with " << ints << " numbers, round " << round;
                if (round == 0) RecycleBattleMessage(std::move(message));
            }
        }
    }
}

TEST(ReplayFile, HoldsTheRecordAndIsOnlyWrittenIntoAFolderThatExists) {
    BattleReplay replay;
    replay.Init("Boss", 77, {nullptr});
    replay.SaveOriHeroPos({{"Ward", {1, 2}}});
    const Bytes message = WriteBattleMessage(1, "ActionDone");
    replay.AddMessage(message);
    // The null hero of the party is the false after the count of 1. Then come one start position,
    // Ward at (1, 2), and one message with its storage size of 32.
    const Bytes body = Written("Boss", 77, true, 1, false, 1, "Ward", 1, 2, 1, 32, message);
    const TemporaryFolder folder;
    const CapturedLog log;

    replay.Save(folder / "missing");
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
    replay.Save(folder.Path);
    const Bytes stored = Files::ReadBytes(folder / "replay").value();
    EXPECT_EQ(stored, Written(true, static_cast<int>(body.size()), body));
    RingBuffer reader(stored);
    EXPECT_EQ(BufferExtension::Read<BattleReplay>(reader)->ToBytes(), stored);
    EXPECT_THAT(log.Messages, IsEmpty());

    // A folder now stands where the file should go, so the write fails. That is logged and does
    // not throw, while the missing folder above was passed over without a log line.
    std::filesystem::create_directories(folder / "taken/replay/inner");
    replay.Save(folder / "taken");
    EXPECT_EQ(log.Messages.size(), 1u);
}

} // namespace
} // namespace Quorin
