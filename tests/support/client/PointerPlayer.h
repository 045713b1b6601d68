#pragma once

#include <optional>
#include <string>

#include "battle/rules/WinInfo.h"
#include "sim/Command.h"

namespace Quorin {

class HeadlessGame;
class Player;

/// Fights the battle on the screen with the choices of the greedy player, each made as a person makes it: by pointer
/// alone, on the map, the dial, the hand and the item panel. After every operation the battle must stand as a copy of
/// it stands that was given the same command directly, so a gesture that does nothing, or something else, is caught.
class PointerPlayer {
public:
    explicit PointerPlayer(HeadlessGame& game) : game(game) {}

    /// Gives the battle that the run's current card leads to the first seed, from the card's own on, whose battle the
    /// greedy player wins when it plays the rules alone, and returns it. Both copies of the profile are changed.
    int PickWinningSeed();

    /// The first of that many seeds, from that of the run's current card on, whose battle the greedy player wins alone;
    /// with `opening`, also how that battle stands after the deployment.
    static std::optional<int> WinningSeed(const Player& profile, int tries, std::string* opening = nullptr);

    /// From the deployment on, until the battle is decided. Throws when an operation does not do what it meant, or
    /// when the battle is not the one that `PickWinningSeed` foresaw.
    WinInfo Fight();

    /// The greedy player's choice among what the screen offers. A hero whom it would have do something else, such as
    /// end an action that it cannot move in, or fire a gun that cannot fire on the move, is left to wait for the next
    /// turn.
    static Sim::Command Choose(BattlePVE& battle, SRandom& dice);
    /// Through gestures, waiting for the stage to settle after each.
    static void Perform(const Sim::Command& command);
    /// Clicks away the first-time hints that cover the screen.
    static void CloseGameTips();

    static std::string Describe(const Sim::Command& command);

private:
    HeadlessGame& game;
    /// The battle that the seed was picked for, as it stands after the deployment.
    std::optional<std::string> foreseen;
};

} // namespace Quorin
