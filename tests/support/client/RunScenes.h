#pragma once

#include <string>

#include "battle/rules/WinInfo.h"

namespace Quorin {

class HeadlessGame;
class UIAdjustTeam;
class UIHall;
class UIWinLoseSummery;

/// Short cuts to the screens of a run, for tests and the tour.
namespace RunScenes {

/// A profile that has just finished the tutorial.
void Novice(HeadlessGame& game);
/// Of a new run.
UIAdjustTeam& OpenTeam(HeadlessGame& game);
UIHall& OpenHall(HeadlessGame& game);
/// Marks the next floors of the current route as finished, without playing them.
void Walk(HeadlessGame& game, int floors);
/// A run on `Normal` with every floor finished, and 12 medals, 20 cipee and 9 hiralion to its name.
void ClearRun(HeadlessGame& game);
/// The result screen alone, as after a battle. The whole party lives, unless the outcome is `AllDead`.
UIWinLoseSummery& ShowResult(HeadlessGame& game, const std::string& battleType, WinInfo outcome);
/// Whether the client's copy of the profile would be saved as the server's is.
bool CopiesAgree(const HeadlessGame& game);

} // namespace RunScenes

} // namespace Quorin
