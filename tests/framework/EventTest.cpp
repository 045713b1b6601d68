#include "framework/Event.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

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

TEST(Event, AFiringForAnObjectPassesOverOnlyTheHandlersThatAnswerForAnother) {
    Event<std::string&, int> event;
    Writer all{'-'}, x{'x'}, y{'y'}, again{'X'};
    Subscriptions subscriptions;
    subscriptions.Listen(event, &x, &Writer::Append, &x);
    subscriptions.Listen(event, &all, &Writer::Append);
    subscriptions.Listen(event, &y, &Writer::Append, &y);
    subscriptions.Listen(
        event, [](std::string& text) { text += '!'; }, &x);
    subscriptions.Listen(event, &again, &Writer::Append, &x);
    const auto fireFor = [&](const void* key) {
        std::string text;
        event.FireFor(key, text, 2);
        return text;
    };
    EXPECT_EQ(fireFor(&x), "x-!X");
    EXPECT_EQ(fireFor(&y), "-y");
    EXPECT_EQ(fireFor(nullptr), "-");
    EXPECT_EQ(Fire(event), "x-y!X");
}

TEST(Event, AHandlerMayDestroyOrReplaceTheEventThatCallsIt) {
    // The handlers that were listed when the firing began are all still called, nested firings included.
    // The list goes, with its closures, once the last firing that outlived its event ends.
    const auto held = std::make_shared<int>();
    auto event = std::make_unique<Event<std::string&, int>>();
    Writer after{'a'};
    event->Add(&after, [&, held](std::string& text, int depth) {
        if (depth > 0) (*event)(text, depth - 1);
        if (depth == 1) event.reset();
    });
    event->Add(&after, &Writer::Append);
    std::string text;
    (*event)(text, 2);
    EXPECT_EQ(text, "aaa");
    EXPECT_EQ(event, nullptr);
    EXPECT_EQ(held.use_count(), 1);

    Event<std::string&, int> replaced;
    Writer before{'b'};
    replaced.Add(&before, [&, held](std::string&) { replaced = Event<std::string&, int>(); });
    replaced.Add(&before, &Writer::Append);
    EXPECT_EQ(Fire(replaced), "b");
    EXPECT_EQ(held.use_count(), 1);
    EXPECT_EQ(Fire(replaced), "");
}

/// What firing must do, in its plainest form: every firing runs over a copy of the list as it then was.
class CopyingList {
public:
    struct Entry {
        int Object;
        int Method;
        bool operator==(const Entry&) const = default;
    };

    void Add(Entry entry) { Changed().push_back(entry); }
    void Remove(Entry entry) {
        auto& list = Changed();
        if (const auto last = std::ranges::find(list.rbegin(), list.rend(), entry); last != list.rend()) {
            list.erase(std::next(last).base());
        }
    }
    void RemoveFirst(Entry entry) {
        auto& list = Changed();
        if (const auto first = std::ranges::find(list, entry); first != list.end()) list.erase(first);
    }
    void RemoveAll(int object) {
        std::erase_if(Changed(), [&](const Entry& each) { return each.Object == object; });
    }
    void Clear() { Changed().clear(); }
    bool Contains(Entry entry) const { return std::ranges::find(*entries, entry) != entries->end(); }
    template <class Call>
    void Fire(Call call) const {
        const auto held = entries;
        for (const Entry& entry : *held) call(entry);
    }

private:
    std::vector<Entry>& Changed() {
        entries = std::make_shared<std::vector<Entry>>(*entries);
        return *entries;
    }

    std::shared_ptr<std::vector<Entry>> entries = std::make_shared<std::vector<Entry>>();
};

/// Handlers that, each time they are called, note it and change the list they are on as a script says: add, remove
/// the latest or the earliest of an identity, remove all of an owner, clear, or fire again from within.
template <class List>
class Script {
public:
    static constexpr int Objects = 5;
    /// Two methods, and a closure that only its owner's removal takes.
    static constexpr int Kinds = 3;

    Script(List& list, unsigned seed) : list(list), state(seed) {}

    std::string Run(int firings) {
        for (int i = 0; i < 4; ++i) list.Add(Pick());
        for (int i = 0; i < firings; ++i) {
            log += '|';
            list.Fire(0);
        }
        return log;
    }

