/*
 * Drives a Core through its life with probes that write each hook call to one shared string, so
 * that a test compares the order of calls as text. It also covers lookup by name and type, changes
 * during a frame, refused names, container events, the way of log lines to a sibling, and the
 * dictionary that keeps keys and values in step.
 */
#include "framework/components/Core.h"

#include <gmock/gmock.h>

#include "support/common/FailureOf.h"

namespace Quorin {
namespace {

using testing::ElementsAre;

// Notes its calls under its own name, so it must have been given one before a hook runs; the name
// is still there in OnRemoved.
struct Probe : Component, IFrameDrived {
    explicit Probe(std::string& trace) : Trace(trace) {}

    void Init() override { Note("init"); }
    void OnAdded() override { Note("added"); }
    void OnRemoved() override { Note("removed"); }
    void Close() override { Note("close"); }
    void OnTimeElapsed(int te) override {
        Note(std::to_string(te));
        // Taken out before it is called, so the action runs in one frame only.
        if (DuringFrame) std::exchange(DuringFrame, {})();
    }
    void Note(const std::string& what) { Trace += *Name + ":" + what + " "; }
    using Component::LogError;
    using Component::LogInfo;
    using Component::LogWarning;

    std::string& Trace;
    std::function<void()> DuringFrame;
};

class CoreTest : public testing::Test {
protected:
    Probe& Add(const std::string& name) { return core.Emplace<Probe>(name, trace); }
    std::string Frame() {
        // Drops what earlier steps noted, such as the "added" of the setup.
        trace.clear();
        core.RunOneFrame(20);
        return trace;
    }

    // Declared before the core, and so destroyed after it: the probes in the core refer to this
    // string.
    std::string trace;
    Core core;
};

TEST_F(CoreTest, WalksAndFindsComponentsInRegistrationOrder) {
    auto& plain = core.Emplace<Component>("plain");
    Probe& z = Add("z");
    Probe& a = Add("a");
    core.Initialize();
    core.RunOneFrame(20);
    core.Close();
    EXPECT_EQ(trace, "z:added a:added z:init a:init z:20 a:20 z:close a:close ");

    // The search by type passes over "plain", which takes no frames, and gives the first that
    // fits.
    EXPECT_EQ(plain.GetCom<IFrameDrived>(), &z);
    EXPECT_EQ(z.GetCom("a"), &a);
    EXPECT_EQ(core.GetByName("A"), nullptr);
    EXPECT_EQ(core.GetByName<Probe>("plain"), nullptr);
    // The removal is an argument and so is done before the adding starts, which leaves the name
    // free. Added again, z goes to the end.
    z.AddCom("z", z.RemoveCom("z"));
    EXPECT_THAT(core.Gets<Probe>(), ElementsAre(&a, &z));
}

TEST_F(CoreTest, ChangesDuringAFrameShowInTheNext) {
    Add("a").DuringFrame = [&] {
        core.Remove("b");
        Add("c");
    };
    Add("b");
    // The frame walks the components it began with: b still gets its step after its removal, while
    // c, though added, waits for the next frame.
    EXPECT_EQ(Frame(), "a:20 b:removed c:added b:20 ");
    EXPECT_EQ(Frame(), "a:20 c:20 ");
}

TEST_F(CoreTest, RefusesMissingAndTakenNames) {
    Add("a");
    const auto other = std::make_shared<Component>();
    EXPECT_EQ(FailureOf([&] { core.Add(other); }), "Component has no name");
    // The message ends in the name the offered component bears, not the one asked for: nothing
    // here, "earlier" below.
    EXPECT_EQ(FailureOf([&] { core.Add("a", other); }), "Component has already got name: ");
    other->Name = "earlier";
    EXPECT_EQ(FailureOf([&] { core.Add("a", other); }), "Component has already got name: earlier");
    other->Name = "a";
    EXPECT_EQ(FailureOf([&] { core.Add(other); }), "Component name conflicted: a");
    // No refused attempt left an entry behind.
    EXPECT_EQ(core.All()->size(), 1U);
    EXPECT_THROW(other->GetCom("a"), std::logic_error);
}

TEST_F(CoreTest, ContainerRaisesItsEventsAfterTheComponentsOwnHooks) {
    ComponentContainer container;
    container.ComponentAdded.Add(this, [&](Component& c) { trace += "+" + *c.Name + " "; });
    container.ComponentRemoved.Add(this, [&](Component& c) { trace += "-" + *c.Name + " "; });
    container.Add("a", std::make_shared<Probe>(trace));
    // An unknown name gives null and raises no event, as the trace below shows.
    EXPECT_EQ(container.Remove("b"), nullptr);
    EXPECT_NE(container.Remove("a"), nullptr);
    EXPECT_EQ(trace, "a:added +a a:removed -a ");
}

TEST_F(CoreTest, LogLinesGoToASiblingLogIfThereIsOne) {
    struct Sink : Component, ILog {
        void Info(const std::string& str) override { Text += "I" + str; }
        void Error(const std::string& str) override { Text += "E" + str; }
        void Warn(const std::string& str) override { Text += "W" + str; }
        void Debug(const std::string&) override {}
        void Close() override {}
        std::string Text;
    };
    Probe& probe = Add("a");
    // With no log beside it yet, the line does not fail, and the sink added later never gets it.
    probe.LogError("0");
    const auto& sink = core.Emplace<Sink>("log");
    probe.LogInfo("1");
    probe.LogWarning("2");
    probe.LogError("3");
    EXPECT_EQ(sink.Text, "I1W2E3");
}

TEST(StableDictionary, KeysAndValuesStayParallelAndSnapshotsStayPut) {
    StableDictionary<std::string, int> map;
    map.Set("a", 1);
    map.Set("b", 2);
    map.Set("c", 1);
    const auto before = map.ValueArray();
    // Without a change in between, the same snapshot is handed out again.
    EXPECT_EQ(map.ValueArray(), before);

    EXPECT_TRUE(map.Remove("c"));
    // "a" and "c" had the same value, so this shows that the removal goes by key.
    EXPECT_THAT(*map.KeyArray(), ElementsAre("a", "b"));
    EXPECT_THAT(*map.ValueArray(), ElementsAre(1, 2));
    // A known key keeps its place and only its value changes; a new one goes to the end.
    map.Set("a", 7);
    map.Set("d", 8);
    EXPECT_THAT(*map.KeyArray(), ElementsAre("a", "b", "d"));
    EXPECT_THAT(*map.ValueArray(), ElementsAre(7, 2, 8));
    EXPECT_THAT(*before, ElementsAre(1, 2, 1));
}

} // namespace
} // namespace Quorin
