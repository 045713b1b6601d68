/*
 * Snaps a sideways scroll view to whole pages. `SetTotalPages` works out one normalized stop per
 * page; a drag then ends by choosing the nearest stop, and `OnUpdate` glides there. `isDrag` and
 * `stopMove` decide who moves the view: the finger, the glide or nobody.
 */
#include "client/widgets/paging/SliderPageUpAndDown.h"

#include <algorithm>

#include "client/theme/Theme.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"

namespace Quorin {

void SliderPageUpAndDown::SetTotalPages(int count) {
    using namespace Ui;
    PointsContainer->DestroyChildren();
    toggles.clear();
    posList.clear();

    const Vector2 viewport = rect->GetNode().Size();
    // At least one page wide, even when there are no pages.
    rect->Content().SetWidth(viewport.x * static_cast<float>(std::max(count, 1)));
    const float page = ViewRect->Size().x;
    const float range = rect->Content().Size().x - page;
    for (int i = 0; i < count; ++i) {
        const Element dot = ToggleOf(Picture("UI/Widgets/Dot"), Picture("Theme/Stud").Fill()).PassThrough();
        toggles.push_back(&dot.Into(*PointsContainer).Get<Toggle>());
        // Three pages of 600 make 1800 with a range of 1200, so the stops are 0, 0.5 and 1. A
        // single page has no range, and the test avoids dividing by zero.
        posList.push_back(range == 0 ? 0 : page * static_cast<float>(i) / range);
    }
    // Needs the filled `posList`, since `PageTo` checks the index against it.
    PageTo(0);
    ShowBottomPoint(count > 1);
}

void SliderPageUpAndDown::PageTo(int index) {
    if (index < 0 || index >= TotalPages()) return;
    // Ends a running glide, which would otherwise pull the view back to its old target.
    stopMove = true;
    SetPosition(posList[static_cast<std::size_t>(index)]);
    SetPageIndex(index);
}

void SliderPageUpAndDown::ShowBottomPoint(bool show) {
    PointsContainer->SetActive(show);
}

void SliderPageUpAndDown::SetPageIndex(int index) {
    // The new index is stored before the callback runs, and the callback is skipped when the page
    // stays the same.
    if (std::exchange(currentPageIndex, index) != index && OnPageChanged) OnPageChanged(index);
    for (int i = 0; Toggle * dot : toggles) dot->SetOn(i++ == index);
}

void SliderPageUpAndDown::OnBeginDrag(const PointerEvent&) {
    isDrag = true;
    startDragHorizontal = Position();
}

void SliderPageUpAndDown::OnEndDrag(const PointerEvent&) {
    isDrag = false;
    if (posList.empty()) return;
    // From 0 to 0.1 with a sensitivity of 3 the aim is 0.4; among stops 0, 0.5 and 1 that picks
    // the middle page.
    const float aim = std::clamp(Position() + (Position() - startDragHorizontal) * sensitivity, 0.0f, 1.0f);
    const auto nearest = std::ranges::min_element(posList, {}, [aim](float at) { return std::abs(at - aim); });
    targethorizontal = *nearest;
    startTime = 0;
    stopMove = false;
    // The page change is announced at release, before the glide arrives.
    SetPageIndex(static_cast<int>(nearest - posList.begin()));
}

void SliderPageUpAndDown::OnUpdate(float deltaTime) {
    if (isDrag || stopMove) return;
    startTime += deltaTime;
    // With `smooting` at 4, progress reaches 1 when `startTime` is 0.25; the view then sits
    // exactly on the target and the glide stops.
    const float progress = std::min(startTime * smooting, 1.0f);
    SetPosition(Lerp(Position(), targethorizontal, progress));
    stopMove = progress >= 1;
}

float SliderPageUpAndDown::Position() const {
    return rect->NormalizedPosition().x;
}

void SliderPageUpAndDown::SetPosition(float position) {
    rect->SetNormalizedPosition({position, 1});
}

Ui::Element Ui::SwipePager(Element pages, float width, float height) {
    const Element scroll = ScrollSideways(pages.AlignX(Alignment::Start)).Size(width, height);
    auto& pager = scroll->Add<SliderPageUpAndDown>();
    scroll.Bind(pager.rect).Bind(pager.ViewRect);
    // The pager does its own gliding, so the scroll view's inertia must not move it as well.
    pager.rect->Inertia = pager.rect->FollowsWheel = false;
    return Column(scroll, Stack(Row().Gap(6).Bind(pager.PointsContainer)).Height(32)).Gap(6);
}

} // namespace Quorin
