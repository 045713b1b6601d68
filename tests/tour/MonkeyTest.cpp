/*
 * Plants faults in the game that a monkey plays and checks the outcome it reports. The table of
 * cases calls `CompareCopies` directly, on clones of a fresh profile. The other tests go through
 * `Play`, which runs a planted action at the start of every frame, and read the fault's text and,
 * where it matters, the number of events played until then.
 */
#include "tour/monkey/Monkey.h"

#include "client/shell/app/GameCore.h"
#include "engine/scene/Scene.h"
#include "progression/profile/Player.h"
#include "progression/requests/PlayerRequests.h"
#include "progression/run/PlayerInfo.h"
#include "progression/server/FakeServer.h"
#include "support/client/ClientTest.h"
#include "tour/monkey/ProfileCopies.h"

namespace Quorin {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

using ProfileCopiesTest = ClientTest;

TEST_F(ProfileCopiesTest, PassOverOnlyWhatOneSideKeepsAlone) {
    // The profile is a hard-core one because a case below writes through `HardCoreInfo`.
    game.NewProfile(true);
    const Player& server = *FakeServer::Instance().Store.CurPlayer();
    const struct {
        const char* Name;
        std::function<void(Player& client, Player& server)> Change;
        bool TutorialRuns;
        std::string Expected;
    } cases[] = {
        {"nothing", [](Player&, Player&) {}, false, ""},
        {"the tutorial's step", [](Player& p, Player&) { p.GuideID += 3; }, false, ""},
        {"the hard-core seed", [](Player&, Player& s) { s.HardCoreInfo->randomSeed += 1; }, false, ""},
        {"the tutorial's run", [](Player& p, Player&) { p.Info = std::make_shared<PlayerInfo>(); }, true, ""},
        {"a run on one side", [](Player& p, Player&) { p.Info = std::make_shared<PlayerInfo>(); }, false,
         "only the client has a run"},
        {"medals", [](Player& p, Player&) { p.Medal += 1; }, false, "the copies of the profile differ"},
        {"the run's medals",
         [](Player& p, Player& s) {
             // Both sides get a run, so that the difference lies in what the runs hold and not in
             // one of them being absent.
             p.Info = std::make_shared<PlayerInfo>();
             s.Info = std::make_shared<PlayerInfo>();
             p.Info->Medal = 4;
         },
         false, "the copies of the run differ"},
    };
    for (const auto& [name, change, tutorialRuns, expected] : cases) {
        // Each case changes fresh clones, so nothing carries over to the next case or into the
        // store.
        const auto client = game.Me().Clone<Player>(), served = server.Clone<Player>();
        change(*client, *served);
        EXPECT_THAT(CompareCopies(*client, *served, tutorialRuns), StartsWith(expected)) << name;
    }
}

/// A monkey whose game does `planted` at the start of every frame.
Monkey::Outcome Play(long events, const std::function<void(int frame)>& planted, int deadEnd = 200,
                     Clock::Duration parting = std::chrono::seconds(20)) {
    // The counter and the subscriptions are shared because the callbacks capture by copy: each
    // copy must raise the same count, and the listening must outlast the call of `Configure`. The
    // count is raised before use, so `planted` sees the first frame as 1.
    auto frames = std::make_shared<int>(0);
    auto subscriptions = std::make_shared<Subscriptions>();
    Monkey monkey(
        {.Events = events,
         .Game = {.ScreenSize = {640, 360},
                  .Configure =
                      [=] { subscriptions->Listen(Scene::Instance().FrameBegan, [=] { planted(++*frames); }); }},
         .DeadEnd = deadEnd,
         .Parting = parting});
    return monkey.Play();
}

TEST(MonkeyTest, StopsAtTheEventOfALoggedError) {
    const Monkey::Outcome outcome = Play(300, [](int frame) {
        if (frame == 120) Log::Error("planted");
    });
    EXPECT_EQ(outcome.Fault, "error: planted");
    // The monkey must get past its first event and stop before its 120th, far short of the 300 it
    // was given.
    EXPECT_GT(outcome.Events, 1);
    EXPECT_LT(outcome.Events, 120);
}

TEST(MonkeyTest, FindsADeadEndWhereNothingCanBePressed) {
    // All UI is closed again at every frame, so the monkey never has anything to press. With the
    // limit set to 30, it gives up at exactly the 30th of 300 events.
    const Monkey::Outcome outcome = Play(
        300, [](int) { UIViewManager::Ins().CloseAllUI(); }, 30);
    EXPECT_EQ(outcome.Fault, "dead end: nothing to press for 30 events");
    EXPECT_EQ(outcome.Events, 30);
}

TEST(MonkeyTest, FindsCopiesOfTheProfileThatPart) {
    // The client's copy is kept five medals richer, whatever the game does. The wait is short, since the monkey may
    // quit the game or open another slot, either of which ends the parting, before twenty seconds have passed.
    const Monkey::Outcome outcome = Play(
        300,
        [](int frame) {
            const PlayerPtr& me = GameCore::Instance().Me;
            auto& store = FakeServer::Instance().Store;
            // Medals are compared only between copies of the same profile. The pointers are tested
            // first, as there may be no profile in play on either side yet.
            const bool same = me && store.CurPlayer() && me->ID == store.CurPlayer()->ID;
            // Gets a profile into play whenever the two sides have none in common. Trying only at
            // every 50th frame leaves the request time to be answered before another player is
            // created.
            if (!same && frame % 50 == 0)
                PlayerRequests::EnterGameWithData(store.CreateNewPlayer(0, false)->Clone<Player>());
            // Adds only while the medals are equal, so the gap stays at five and does not grow
            // with every frame: 10 and 10 become 15 and 10, and the next frame leaves them alone.
            // Should the game level the two, the gap is opened again.
            if (same && me->Medal == store.CurPlayer()->Medal) me->Medal += 5;
        },
        200, std::chrono::seconds(2));
    EXPECT_THAT(outcome.Fault, HasSubstr("the copies of the profile differ"));
}

} // namespace
} // namespace Quorin
