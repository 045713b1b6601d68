/*
 * Connects two Peers in one process and checks connecting, closing, buffering and the keystream
 * below the level of frames. Work is done in ticks: outcomes of connects and closes are queued and
 * reported when a peer is ticked, not inside the call that caused them. The fixture collects the
 * reasons of both sides, `near` being the one that connects and `far` the one that listens.
 */
#include "Loopback.h"

namespace Quorin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The lists of reasons come before the peers whose handlers fill them and so outlive them; `port`
// comes last because it needs `far`.
class Peers : public testing::Test {
protected:
    Peers() {
        near.OnDisconnected.Add(this, [this](const auto&, const std::string& reason) { nearCloses.push_back(reason); });
        far.OnDisconnected.Add(this, [this](const auto&, const std::string& reason) { farCloses.push_back(reason); });
    }

    static void Tick(Peer& peer) {
        peer.ProcessDoSend();
        peer.ProcessPendingConnecting();
    }
    template <class Done>
    bool Until(Done done) {
        return TickUntil([this] { Tick(near), Tick(far); }, done);
    }
    std::shared_ptr<NetConnection> Connect() {
        auto connection = near.Connect2Peer(LoopbackAddress, port);
        // Waits for the accepting side too, so that a test may use far.AllConnections() at once.
        // If far already has a connection, this does not wait.
        EXPECT_TRUE(Until([this] { return !far.AllConnections().empty(); }));
        return connection;
    }

    std::vector<std::string> nearCloses;
    std::vector<std::string> farCloses;
    Peer near;
    Peer far;
    int port = far.StartListen(LoopbackAddress, 0);
};

TEST_F(Peers, AConnectIsReportedAtATickWithItsConnectionOrAReason) {
    std::vector<std::string> outcomes;
    const Peer::ConnectCallback note = [&](const auto& connection, const FailureReason& reason) {
        // Exactly one of the two is given: a connection or a reason.
        EXPECT_NE(connection != nullptr, reason.has_value());
        outcomes.push_back(connection ? connection->RemoteAddress() : *reason);
    };
    const auto outcome = [&] {
        // Empty before the first tick: even a connect that fails quickly is not reported from
        // within the call.
        EXPECT_TRUE(outcomes.empty());
        EXPECT_TRUE(Until([&] { return !outcomes.empty(); }));
        return std::exchange(outcomes, {}).at(0);
    };
    constexpr auto v4 = AddressFamily::InterNetwork;

    near.Connect2Peer(LoopbackAddress, port, note, v4);
    EXPECT_EQ(outcome(), LoopbackAddress);
    near.Connect2Peer("localhost", port, v4, note);
    EXPECT_EQ(outcome(), LoopbackAddress);
    near.Connect2Peer("::1", port, note, v4);
    // The address is valid but not of the family asked for.
    EXPECT_EQ(outcome(), "no address for host: ::1");

    // Closes the listening socket, so the port refuses from here on.
    far.Stop();
    near.Connect2Peer(LoopbackAddress, port, note, v4);
    EXPECT_EQ(outcome(), "Connection refused");
    near.Connect2Peer(LoopbackAddress, port, v4, note);
    EXPECT_EQ(outcome(), "Connection refused");
    // Without a callback the connect is done within the call, and its failure is thrown there.
    EXPECT_THROW(near.Connect2Peer(LoopbackAddress, port), std::system_error);
    // A port out of range is the caller's mistake and is thrown at once, callback or not.
    EXPECT_THROW(near.Connect2Peer(LoopbackAddress, 65536, note, v4), std::out_of_range);
}

TEST_F(Peers, ClosesAreReportedOnceWithTheLastReason) {
    const auto connection = Connect();
    connection->Close("first");
    connection->Close("second");
    // The connection leaves the list at once, while its report waits for the tick; until then a
    // later reason replaces the earlier one.
    EXPECT_TRUE(near.AllConnections().empty());
    EXPECT_TRUE(nearCloses.empty());
    EXPECT_TRUE(Until([&] { return !farCloses.empty(); }));
    // One more tick on each side would bring out a second report.
    Tick(near), Tick(far);
    EXPECT_THAT(nearCloses, ElementsAre("second"));
    EXPECT_THAT(farCloses, ElementsAre("remote terminal closed"));
}

