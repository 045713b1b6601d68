#pragma once

#include <string>
#include <vector>

namespace Quorin {

class HeadlessGame;

/// What is wrong with the game as it stands: logged errors, missing assets and texts, text that overflows its box,
/// controls off the screen or under another view that lets the pointer through to them, controls of the tutorial over
/// a panel of the screen beneath, and names or bars of the board's units that overlap or leave the part of the board
/// that the player sees. Each is said once; those that the game excuses are left out.
std::vector<std::string> FindFaults(const HeadlessGame& game);

} // namespace Quorin
