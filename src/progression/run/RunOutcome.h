#pragma once

#include <string>

namespace Quorin {

class Player;

/// How a run ended: how many heroes went out with it and how many of them came back alive. Kept only in memory, for
/// what is said about the run afterwards.
struct RunOutcome {
    /// The profile whose run it was.
    std::string PlayerID;
    int WentOut = 0;
    int CameBack = 0;

    /// The run that `player` is on now, as it stands.
    static RunOutcome Of(const Player& player);
};

} // namespace Quorin
