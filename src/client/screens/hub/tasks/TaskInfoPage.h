/*
 * Declares the popup that pages through a task's advice, and the item that makes up one of its
 * pages.
 */
#pragma once

#include "client/widgets/Widget.h"

namespace Quorin {

class SliderPageUpAndDown;

class TaskPageContentItem final : public Behaviour {
public:
    Text* txt = nullptr;
    /// Hidden on a page without a picture.
    Quorin::Image* Image = nullptr;
};

/// The pages of advice on one task.
class TaskInfoPage final : public UIContent {
public:
    Button *BeforeBtn = nullptr, *NextBtn = nullptr, *CloseBtn = nullptr;
    Text *NameTxt = nullptr, *CurIndexTxt = nullptr;
    Quorin::SliderPageUpAndDown* SliderPageUpAndDown = nullptr;
    Node* ImgContaniner = nullptr;

    int Index = 0;
    // The number of pages, not the last index: 3 means that Index runs from 0 to 2.
    int MaxIndex = 0;
    // Gets the 0-based index on each refresh of the controls, so Open calls it too.
    std::function<void(int)> ActionPageChange;

    void Open(int index, int maxIndex, int taskID);
    void Close();

private:
    void OnCreate() override;
    void AddPage(int taskID, int page);
    void RefreshControls();
};

Node& TaskPageContentItemLayout(TaskPageContentItem& view);

} // namespace Quorin
