/*
 * Checks requests, replies and expiry between two Stations, a client and a server. A request goes
 * out through the agent or the connection, the server's handler answers at once or keeps its `end`
 * function for the test, and the reply callback adds to `heard`. Expiry runs on the client's
 * manual clock, so six seconds pass only when a test advances it. After each test neither side may
 * have thrown out of a frame.
 */
#include "Loopback.h"
#include "framework/net/PortAgent.h"
#include "framework/net/ServerConnectionExt.h"
#include "support/common/FailureOf.h"

namespace Quorin {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

/// Two transports. The server answers "Double" at once, and "Later" when the test calls its entry of `deferred`.
class Requests : public testing::Test {
protected:
    Requests() {
        server.Inbox.OnRequest("Double",
                               [](IReadableBuffer& data, IWriteableBuffer& reply) { reply.Write(2 * data.ReadInt()); });
        // This form of handler receives `end`: what is written to `reply` goes out only when that
        // is called, so a test can hold replies back or reorder them.
        server.Inbox.OnRequest("Later", [this](const ConnectionPtr&, IReadableBuffer& data, IWriteableBuffer& reply,
                                               std::function<void()> end) {
            reply.Write(data.ReadInt());
            deferred.push_back(std::move(end));
        });
        client.Net.Connect2Peer(
            LoopbackAddress, port, [this](const ConnectionPtr& made, const FailureReason&) { connection = made; },
            AddressFamily::InterNetwork);
        // The agent needs the finished connection, which arrives by callback during a tick.
        EXPECT_TRUE(Until([this] { return connection != nullptr; }));
        agent.Setup(connection, "UserPort");
    }
    ~Requests() override {
        EXPECT_THAT(client.Errors, IsEmpty());
        EXPECT_THAT(server.Errors, IsEmpty());
    }

    template <class Done>
    bool Until(Done done) {
        return TickUntil([this] { client.Tick(), server.Tick(); }, done);
    }
    bool UntilHeard(const std::string& expected) {
        return Until([&] { return heard == expected; });
    }
    // Moves the client's clock in one jump, then ticks several times because a tick examines just
    // one request. The server is not ticked, so no request or reply is handled there meanwhile.
    void Wait(Clock::Duration time) {
        client.Time.Advance(time);
        for (int i = 0; i < 10; ++i) client.Tick();
    }

    static NetUtils::PayloadWriter Number(int value) {
        return [value](IWriteableBuffer& payload) { payload.Write(value); };
    }
    ReplyCallback NoteReply() {
        return [this](IReadableBuffer& reply) { heard += fmt::format("{} ", reply.ReadInt()); };
    }
    ExpiryCallback NoteExpiry(const std::string& name) {
        return [this, name](bool connected) { heard += fmt::format("{}:{} ", name, connected); };
    }

