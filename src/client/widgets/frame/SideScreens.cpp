/*
 * Opens the manual, settings, codex and task book through the view manager. Each function first
 * opens the view by name and then calls its entry method on the result, which selects what it
 * shows.
 */
#include "client/widgets/frame/SideScreens.h"

#include "client/screens/codex/UIGallery.h"
#include "client/screens/codex/UIInstruction.h"
#include "client/screens/codex/UISetting.h"
#include "client/screens/hub/tasks/TaskScene.h"
#include "client/shell/View.h"

namespace Quorin::SideScreens {

void OpenManual() {
    UIViewManager::Ins().OpenView<UIInstruction>(UIViewName::UIInstruction)->EnterUIInstruction();
}

void OpenManualAt(const std::string& l1Title, const std::string& l2Title, int page) {
    const auto manual = UIViewManager::Ins().OpenView<UIInstruction>(UIViewName::UIInstruction);
    manual->EnterUIInstructionWithPostion(l1Title, l2Title, page);
}

void OpenSettings() {
    UIViewManager::Ins().OpenView<UISetting>(UIViewName::UISetting)->EnterSetting();
}

void OpenCodex() {
    UIViewManager::Ins().OpenView<UIGallery>(UIViewName::UIGallery)->ShowGallery(false);
}

void ToggleTaskBook(bool canGetReward) {
    UIViewManager& views = UIViewManager::Ins();
    // Existing isn't enough to count as open: a book that was created but is inactive is opened
    // again. `canGetReward` matters only on that opening path and is ignored when closing.
    if (const auto book = views.GetView(UIViewName::TaskScene); book && book->GetNode().IsActive())
        views.CloseUIView(UIViewName::TaskScene);
    else
        views.OpenView<TaskScene>(UIViewName::TaskScene)->EnterScene(canGetReward);
}

} // namespace Quorin::SideScreens
