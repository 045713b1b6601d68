/*
 * Raises events on a bus whose listener writes each call into one string, so that the string shows
 * who was called and in what order. A name's own listeners run before the catch-all ones, and an
 * exception ends the dispatch.
 */
#include "framework/EventManager.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/values/Dbase.h"

namespace Quorin {
namespace {

struct Listener {
    void A(const Dbase* payload) { Heard += payload ? "A! " : "A "; }
    void B() { Heard += "B "; }
    void Any(std::string_view name) { Heard += "*" + std::string(name) + " "; }
    void AnyWith(std::string_view name, const Dbase* payload) {
        Heard += "*" + std::string(name) + (payload ? "! " : " ");
    }
    void Fail() { throw std::runtime_error("listener failed"); }

    std::string Heard;
};

TEST(EventManager, CallsTheNamesListenersAndThenTheCatchAllOnes) {
    EventManager bus;
    Listener listener;
    const auto raise = [&](std::string_view name) {
        bus.TriggerEvent(name);
        // Empties the record as it is read, so each raise reports only its own calls.
        return std::exchange(listener.Heard, {});
    };
    bus.AddVariousEventListener(&listener, &Listener::Any);
    // A repeated catch-all registration adds nothing, as the single *x shows, whereas A, added
    // twice under a name, is called twice.
    bus.AddVariousEventListener(&listener, &Listener::Any);
    bus.AddListener("x", &listener, &Listener::A);
    bus.AddListener("x", &listener, &Listener::B);
    bus.AddListener("x", &listener, &Listener::A);
    EXPECT_EQ(raise("x"), "A B A *x ");
    EXPECT_EQ(raise("y"), "*y ");

    // Takes the earliest A, not the latest: A B A becomes B A. The next line names a pair that was
    // not registered for y and changes nothing.
    bus.RemoveListenet("x", &listener, &Listener::A);
    bus.RemoveListenet("y", &listener, &Listener::A);
    bus.RemoveVariousEventListener(&listener, &Listener::Any);
    EXPECT_EQ(raise("x"), "B A ");

    {
        Subscriptions subscriptions;
        subscriptions.Listen(bus.Named("y"), &listener, &Listener::B);
        EXPECT_EQ(raise("y"), "B ");
    }
    EXPECT_EQ(raise("y"), "");
}

TEST(EventManager, ANameWithoutListenersReachesTheCatchAllOnesWithItsPayload) {
    EventManager bus;
    Listener listener;
    bus.AddVariousEventListener(&listener, &Listener::AnyWith);
    bus.AddListener("x", &listener, &Listener::A);
    // Leaves x with no listener of its own, which must not keep the event from the catch-all one.
    bus.RemoveListenet("x", &listener, &Listener::A);
    bus.TriggerEvent("x");
    const Dbase payload;
    bus.TriggerEvent("y", &payload);
    EXPECT_EQ(listener.Heard, "*x *y! ");
}

TEST(EventManager, AFailingListenerStopsTheDispatchAndReachesTheRaiser) {
    EventManager bus;
    Listener listener;
    bus.AddVariousEventListener(&listener, &Listener::Any);
    bus.AddListener("x", &listener, &Listener::Fail);
    bus.AddListener("x", &listener, &Listener::B);
    EXPECT_THROW(bus.TriggerEvent("x"), std::runtime_error);
    // An empty record proves that neither B, listed after the failing method, nor the catch-all
    // listener was reached.
    EXPECT_EQ(listener.Heard, "");
}

} // namespace
} // namespace Quorin
