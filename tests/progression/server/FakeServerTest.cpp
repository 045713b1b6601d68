/*
 * Checks how queued entries reach a component's handlers and how their replies come back. Request
 * calls only queue an entry; handlers and reply readers run in Tick. Both note what they get in
 * one shared list, so the tests can compare the whole order of events, including what still
 * happens after an entry has failed.
 */
#include "progression/requests/Request.h"
#include "support/progression/ProfileTest.h"

namespace Quorin {
namespace {

using testing::ElementsAre;

class FakeServerTest : public ProfileTest {
public:
    FakeServerTest() {
        // Requests and messages have separate handlers even under one name: Read leads to this
        // one, Send to the one below.
        module.OnReq("Double", [this](IReadableBuffer& data, IWriteableBuffer& reply) {
            const int n = data.ReadInt();
            Heard.push_back(fmt::format("request {}", n));
            reply.Write(2 * n);
        });
        module.OnMsg("Double",
                     [this](IReadableBuffer& data) { Heard.push_back(fmt::format("message {}", data.ReadInt())); });
    }

    void Double(
        int n, std::function<void()> then = [] {}) {
        // Captures by copy, because the reader runs in a later Tick, when the arguments of this
        // call are gone.
        Request("Sums", "Double", n).Read([=, this](IReadableBuffer& reply) {
            Heard.push_back(fmt::format("reply {}", reply.ReadInt()));
            EXPECT_EQ(reply.Available(), 0);
            then();
        });
    }

    // Initialised before the constructor's body runs, which needs it to register the handlers.
    ComponentWithNetwork& module = FakeServer::Instance().Emplace<ComponentWithNetwork>("Sums");
    std::vector<std::string> Heard;
};

TEST_F(FakeServerTest, HandlesEntriesInOrderAndFollowUpsInTheSameTick) {
    Double(1, [this] { Double(5); });
    Request("Sums", "Double", 3).Send();
    EXPECT_THAT(Heard, ElementsAre());

    Tick();
    // The reply to 1 queues 5 behind 3, which was already waiting, and the same tick still handles
    // it.
    EXPECT_THAT(Heard, ElementsAre("request 1", "reply 2", "message 3", "request 5", "reply 10"));
}

TEST_F(FakeServerTest, AFailedRequestIsRefusedAndLosesOnlyItsOwnEntry) {
    std::vector<std::string> reasons;
    // A refusal is false followed by the reason, with nothing after it.
    const auto refused = [&](IReadableBuffer& reply) {
        EXPECT_FALSE(reply.ReadBool());
        reasons.push_back(reply.ReadStringOrEmpty());
        EXPECT_EQ(reply.Available(), 0);
    };
    const OnReply<> told = [&](const Reply<>& reply) {
        EXPECT_FALSE(reply);
        reasons.push_back("told " + reply.Reason);
    };
    Request("Echo", "Double").Read(refused);
    Request("Sums", "Halve").Read(refused);
    Request("Sums", "Halve").Send();
    Request("TrialManager", "FinishCard").Read(refused);
    // The second callback must not run when the request is refused.
    Request("Trial", "FinishCard", "savedata2").Mirror(told, [] { ADD_FAILURE(); });
    // A reply reader that fails is not answered a second time.
    Double(1, [] { throw std::runtime_error("a view failed"); });
    Double(2);

    Tick();
    EXPECT_THAT(TakeErrors(), ElementsAre("there is no component named: Echo", "cannot find handle, name:Halve",
                                          "no handler for Halve in Sums", "TrialManager takes no messages",
                                          "no such profile: savedata2", "a view failed"));
    // Six errors but four reasons: the sent message has no reader to tell, and the reader that
    // threw had already had its reply.
    EXPECT_THAT(reasons, ElementsAre("ServerError", "ServerError", "ServerError", "told ServerError"));
    Double(3);
    Tick();
    EXPECT_THAT(Heard, ElementsAre("request 1", "reply 2", "request 2", "reply 4", "request 3", "reply 6"));
}

TEST_F(FakeServerTest, ALaterHandlerReplacesTheEarlierAndMayWriteNothing) {
    module.OnReq("Double", [](IReadableBuffer&, IWriteableBuffer&) {});
    // Starts at -1 to tell a reader that never ran from one that got an empty reply.
    int replied = -1;
    Request("Sums", "Double", 1).Read([&](IReadableBuffer& reply) { replied = reply.Available(); });
    Tick();
    EXPECT_EQ(replied, 0);
}

} // namespace
} // namespace Quorin
