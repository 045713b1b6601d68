/*
 * Counts a run's heroes, all and living, as they stand at the call.
 */
#include "progression/run/RunOutcome.h"

#include "progression/profile/Player.h"

namespace Quorin {

RunOutcome RunOutcome::Of(const Player& player) {
    const PlayerInfo& run = player.Run();
    return {player.ID, static_cast<int>(run.AllHeros.size()), static_cast<int>(run.AllAliveHeros().size())};
}

} // namespace Quorin
