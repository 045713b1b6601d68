#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Quorin {

class BattlePVE;

namespace Sim {

struct Command;

/// Holds every figure that a screen could show before an operation to what the operation then does: the preview of
/// each change of health and of each buff, the energy and shield that the cards of a walk are shown to give, and
/// those that a map item gives to the unit of the player's side that picks it up.
/// Where the generator draws between the two, chance had a say, and nothing is compared.
class ForecastCheck {
public:
    std::int64_t Compared = 0;
    std::int64_t Mismatches = 0;
    /// Walks whose shield was not compared: the walker picked up a map item where the walk was not planned to end. A
    /// walk that completes a pattern skill before the item where it ends is compared as the shield before that item.
    std::int64_t ShieldsLeftOut = 0;

    /// Compares everything that the battle decides from now on. The check must outlive the battle's operations.
    void Watch(BattlePVE& battle);
    /// Takes the forecasts of the walk that the command begins with, as the screens work them out.
    void BeforeCommand(BattlePVE& battle, const Command& command);
    void AfterCommand(BattlePVE& battle);

    /// The first mismatch since the last call, or nothing.
    std::string TakeFirstMismatch();
    /// Forgets what an unfinished battle left.
    void Reset();

private:
    struct Walk;
    void Expect(std::string_view what, int forecast, int outcome);
    void Fail(std::string message);

    std::shared_ptr<Walk> walk;
    /// Compares the walk's cards, if the battle has not done so when a pattern began to act.
    std::function<void()> walkEnded;
    std::string firstMismatch;
};

} // namespace Sim
} // namespace Quorin
