#include "framework/EventManager.h"

#include <gtest/gtest.h>

namespace Quorin {
namespace {

struct Listener {
    void A(const Dbase* payload) { Heard += payload ? "A! " : "A "; }
    void B() { Heard += "B "; }
    void Any(std::string_view name) { Heard += "*" + std::string(name) + " "; }

    std::string Heard;
};

TEST(EventManager, CallsTheNamesListenersAndThenTheCatchAllOnes) {
    EventManager bus;
    Listener listener;
    const auto raise = [&](std::string_view name) {
        bus.TriggerEvent(name);
        return std::exchange(listener.Heard, {});
    };
    bus.AddVariousEventListener(&listener, &Listener::Any);
    bus.AddVariousEventListener(&listener, &Listener::Any);
    bus.AddListener("x", &listener, &Listener::A);
    bus.AddListener("x", &listener, &Listener::B);
    bus.AddListener("x", &listener, &Listener::A);
    EXPECT_EQ(raise("x"), "A B A *x ");
    EXPECT_EQ(raise("y"), "*y ");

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

} // namespace
} // namespace Quorin
