/*
 * Shows a task's advice as pages that can be swiped or stepped through with two arrow buttons.
 * Open builds one item per page and then moves the slider. After that the slider's page callback
 * keeps the index, the arrows and the counter in step, however the page was turned.
 */
#include "client/screens/hub/tasks/TaskInfoPage.h"

#include <fmt/format.h>

#include "client/screens/hub/tasks/SubTaskFlag.h"
#include "client/shell/View.h"
#include "client/shell/media/ResMgrEx.h"
#include "client/widgets/paging/SliderPageUpAndDown.h"
#include "data/ClientConfig.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Builders.h"

namespace Quorin {

void TaskInfoPage::OnCreate() {
    AddClickOp(*BeforeBtn, [this] { SliderPageUpAndDown->PageTo(Index - 1); });
    AddClickOp(*NextBtn, [this] { SliderPageUpAndDown->PageTo(Index + 1); });
    AddClickOp(*CloseBtn, [this] { Close(); });
    SliderPageUpAndDown->OnPageChanged = [this](int page) {
        Index = page;
        RefreshControls();
    };
}

void TaskInfoPage::Open(int index, int maxIndex, int taskID) {
    UIExt::Show(this);
    Index = index;
    MaxIndex = maxIndex;
    RefreshControls();
    // The items of the task shown before must go first, or the new pages would be added behind
    // them.
    UIExt::DestroyAllChildren(ImgContaniner);
    SliderPageUpAndDown->SetTotalPages(maxIndex);
    NameTxt->SetText(TaskTexts(taskID).TaskName);
    for (int page = 0; page < maxIndex; ++page) AddPage(taskID, page);
    SliderPageUpAndDown->PageTo(index);
}

void TaskInfoPage::AddPage(int taskID, int page) {
    auto& item = Ui::Build(TaskPageContentItemLayout).Into(*ImgContaniner).Get<TaskPageContentItem>();
    item.txt->SetText(TaskTexts(taskID).GetPageInfos().at(static_cast<std::size_t>(page)));
    // Pages count from 0 here but from 1 in picture names: page 0 of task 12 in Chinese looks for
    // "UI/Task/cn/12_1".
    const std::string key = fmt::format("UI/Task/{0}/{1}_{2}", ClientConfig::IsCN() ? "cn" : "en", taskID, page + 1);
    // A page needs no picture, so one that is absent is not reported as missing.
    if (!Assets::Instance().Index.Find(MediaIndex::Kind::Picture, key)) return;
    ResMgrEx::SetImg(*item.Image, key, *this, [image = item.Image] { UIExt::Show(image); });
}

void TaskInfoPage::RefreshControls() {
    UIExt::SetActive(BeforeBtn, Index > 0);
    // With three pages the last index is 2, and 2 < 2 fails, so the arrow disappears there.
    UIExt::SetActive(NextBtn, Index < MaxIndex - 1);
    CurIndexTxt->SetText(fmt::format("{0}/{1}", Index + 1, MaxIndex));
    CallIfSet(ActionPageChange, Index);
}

void TaskInfoPage::Close() {
    UIExt::Hide(this);
}

} // namespace Quorin