    std::string heard;
    Station client;
    Station server;
    int port = server.Net.StartListening(LoopbackAddress, 0);
    ConnectionPtr connection;
    PortAgent agent;
    // Goes before the stations, whose replies these functions end.
    std::vector<std::function<void()>> deferred;
};

TEST_F(Requests, RepliesFindTheirRequestsInAnyOrder) {
    // The static name of the port that Request2Srv sends to.
    ServerConnectionExt::ServerMessageHandler = "UserPort";
    agent.Request("Later", Number(1), NoteReply());
    agent.Request("Later", Number(2), NoteReply());
    const FrameWriter writer = ServerConnectionExt::Request2Srv(*connection, "Double", NoteReply());
    writer->Write(21);
    connection->End(writer);
    // It was sent last on the same connection, so once its reply is here the server has handled
    // both "Later" requests too.
    ASSERT_TRUE(UntilHeard("42 "));

    deferred.at(1)();
    deferred.at(0)();
    EXPECT_TRUE(UntilHeard("42 2 1 "));
    // A frame begun since then must not make a spent `end` usable again.
    const FrameWriter pooled = connection->BeginSend("UserPort");
    EXPECT_EQ(FailureOf(deferred.at(1)), "call end more than once");
}

TEST_F(Requests, AnOpHasOneHandler) {
    // Messages and requests share one set of names: "Later" already answers requests.
    EXPECT_EQ(FailureOf([&] { server.Inbox.OnMessage("Later", [](IReadableBuffer&) {}); }),
              "message: Later has already register");
}

TEST_F(Requests, ExpireOnceAfterSixSecondsAndStillTakeALateReply) {
    client.Net.OnRequestExpired = NoteExpiry("fallback");
    agent.Request("Later", Number(1), NoteReply(), NoteExpiry("own"));
    agent.Request("Later", Number(2), NoteReply());
    // Both have reached the server, so only its held replies keep them open.
    ASSERT_TRUE(Until([&] { return deferred.size() == 2; }));
    // One millisecond short of the six seconds nothing expires.
    Wait(5999ms);
    EXPECT_EQ(heard, "");
    Wait(1ms);
    // The request with its own handler does not go to the fallback as well. Which of the two is
    // examined first is left open.
    EXPECT_THAT(heard, testing::AnyOf("own:true fallback:true ", "fallback:true own:true "));

    heard.clear();
    // A second expiry in this minute would spoil the exact match below.
    Wait(60s);
    deferred[0]();
    // Expiry does not forget the reply callback: the late answer still arrives.
    EXPECT_TRUE(UntilHeard("1 "));
}

TEST_F(Requests, OneIsExaminedEachTickAndALostConnectionShows) {
    ConnectionPtr reported;
    client.Net.OnDisconnected.Add(this, [&](const ConnectionPtr& closed) { reported = closed; });
    agent.Request("Later", Number(1), {}, NoteExpiry("a"));
    agent.Request("Later", Number(2), {}, NoteExpiry("b"));
    connection->Close();
    client.Time.Advance(6s);
    // Both are due from the start, yet the first tick reports none and the next two report one
    // each. The false tells the handler that the connection is gone.
    for (const char* expected : {"", "a:false ", "a:false b:false "}) {
        client.Tick();
        EXPECT_EQ(heard, expected);
    }
    EXPECT_EQ(reported, connection);
    EXPECT_THAT(client.Closes, ElementsAre("close manually"));
}

TEST_F(Requests, ClosingTheTransportExpiresThemAndNoMoreCanBeSent) {
    agent.Request("Later", Number(1), {}, NoteExpiry("pending"));
    // What was pending expires as the transport closes, instead of waiting for its six seconds.
    client.Host.Close();
    agent.Request("Later", Number(2), {}, NoteExpiry("unsent"));
    // The global fallback is set around the third request alone. It holds a pointer to this
    // fixture, so it must be cleared before the fixture goes.
    NetUtils::OnRequestExpired = NoteExpiry("fallback");
    agent.Request("Later", Number(3), {});
    NetUtils::OnRequestExpired = nullptr;
    // Shows that none of the three is reported again later.
    Wait(60s);
    EXPECT_EQ(heard, "pending:false unsent:false fallback:false ");
    EXPECT_THAT(client.Closes, ElementsAre("stop peer"));
}

TEST_F(Requests, NoRepeatHoldsBackAnOpUntilItsReplyOrExpiry) {
    agent.RequestNoRepeat("Later", Number(1), NoteReply());
    // Dropped, not queued: the 2 never reaches the server, even after the expiry below. "Double"
    // goes through because each op is held back on its own.
    agent.RequestNoRepeat("Later", Number(2), NoteReply());
    agent.RequestNoRepeat("Double", Number(5), NoteReply());
    ASSERT_TRUE(UntilHeard("10 "));
    ASSERT_EQ(deferred.size(), 1U);

    // The expiry of the first request frees "Later"; "Double" was freed by its reply.
    Wait(6s);
    agent.RequestNoRepeat("Later", Number(3), NoteReply());
    agent.RequestNoRepeat("Double", Number(6), NoteReply());
    EXPECT_TRUE(UntilHeard("10 12 "));
    // Already true by now, since the 3 was sent before the 6 that has been answered.
    EXPECT_EQ(deferred.size(), 2U);
}

TEST_F(Requests, ABroadcastSkipsTheExcludedAndTheMissing) {
    server.Inbox.OnMessage("News", NoteReply());
    const ConnectionPtr second = client.Net.Connect2Peer(LoopbackAddress, port);
    const ConnectionPtr excluded = client.Net.Connect2Peer(LoopbackAddress, port);
    // The payload is written once for all receivers: a second call would have sent 8 to one of
    // them.
    int written = 6;
    NetUtils::Broadcast(
        "News", "UserPort", [&](IWriteableBuffer& payload) { payload.Write(++written); },
        {connection, nullptr, excluded, second}, excluded);
    ASSERT_TRUE(UntilHeard("7 7 "));
    // Proves that the excluded connection works and that no 7 was under way to it, as that would
    // have been heard before the 8.
    NetUtils::Broadcast("News", "UserPort", Number(8), excluded);
    EXPECT_TRUE(UntilHeard("7 7 8 "));
}

} // namespace
} // namespace Quorin
