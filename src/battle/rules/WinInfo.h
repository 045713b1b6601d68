#pragma once

namespace Quorin {

/// How a battle stands for the player. The numbers are saved.
enum class WinInfo { NotEnd = 0, Win = 1, OverTime = 2, AllDead = 3, ProtectFail = 4 };

} // namespace Quorin
