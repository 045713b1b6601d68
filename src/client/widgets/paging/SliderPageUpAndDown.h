#pragma once

#include <functional>
#include <vector>

#include "engine/input/Handlers.h"
#include "engine/ui/Element.h"

namespace Quorin {

class ScrollView;
class Toggle;

/// Makes the sideways scroll view of its node snap to whole pages, with a dot for each.
class SliderPageUpAndDown final : public Behaviour, public IDragHandler {
public:
    ScrollView* rect = nullptr;
    Node* PointsContainer = nullptr;
    /// One page wide.
    Node* ViewRect = nullptr;
    std::function<void(int)> OnPageChanged;
    float smooting = 4;
    /// How many times its own length a swipe is taken to go on.
    float sensitivity = 3;

    /// Makes the content that many pages wide, and goes to the first.
    void SetTotalPages(int count);
    int TotalPages() const { return static_cast<int>(posList.size()); }
    /// -1 until there are pages.
    int CurrentPageIndex() const { return currentPageIndex; }
    /// At once. Ignores a page that does not exist.
    void PageTo(int index);
    void ShowBottomPoint(bool show);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void OnUpdate(float deltaTime) override;
    void SetPageIndex(int index);
    float Position() const;
    void SetPosition(float position);

    float targethorizontal = 0;
    bool isDrag = false;
    std::vector<float> posList;
    int currentPageIndex = -1;
    bool stopMove = true;
    float startTime = 0;
    float startDragHorizontal = 0;
    std::vector<Toggle*> toggles;
};

namespace Ui {
/// A `SliderPageUpAndDown` above its dots. `pages` is a row whose children are each as wide as a page.
Element SwipePager(Element pages, float width, float height);
} // namespace Ui

} // namespace Quorin
