#pragma once

#include <string>
#include <vector>

namespace Quorin {

class HeadlessGame;

/// What is wrong with the game as it stands: logged errors, missing assets and texts, text that overflows its box, and
/// controls off the screen. Each is said once; those that the game excuses are left out.
std::vector<std::string> FindFaults(const HeadlessGame& game);

} // namespace Quorin
