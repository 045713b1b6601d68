/*
 * Shows the card usage as a gauge with a tail at its end, and passes clicks on the two buttons to
 * callbacks that the owner sets.
 */
#include "client/battle/hud/MapItemOp.h"

#include <fmt/format.h>

#include <algorithm>

#include "client/screens/codex/InstructionManager.h"
#include "client/shell/View.h"
#include "client/widgets/Widget.h"

namespace Quorin {

void MapItemOp::OnCreate() {
    AddClickOp(*DoBtn, [this] { DoClick(); });
    AddClickOp(*UndoBtn, [this] { UndoClick(); });
}

void MapItemOp::SetPoints(int value) {
    points = value;
    // With MaxPoints at 0 the share is 0, which avoids dividing by zero. For 3 of 4 points, a Bar0
    // of 0.1 and a BarTotal of 0.8, the fill is 0.1 + 0.75 * 0.8 = 0.7 and the tail turns by 0.3 *
    // 360 = 108 degrees.
    const float share = MaxPoints > 0 ? static_cast<float>(points) / static_cast<float>(MaxPoints) : 0;
    PointsValue->FillAmount = std::clamp(Bar0 + share * BarTotal, 0.0f, 1.0f);
    Tail->SetRotation((1 - PointsValue->FillAmount) * 360);
    PointsText->SetText(fmt::format("{}/{}", points, MaxPoints));
    // EnoughCardUsage must be set before the first SetPoints, as calling an empty std::function
    // throws.
    DoBtn->SetInteractable(EnoughCardUsage());
}

void MapItemOp::DoClick() const {
    CallIfSet(OnDo);
}

void MapItemOp::UndoClick() const {
    CallIfSet(OnUndo);
}

void MapItemOp::OnPointerClick(const PointerEvent&) {
    InstructionManager::TryEnterInstruction("ClickRebuild");
}

} // namespace Quorin
