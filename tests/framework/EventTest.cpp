#include "framework/Event.h"

#include <gtest/gtest.h>

namespace Quorin {
namespace {

struct Writer {
    char Letter;
    void Append(std::string& text) { text += Letter; }
    void Repeat(std::string& text, int times) { text.append(static_cast<std::size_t>(times), Letter); }
};

std::string Fire(const Event<std::string&, int>& event) {
    std::string text;
    event(text, 2);
    return text;
}

TEST(Event, RemovalTakesTheLatestHandlerOfThatObjectAndMethod) {
    Event<std::string&, int> event;
    Writer a{'a'}, b{'b'};
    event.Add(&a, &Writer::Append);
    event.Add(&b, &Writer::Append);
    event.Add(&a, &Writer::Append);
    event.Add(&a, &Writer::Repeat);
    EXPECT_EQ(Fire(event), "abaaa");

    event.Remove(&a, &Writer::Append);
    event.Remove(&b, &Writer::Repeat);
    EXPECT_EQ(Fire(event), "abaa");
}

TEST(Event, AFiringKeepsTheListItBeganWithWhileANestedOneSeesTheChanges) {
    Event<std::string&, int> event;
    Writer removed{'r'}, added{'a'};
    event.Add(&event, [&](std::string& text) {
        event.RemoveAll(&event);
        event.Remove(&removed, &Writer::Append);
        event.Add(&added, &Writer::Append);
        text += "(" + Fire(event) + ")";
    });
    event.Add(&removed, &Writer::Append);
    EXPECT_EQ(Fire(event), "(a)r");
    EXPECT_EQ(Fire(event), "a");
}

TEST(Event, SubscriptionsEndWithTheirOwnerAndMayOutliveTheEvent) {
    Event<std::string&, int> event;
    Writer kept{'k'}, owned{'o'};
    event.Add(&kept, &Writer::Append);
    {
        Subscriptions subscriptions;
        subscriptions.Listen(event, &owned, &Writer::Append);
        subscriptions.Listen(event, [](std::string& text) { text += '!'; });
        auto shortLived = std::make_unique<Event<>>();
        subscriptions.Listen(*shortLived, [] {});
        shortLived.reset();
        EXPECT_EQ(Fire(event), "ko!");
    }
    EXPECT_EQ(Fire(event), "k");
}

} // namespace
} // namespace Quorin
