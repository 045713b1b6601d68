#pragma once

#include <string_view>
#include <vector>

#include "client/battle/hud/UIBattleStage.h"
#include "client/battle/prepare/UIBattlePreview.h"
#include "support/client/StagedBattle.h"
#include "support/engine/EngineDriver.h"

/// Plays the battle on the stage as a player does, through pointer events.
namespace Quorin::BattleGestures {

UIBattleStage& Hud();
UIBattlePreview& Preview();

/// Its middle on the screen; also outside the map.
Vector2 SpotOf(Cell cell);
/// Each of these then gives the battle time to apply what was sent.
void Tap(Cell cell, PointerButton button = PointerButton::Left);
void Tap(const Behaviour* control);
void DragAlong(const std::vector<Cell>& cells);
/// Leaves the pointer pressed on the last cell.
void HoldAlong(const std::vector<Cell>& cells);
/// The hero's own cell, and then those of the walk.
std::vector<Cell> CellsOf(const Hero& hero, const Path& walk);
/// Taps the hero, and waits for the dial.
void Select(const Hero* hero);

/// An open field for a `Setup::Rig`: the heroes stand in column 1 from row 1 down, and the enemies in column 8, but
/// for the first, who stands at (4, 1) and survives anything. Every turn deals that hand.
std::function<void(BattlePVE&)> OpenField(std::vector<std::string_view> hand = {"EN", "ES", "ATK", "PT"});

} // namespace Quorin::BattleGestures
