#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>

#include "support/client/HeadlessGame.h"
#include "support/client/WholeRun.h"

namespace Quorin {

/// Plays the game from its first launch by random clicks, drags and keys, mostly at what can be pressed and at the
/// cells of a battle, and stops at the first fault: an exception, a logged error, a dead end, or copies of the profile
/// that part.
class Monkey {
public:
    struct Options {
        std::uint64_t Seed = 1;
        long Events = 1000;
        HeadlessGame::Options Game;
        /// Events in a row with nothing to press, nor a battle to tap, after which the game is at a dead end.
        int DeadEnd = 200;
        /// Of the game's time, for which the copies of the profile may differ while a reply brings them in line.
        Clock::Duration Parting = std::chrono::seconds(20);
        /// Of the events off the battle stage while a run's screen is open, the share that takes the step a player
        /// would take there, so that the monkey gets into battles, which random gestures seldom reach.
        float TowardBattles = 0.4f;
        /// After this many events in a battle that no boss leads, the steps of a run take it as won, so that runs get
        /// on to their bosses.
        long BattlePatience = 60;
        /// From a profile with every building and difficulty open, at the home base, rather than from the first launch.
        bool Veteran = false;
        /// Told after every thousandth event.
        std::function<void(long event, const std::string& screens)> Progress;
        /// Told of every gesture before it is sent, and of the screens that it is sent to.
        std::function<void(long event, const std::string& gesture, const std::string& screens)> Trace;
    };

    struct Outcome {
        /// Sent, the one that failed included.
        long Events = 0;
        /// Of the game, the first included: it starts again when it quits.
        int Launches = 0;
        /// Empty if none.
        std::string Fault;
        /// Those open at the end.
        std::string Screens;
        /// For each screen, after how many events it was open.
        std::map<std::string, long> Visits;
    };

    explicit Monkey(Options options);

    Outcome Play();

    /// Of the event being sent, for a report of a crash.
    static long Current();
    /// Ends `Play` after the present event. Safe in a signal handler.
    static void Stop();

private:
    /// A point to press, and what is pressed there, if anything.
    struct Target {
        Vector2 Point;
        const Node* Control = nullptr;
    };

    /// False if there was nothing to press.
    bool Send();
    /// A step on the way to the next battle, if a run's screen is open and the step can be taken.
    bool StepTowardBattle();
    void Tell(const std::string& gesture) const;
    void Settle();
    std::string Check(HeadlessGame& game);

    std::optional<Target> AnyControl(bool draggable = false);
    static std::string KeyOf(const Node& control);
    std::optional<Target> AnyCell();
    Vector2 AnyPoint();
    Target AnyTarget();
    void HitAnyKey();

    int Below(int count) { return std::uniform_int_distribution(0, count - 1)(random); }
    float Between(float low, float high) { return std::uniform_real_distribution(low, high)(random); }
    bool Chance(float p) { return Between(0, 1) < p; }

    /// Where the copies of the profile began to differ.
    struct Parting {
        std::string Difference;
        long Event = 0;
        Clock::Duration Since{};
    };

    Options options;
    std::mt19937_64 random;
    Parting parting;
    /// How often each control was clicked.
    std::map<std::string, int> pressed;
    std::string lastPressed;
    /// Those after whose click another screen opened or closed.
    std::set<std::string> leads;
    /// Takes the steps of a run, but leaves the battles to the monkey.
    std::unique_ptr<WholeRun> guide;
    /// The battle on show, and for how many events it has been.
    const BattleMap* battle = nullptr;
    long eventsInBattle = 0;
};

/// The views that are open, by name, for a report.
std::vector<std::string> OpenScreenNames();
std::string OpenScreens();

} // namespace Quorin
