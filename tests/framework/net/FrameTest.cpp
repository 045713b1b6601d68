/*
 * Checks the wire format of the transport byte by byte. A Station holds the side under test and
 * connects to a raw Peer, whose end of the connection, `wire`, is used to feed hand-made bytes and
 * to collect what the station sends. The handlers note what got through in `heard`, while the
 * station records closes and errors. Nothing moves unless Tick is called, and Reconnect gives a
 * test a fresh stream.
 */
#include <random>

#include "Loopback.h"
#include "framework/net/NetUtils.h"
#include "support/common/CapturedLog.h"
#include "support/common/FailureOf.h"

namespace Quorin {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// A zero byte, the length of the body in four bytes, high byte first, then the body: its kind, 0
// for a message, and the names of port and op, each after its own length. 1 + 4 + 8 + 4 + 1 = 18 =
// 0x12.
const std::string MessageX = "\0\0\0\0\x12"s + "\0"s + "\0\0\0\x08UserPort"s + "\0\0\0\1X"s;
// Kind 1 puts an eight-byte request number before the names, so the body is 18 + 8 = 26 = 0x1A
// bytes long.
const std::string FirstRequestQ = "\0\0\0\0\x1A"s + "\1\0\0\0\0\0\0\0\1"s + "\0\0\0\x08UserPort"s + "\0\0\0\1Q"s;
// A response has the kind of a request but the negated number, here -1, and no names.
const std::string EmptyFirstResponse = "\0\0\0\0\x09"s + "\1"s + std::string(8, '\xFF');

/// A transport whose peer reads and writes raw bytes.
class Frames : public testing::Test {
protected:
    Frames() {
        // What is left to read is the payload alone: the names have been consumed by then.
        station.Inbox.OnMessage("X", [this](IReadableBuffer& data) { heard += fmt::format("X{} ", data.Available()); });
        station.Inbox.OnRequest("Q", [this](IReadableBuffer&, IWriteableBuffer&) { heard += "Q "; });
        Reconnect();
    }

    void Reconnect() {
        if (connection) connection->Close();
        // The old connection must be gone from the raw side first, or at(0) below could give that
        // one.
        EXPECT_TRUE(Until([this] { return raw.AllConnections().empty(); }));
        connection = station.Net.Connect2Peer(LoopbackAddress, port);
        EXPECT_TRUE(Until([this] { return !raw.AllConnections().empty(); }));
        wire = raw.AllConnections().at(0);
        // Closing the old connection was itself reported, which must not count for the new one.
        // `heard` is kept.
        station.Closes.clear();
        station.Errors.clear();
    }
    void Tick() {
        raw.ProcessDoSend();
        raw.ProcessPendingConnecting();
        station.Tick();
    }
    template <class Done>
    bool Until(Done done) {
        return TickUntil([this] { Tick(); }, done);
    }
    void Feed(const std::string& bytes) {
        wire->SendData(Bytes(bytes.begin(), bytes.end()));
        Tick();
    }
    std::string Sent(std::size_t count) {
        // A timeout is not checked here: the caller then compares too few bytes and fails.
        Until([&] { return wire->ReceivedData().Available() >= static_cast<int>(count); });
        IReadableBuffer& stream = wire->ReceivedData();
        const Bytes bytes = stream.ReadBytes(stream.Available());
        return {bytes.begin(), bytes.end()};
    }
    void SendX() { NetUtils::Send("X", "UserPort", {}, {connection}); }

