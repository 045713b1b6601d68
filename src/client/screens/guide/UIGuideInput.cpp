// The steps that wait for the player: clicks, drags and the continue button.

#include "client/battle/stage/BattleStage.h"
#include "client/screens/guide/GuideTips.h"
#include "client/screens/guide/UIGuide.h"
#include "client/shell/View.h"
#include "client/shell/input/GuideManager.h"
#include "data/rows/GuideRows.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Routines.h"
#include "framework/Saturate.h"

namespace Quorin {

// Positions lie flat in the arguments, two floats each: index 0 reads arguments 0 and 1, index 2
// reads 2 and 3. Too short a list, or a value that is not a float, throws.
Cell UIGuide::CellOf(const OpArgs& args, std::size_t index) {
    const Vector2 point =
        BattleStage::Instance().WorldPos2MapPos(std::get<float>(args.at(index)), std::get<float>(args.at(index + 1)));
    // A drag can end far off the map, and a plain cast of a float that doesn't fit an int is
    // undefined.
    return {SaturateToInt(point.x), SaturateToInt(point.y)};
}

Routine UIGuide::ShowPlayerOpGuide() {
    SetOpForbid(false);
    // Rows for a button name their target themselves. The two kinds of map click replace it below
    // with a fixed event.
    std::string target = info->optarget;
    OpFilter filter;
    if (Type() == GuideType::LeftClickOnMap) {
        target = OpDefine::ClickPosOnMap;
        // Only a click on the row's cell counts. The cell is copied, so the filter doesn't depend
        // on info, which changes with the row. A right click gets no filter and counts on any
        // cell.
        filter = [cell = Cell{info->mapx, info->mapy}](OpEvent, const OpArgs& args) { return CellOf(args, 0) == cell; };
    } else if (Type() == GuideType::RightClickOnMap) {
        target = OpDefine::RightClickOnMap;
    }
    GuideManager::Instance().SetGuideTarget(target, true, WhileAlive([this](OpEvent) { OnOpDone(); }), filter);
    SetTipPos();
    ShowHint();
    // The step itself ends a frame later. The guide waits for the click, which comes through
    // OnOpDone.
    co_yield NextFrame;
}

void UIGuide::OnOpDone() {
    // Locked before moving on, so that a quick second click can't reach the game between two rows.
    SetOpForbid(true);
    MoveOnGuide();
}

void UIGuide::SetTipPos() {
    const auto pointAt = [this](Node& tip, ScreenSpot spot) {
        GuidePointer::On(tip).Show(std::move(spot));
        tip.SetScale(static_cast<float>(info->tipscale));
    };
    const GuideType type = Type();
    // This tip has a fixed place on the screen, so neither a spot nor the row's scale is applied.
    if (type == GuideType::RightClickOnMap) {
        UIExt::Show(RightClickTip);
    } else if (type == GuideType::LeftClickOnMap) {
        pointAt(*LeftClickTip, SpotOf(Cell{info->mapx, info->mapy}));
    } else if (type == GuideType::LeftClick || type == GuideType::LongClick) {
        // Without a node for the target no tip is shown, though the input is still awaited. Types
        // that are not named here show none either.
        if (Node* target = GuideManager::Instance().GetGuideTargetPos(info->optarget))
            pointAt(type == GuideType::LeftClick ? *LeftClickTip : *LongClickTips, SpotOf(*target));
    }
}

void UIGuide::SetFlagTip(int x, int y) const {
    GuidePointer::On(*FlagOnMapTip).Show(SpotOf(Cell{x, y}));
}

Routine UIGuide::WaitForAniEnd(Node& tip) {
    // Remembered so that Click_TipContinueBtn knows which tip to hide.
    UIExt::Show(CurTipAni = &tip);
    UIExt::Show(*TipContinueBtn).SetInteractable(false);
    ShowHint();
    // A tip with a clip holds the button back for one length of it, and then the player's click
    // moves the guide on. A tip without one moves on by itself after a frame. Exactly one of the
    // two may call MoveOnGuide.
    if (ClipPlayer* ani = tip.Get<ClipPlayer>()) {
        ani->Play();
        co_yield Seconds(ani->Length());
        TipContinueBtn->SetInteractable(true);
    } else {
        co_yield NextFrame;
        UIExt::Hide(TipContinueBtn);
        MoveOnGuide();
    }
}

void UIGuide::Click_TipContinueBtn() {
    UIExt::Hide(TipContinueBtn);
    UIExt::SetActiveIfNotNull(std::exchange(CurTipAni, nullptr), false);
    MoveOnGuide();
}

// Builds the walk as a chain of callbacks, from the last cell back. For 1,2 / 2,2 / 3,2 the
// innermost waits for the release, around it lies 2,2 to 3,2, and outermost 1,2 to 2,2, which runs
// first.
Routine UIGuide::SetMoveGuide(std::vector<Cell> cells, Action onStart, Action onEnd) {
    SetOpForbid(false);
    UIExt::Hide(LeftClickTip);

    const Cell last = cells.back();
    const Action released = WhileAlive([this, onEnd] {
        MoveOnGuide();
        OnMoveing = false;
        onEnd();
    });
    Action segment = [last, released] { SetMoveEnd(last.X, last.Y, released); };
    // The index is unsigned, so it is tested before it is lowered: three cells give 1 and then 0.
    // A single cell gives no segment, only the wait for the release.
    for (std::size_t i = cells.size() - 1; i-- > 0;) {
        segment = WhileAlive([this, from = cells[i], to = cells[i + 1], next = segment] {
            SetMoving(from.X, from.Y, to.X, to.Y, next);
        });
    }
    // Comes before onStart, whose pointer reads the dragFrom that the first segment sets.
    segment();

    co_yield EndOfFrame;
    SetFlagTip(last.X, last.Y);
    ShowHint();
    onStart();
}

void UIGuide::SetMoving(int x, int y, int nx, int ny, Action next) {
    using namespace OpDefine;
    dragFrom = {x, y};
    GuideManager& targets = GuideManager::Instance();
    const auto filter = [this, &targets, x, y, nx, ny](OpEvent event, const OpArgs& args, bool& done) {
        if (event == targets.GetGuideTarget(StartDragOnMap)) return OnMoveing = CellOf(args, 0) == Cell{x, y};
        // Only the movement that enters the next cell gets through, and it ends the segment.
        // OnMoveing stays set, so the next segment goes on with the same drag and needs no new
        // start.
        if (event == targets.GetGuideTarget(DraggingOnMap)) return done = OnMoveing && CellOf(args, 2) == Cell{nx, ny};
        if (event != targets.GetGuideTarget(EndDragOnMap)) return false;
        // An early release passes but doesn't end the segment. The player has to begin again from
        // this segment's first cell, not from the start of the path.
        OnMoveing = false;
        return true;
    };
    targets.SetGuideTargetWithMultFilter(
        {StartDragOnMap, DraggingOnMap, EndDragOnMap}, true, [next = std::move(next)](OpEvent) { next(); }, filter);
}

/// The release passes wherever it is: the path has ended on the last cell, since no more dragging gets through.
void UIGuide::SetMoveEnd(int, int, Action callback) {
    GuideManager::Instance().SetGuideTarget(OpDefine::EndDragOnMap, true,
                                            [callback = std::move(callback)](OpEvent) { callback(); });
}

} // namespace Quorin
