#pragma once

#include "client/theme/Theme.h"

namespace Quorin {

class AvatarSkillDesc;
class TrialEffectRow;
class WinLoseCondition;

/// Pieces of layout that the HUD and the deployment have in common.
namespace Ui {

/// What fits between the screen's margin and the board.
inline constexpr float SideWidth = 316;
/// Of the stretch of a bar between what a unit or the party has and what a planned move will leave it.
inline constexpr float ChangeAlpha = 0.6f;
/// Between its edge and its content, across.
inline constexpr float SidePadding = 22;

/// A panel of that width.
Element SidePanel(Element content);
/// The orange button, in the bottom right corner.
Element MainAction(const Wording& wording);
/// The top left corner: the win condition under a heading, and the run's effects.
Element BattleTerms(Element heading, WinLoseCondition*& condition, TrialEffectRow*& effects);
/// Hidden, and closed again by a press anywhere else.
Element Descriptions(AvatarSkillDesc*& field);

} // namespace Ui
} // namespace Quorin
