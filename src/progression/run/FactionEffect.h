#pragma once

#include <string>

namespace Quorin {

class Player;
class TrialManager;

/// What leading a faction does at fixed points of a run. The others' effects are prices (`PlayerInfo`) and bonfire
/// events.
namespace FactionEffect {

void ExcuteAfterAwardCardEffected(Player& p);
/// The Ancient Council gains a hero for each boss and, when strengthened, each elite.
void ExcuteOnBattleWin(Player& p, const std::string& btType, const TrialManager& mgr);

} // namespace FactionEffect
} // namespace Quorin
