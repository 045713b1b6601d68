#pragma once

#include <string>

namespace Quorin {

/// Tells a player who started the game from a menu, with no terminal to read, why it could not start: a window of
/// the system's own, which needs nothing of the game. Waits until it is closed; returns at once without a display.
void ShowStartFailure(const std::string& message);

} // namespace Quorin