    void Called(int object, int kind, int depth) {
        log += static_cast<char>('a' + object * Kinds + kind);
        switch (Next() % 12) {
            case 0:
            case 1:
            case 2: list.Add(Pick()); break;
            case 3: list.Remove(Pick()); break;
            case 4: list.RemoveFirst(Pick()); break;
            case 5: list.RemoveAll(static_cast<int>(Next() % Objects)); break;
            case 6:
                if (depth < 3) {
                    log += '(';
                    list.Fire(depth + 1);
                    log += ')';
                }
                break;
            case 7:
                if (Next() % 8 == 0) list.Clear();
                break;
            case 8: log += list.Contains(Pick()) ? '+' : '-'; break;
            default: break;
        }
    }

private:
    CopyingList::Entry Pick() {
        const int object = static_cast<int>(Next() % Objects);
        return {object, static_cast<int>(Next() % Kinds)};
    }
    unsigned Next() {
        state = state * 1103515245U + 12345U;
        return (state >> 16) & 0x7FFFU;
    }

    List& list;
    unsigned state;
    std::string log;
};

/// The copying list, driven through the script. A closure cannot be named, so only its owner's removal takes it.
struct Copied {
    CopyingList List;
    Script<Copied>* Driver = nullptr;

    static bool Named(CopyingList::Entry entry) { return entry.Method != 2; }
    void Add(CopyingList::Entry entry) { List.Add(entry); }
    void Remove(CopyingList::Entry entry) {
        if (Named(entry)) List.Remove(entry);
    }
    void RemoveFirst(CopyingList::Entry entry) {
        if (Named(entry)) List.RemoveFirst(entry);
    }
    void RemoveAll(int object) { List.RemoveAll(object); }
    void Clear() { List.Clear(); }
    bool Contains(CopyingList::Entry entry) const { return Named(entry) && List.Contains(entry); }
    void Fire(int depth) {
        List.Fire([&](CopyingList::Entry entry) { Driver->Called(entry.Object, entry.Method, depth); });
    }
};

/// The event, driven through the same script: each entry is a method of one of a few objects, or a closure they own.
struct Fired {
    struct Actor {
        int Index = 0;
        Fired* Owner = nullptr;
        void First(int depth) { Owner->Driver->Called(Index, 0, depth); }
        void Second(int depth) { Owner->Driver->Called(Index, 1, depth); }
    };

    Fired() {
        for (int i = 0; i < Script<Fired>::Objects; ++i) actors[i] = {i, this};
    }

    Event<int> Fires;
    std::array<Actor, Script<Fired>::Objects> actors;
    Script<Fired>* Driver = nullptr;

    void Add(CopyingList::Entry entry) {
        Actor& actor = actors[entry.Object];
        if (entry.Method == 0) Fires.Add(&actor, &Actor::First);
        if (entry.Method == 1) Fires.Add(&actor, &Actor::Second);
        if (entry.Method == 2)
            Fires.Add(&actor, [this, index = entry.Object](int depth) { Driver->Called(index, 2, depth); });
    }
    void Remove(CopyingList::Entry entry) {
        if (entry.Method == 0) Fires.Remove(&actors[entry.Object], &Actor::First);
        if (entry.Method == 1) Fires.Remove(&actors[entry.Object], &Actor::Second);
    }
    void RemoveFirst(CopyingList::Entry entry) {
        if (entry.Method == 0) Fires.RemoveFirst(&actors[entry.Object], &Actor::First);
        if (entry.Method == 1) Fires.RemoveFirst(&actors[entry.Object], &Actor::Second);
    }
    void RemoveAll(int object) { Fires.RemoveAll(&actors[object]); }
    void Clear() { Fires.Clear(); }
    bool Contains(CopyingList::Entry entry) {
        if (entry.Method == 0) return Fires.Contains(&actors[entry.Object], &Actor::First);
        if (entry.Method == 1) return Fires.Contains(&actors[entry.Object], &Actor::Second);
        return false;
    }
    void Fire(int depth) {
        // Every handler here answers for all, so a firing for one object calls each of them as a plain firing does.
        if (ForOne) {
            Fires.FireFor(&actors[0], depth);
        } else {
            Fires(depth);
        }
    }
    bool ForOne = false;
};

/// Copying closures out of the copy's way would let a handler removed meanwhile be skipped, or one added meanwhile
/// be called, by the firing under way; the order of handlers is part of the rules, so it is held to the copying list
/// over many scripts of changes made from within firings, nested ones too.
/// So is a firing for one object, which reads where the handlers lie again only after a call, since a call that adds
/// one may move them all.
TEST(Event, HandlersThatJoinAndLeaveDuringAFiringAreCalledAsIfEachFiringRanOverACopy) {
    for (const bool forOne : {false, true}) {
        for (unsigned seed = 1; seed <= 400; ++seed) {
            Copied copied;
            Script<Copied> expected(copied, seed);
            copied.Driver = &expected;
            Fired fired;
            fired.ForOne = forOne;
            Script<Fired> found(fired, seed);
            fired.Driver = &found;
            ASSERT_EQ(found.Run(6), expected.Run(6)) << "seed " << seed << (forOne ? ", fired for one" : "");
        }
    }
}

} // namespace
} // namespace Quorin
