#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/scene/Node.h"

namespace Quorin {

class Button;
class Text;

/// Previous and next buttons around "2/5".
class PageUpAndDown final : public Behaviour {
public:
    /// Leads to the next page.
    Button* PageUpBtn = nullptr;
    Button* PageDownBtn = nullptr;
    /// Optional.
    Text* PageText = nullptr;
    int TotalPagesNum = 0;
    /// True for the next page.
    std::function<void(bool)> OnPageUpOrDown;

    int CurrentPage() const { return currentPage; }
    void SetCurrentPage(int page);

private:
    void OnCreate() override;

    int currentPage = 0;
};

Node& PageUpAndDownLayout(PageUpAndDown& view);

/// Shows a page of its items at a time. `T` is a behaviour.
template <class T>
class PageableContent : public Behaviour {
public:
    Node* ListTransform = nullptr;
    std::vector<T*> ContentList;
    Quorin::PageUpAndDown* PageUpAndDown = nullptr;
    /// Told of every item, shown or not.
    std::function<void(T&)> AfterShow;
    int XGrid;
    int YGrid;

    int NumPerPage() const { return XGrid * YGrid; }
    /// -1 without items.
    int MaxPage() const { return (static_cast<int>(ContentList.size()) + NumPerPage() - 1) / NumPerPage() - 1; }

    /// Takes new items in place of the old. No page shows until one is set.
    void BuildList(const std::vector<T*>& items) {
        for (Node* child : ListTransform->Children()) child->DestroyAtFrameEnd();
        ContentList = items;
        for (T* item : ContentList) {
            item->GetNode().SetParent(*ListTransform);
            item->GetNode().SetScale(1);
        }
        PageUpAndDown->TotalPagesNum = MaxPage() + 1;
    }

    int CurrentPage() const { return currentPage; }
    void SetCurrentPage(int page) {
        currentPage = std::min(std::max(page, 0), MaxPage());
        ShowContent();
        PageUpAndDown->SetCurrentPage(currentPage);
    }
    void ShowContent() {
        for (int index = 0; T * item : ContentList) {
            item->GetNode().SetActive(index++ / NumPerPage() == currentPage);
            if (AfterShow) AfterShow(*item);
        }
    }
    /// Turns to the page that holds the item.
    void ShowContentIndex(int index) { SetCurrentPage((index + NumPerPage()) / NumPerPage() - 1); }
    void PageUpOrDown(bool next) { SetCurrentPage(currentPage + (next ? 1 : -1)); }

protected:
    PageableContent(int xGrid, int yGrid) : XGrid(xGrid), YGrid(yGrid) {}

    void OnCreate() override { PageUpAndDown->OnPageUpOrDown = std::bind_front(&PageableContent::PageUpOrDown, this); }

private:
    int currentPage = 0;
};

} // namespace Quorin