    std::string heard;
    Station station;
    Peer raw;
    // Needs `raw` constructed before it.
    int port = raw.StartListen(LoopbackAddress, 0);
    ConnectionPtr connection;
    std::shared_ptr<NetConnection> wire;
};

TEST_F(Frames, GoOutByteForByteAndOnlyMessagesRepeat) {
    SendX();
    SendX();
    NetUtils::Request("Q", "UserPort", {}, {}, connection);
    NetUtils::Request("Q", "UserPort", {}, {}, connection);
    std::string secondRequest = FirstRequestQ;
    // Index 13 is the last byte of the request number: five bytes of header, one of kind, then
    // eight of number.
    secondRequest[13] = 2;
    // The second X shrinks to a single byte, while the second request is written in full because
    // its number differs.
    const std::string expected = MessageX + "\1" + FirstRequestQ + secondRequest;
    EXPECT_EQ(Sent(expected.size()), expected);

    const FrameWriter writer = connection->BeginSend("UserPort");
    connection->End(writer);
    EXPECT_EQ(FailureOf([&] { connection->End(writer); }), "call end more than once");
}

TEST_F(Frames, MayBeSplitAtAnyByte) {
    const std::string stream = MessageX + "\x7F" + FirstRequestQ + MessageX;
    // Both ends of the range are included, so one of the two pieces may be empty.
    for (std::size_t split = 0; split <= stream.size(); ++split) {
        Reconnect();
        heard.clear();
        Feed(stream.substr(0, split));
        Feed(stream.substr(split));
        EXPECT_EQ(Sent(EmptyFirstResponse.size()), EmptyFirstResponse) << split;
        ASSERT_TRUE(Until([&] { return heard == "X0 X0 Q X0 "; })) << split << ": " << heard;
        EXPECT_THAT(station.Errors, IsEmpty());
    }
}

TEST_F(Frames, TheLargestBodyIsAccepted) {
    // 0x00080000 is 524288, the longest body allowed. Kind and names take 18 bytes of it, which
    // leaves a payload of 524270.
    const std::string frame = "\0\0\x08\0\0"s + MessageX.substr(5) + std::string(524288 - 18, 'x');
    // Header and body together exceed by five bytes what may wait to be sent, so the frame goes in
    // pieces.
    for (std::size_t start = 0; start < frame.size(); start += 16384) Feed(frame.substr(start, 16384));
    EXPECT_TRUE(Until([&] { return heard == "X524270 "; }));
}

TEST_F(Frames, BodiesAreScrambledByOneKeystreamAcrossFrames) {
    const Bytes key{1, 2, 3, 4, 5};
    std::string scrambled;
    std::size_t position = 0;
    for (const std::string& frame : {MessageX, FirstRequestQ}) {
        // The five bytes of header stay readable. The key runs on from frame to frame: after 18
        // bytes of the first body the second starts at key[18 % 5], which is 4.
        scrambled += frame.substr(0, 5);
        for (const char byte : frame.substr(5)) scrambled += static_cast<char>(byte ^ key[position++ % key.size()]);
    }
    // The repeat byte stays plain too and uses up no key.
    scrambled.insert(MessageX.size(), "\1");

    connection->SetEncryptCode(key);
    SendX();
    SendX();
    NetUtils::Request("Q", "UserPort", {}, {}, connection);
    EXPECT_EQ(Sent(scrambled.size()), scrambled);

    connection->SetDecryptCode(key);
    Feed(scrambled);
    EXPECT_TRUE(Until([&] { return heard == "X0 X0 Q "; }));
}

TEST_F(Frames, ABrokenOneClosesTheConnectionAndNothingAfterItIsRead) {
    // The intact message after each case shows that reading ends with the frame's stated length: a
    // body of three bytes fails on its request number although more bytes follow. A name length of
    // -1 stands for a null name, and NetCore is refused because a component that exists need not
    // be a port.
    const std::pair<std::string, std::string> cases[] = {
        {"\0\0\x08\0\1"s, "invalid message length: 524289"},
        {"\0\xFF\xFF\xFF\xFF"s, "invalid message length: -1"},
        {"\0\0\0\0\0"s, "RingBuffer peeking overflow"},
        {"\0\0\0\0\3\1\0\0"s, "RingBuffer peeking overflow"},
        {"\0\0\0\0\5\0\0\0\0\x08"s, "RingBuffer reading overflow"},
        {"\0\0\0\0\5\0\x7F\xFF\xFF\xFF"s, "RingBuffer reading overflow"},
        {"\0\0\0\0\6\0\xFF\xFF\xFF\xFF\0"s, "componentName try to get is null"},
        {"\0\0\0\0\6\0\0\0\0\1Z"s, "no such a component named: Z"},
        {"\0\0\0\0\x0C\0\0\0\0\7NetCore"s, "no such a component named: NetCore"},
        {EmptyFirstResponse, "no request callback for -1"},
        {MessageX.substr(0, 22) + "Y", "unhandled message 'Y' in UserPort"},
    };
    for (const auto& [bytes, reason] : cases) {
        Reconnect();
        Feed(bytes + MessageX);
        ASSERT_TRUE(Until([&] { return !station.Closes.empty(); })) << reason;
        EXPECT_THAT(station.Closes, ElementsAre(reason));
        EXPECT_THAT(station.Errors, ElementsAre(reason));
    }
    // Never cleared between the cases, so one look covers them all.
    EXPECT_EQ(heard, "");
}

TEST_F(Frames, ARepeatOfNothingClosesTheConnectionWithoutAnError) {
    const CapturedLog log;
    Feed("\1" + MessageX);
    ASSERT_TRUE(Until([&] { return !station.Closes.empty(); }));
    // Unlike the broken frames above, this one is logged as a warning and throws nothing out of
    // the frame.
    EXPECT_THAT(station.Closes, ElementsAre("componentName repeated is null"));
    EXPECT_THAT(log.Warnings, ElementsAre("componentName repeated is null", "connected: True : 127.0.0.1"));
    EXPECT_THAT(station.Errors, IsEmpty());
    EXPECT_EQ(heard, "");
}

TEST_F(Frames, DamagedStreamsLeaveTheTransportWorking) {
    const CapturedLog quiet;
    // A fixed seed makes each run damage the same bytes.
    std::mt19937 random(1);
    for (int round = 0; round < 400; ++round) {
        std::string bytes = MessageX + FirstRequestQ + "\1" + MessageX;
        for (int hits = 1 + round % 20; hits > 0; --hits) {
            const std::size_t at = random() % bytes.size();
            bytes[at] = static_cast<char>(random());
        }
        // Cuts the stream as well, to at least one byte.
        Feed(bytes.substr(0, 1 + random() % bytes.size()));
        Tick();
        Reconnect();
    }
    // Damaged streams may still have held a whole message.
    heard.clear();
    Feed(MessageX);
    EXPECT_TRUE(Until([&] { return heard == "X0 "; }));
}

} // namespace
} // namespace Quorin
