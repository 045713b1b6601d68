#pragma once

#include <functional>

namespace Quorin {

class Player;

/// What opens the screen at which the profile in play was left. Empty if its card leads nowhere.
std::function<void()> ResumePoint(const Player& me);

} // namespace Quorin