TEST_F(Peers, ClosesThatNoOneHearsAreNotKeptForLaterListeners) {
    std::vector<std::string> heard;
    Peer quiet;
    quiet.Connect2Peer(LoopbackAddress, port)->Close("unheard");
    // Ticked with no listener, the report is dropped rather than kept.
    Tick(quiet);
    quiet.OnDisconnected.Add(this, [&](const auto&, const std::string& reason) { heard.push_back(reason); });
    Tick(quiet);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Peers, StopClosesConnectionsAndDropsConnectsUnderWay) {
    const auto connection = Connect();
    near.Connect2Peer(
        LoopbackAddress, port, [](const auto&, const auto&) { FAIL(); }, AddressFamily::InterNetwork);
    near.Stop();
    // The far side had accepted both, so it sees two closes; the near side reports only the
    // finished one and never calls back for the other.
    EXPECT_TRUE(Until([&] { return farCloses.size() == 2; }));
    EXPECT_THAT(nearCloses, ElementsAre("stop peer"));
}

TEST_F(Peers, BytesArriveInOrderThroughASocketThatTakesThemInParts) {
    const auto sender = Connect();
    const auto receiver = far.AllConnections().at(0);
    // The limits are static and apply to every connection, so they are raised for this test alone.
    const int limit = std::exchange(NetConnection::MaxRecieveBufferSize, 1 << 30);
    NetConnection::MaxSendBufferSize = 1 << 30;

    // More than the system buffers, so the first send is still under way when the rest is queued.
    Bytes sent(12'000'000);
    // 251 divides no power of two, so a block lost or moved by such a size would show: a shift of
    // 4096 bytes is off by 80.
    for (std::size_t i = 0; i < sent.size(); ++i) sent[i] = static_cast<std::uint8_t>(i % 251);
    sender->SendData(ByteView(sent).first(sent.size() - 10));
    sender->DoSend();
    sender->SendData(ByteView(sent).last(10));
    // `near` gets no ProcessDoSend here: the ten bytes queued behind the unfinished send must
    // follow without another flush.
    const auto withoutFlushing = [&] { near.ProcessPendingConnecting(), Tick(far); };
    EXPECT_TRUE(TickUntil(withoutFlushing, [&] { return receiver->ReceivedData().Available() == std::ssize(sent); }));
    // Reached even when the wait above fails, since EXPECT goes on; the next test counts on the
    // usual limits.
    NetConnection::MaxSendBufferSize = NetConnection::MaxRecieveBufferSize = limit;

    IReadableBuffer& received = receiver->ReceivedData();
    EXPECT_TRUE(received.ReadBytes(received.Available()) == sent);
}

TEST_F(Peers, MoreThanHalfAMegabyteWaitingClosesTheConnection) {
    const auto sender = Connect();
    // Exactly the limit is still accepted for sending. The far side never reads, so the one byte
    // sent next brings its buffer to 524289.
    sender->SendData(Bytes(524288));
    sender->DoSend();
    sender->SendData(Bytes(1));
    EXPECT_TRUE(Until([&] { return !farCloses.empty() && !nearCloses.empty(); }));
    EXPECT_THAT(farCloses, ElementsAre("message recieve buffer overflow"));

    Connect()->SendData(Bytes(524289));
    // Here the sender's own buffer overflows, and the close is reported at its next tick.
    Tick(near);
    EXPECT_EQ(nearCloses.back(), "message send buffer overflow");
}

TEST(Keystream, RepeatsItsKeyFromTheStartWheneverTheKeyIsSet) {
    NetConnection connection{Socket(SocketLoop())};
    // Without a key, bytes pass unchanged both ways.
    for (const std::uint8_t byte : {0x00, 0x5A, 0xFF}) {
        EXPECT_EQ(connection.Encrypt(byte), byte);
        EXPECT_EQ(connection.Decrypt(byte), byte);
    }

    connection.SetEncryptCode({0x01, 0x02, 0x04});
    connection.SetDecryptCode({0x80});
    EXPECT_EQ(connection.EncryptCode(), Bytes({0x01, 0x02, 0x04}));
    EXPECT_EQ(connection.DecryptCode(), Bytes({0x80}));
    std::vector<int> scrambled;
    for (int i = 0; i < 4; ++i) scrambled.push_back(connection.Encrypt(0xF0));
    // Each byte is XORed with the next of the key; the fourth starts the key of three again.
    EXPECT_THAT(scrambled, ElementsAre(0xF1, 0xF2, 0xF4, 0xF1));
    EXPECT_EQ(connection.Decrypt(0x81), 0x01);

    // The same key again still starts over: after four bytes the next would otherwise have given
    // 0xF2.
    connection.SetEncryptCode({0x01, 0x02, 0x04});
    EXPECT_EQ(connection.Encrypt(0xF0), 0xF1);
}

} // namespace
} // namespace Quorin
