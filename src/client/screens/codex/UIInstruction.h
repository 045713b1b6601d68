#pragma once

#include <string>
#include <vector>

#include "client/shell/views/UIContent.h"

namespace Quorin {

class Button;
class Image;
class L1TitleBtn;
class L2TitleBtnList;
class SliderPageUpAndDown;

/// The picture manual: chapters in a row of tabs, their sections in a column, and the pages of a section to swipe
/// through. All of it comes from the manual's table; the view keeps its place while it is cached.
class UIInstruction final : public UIContent {
public:
    /// Makes one page; "image template" of the table's pages.
    Node& (*ManualContent)() = nullptr;
    Node* L1TitleBtnTrans = nullptr;
    Quorin::L2TitleBtnList* L2TitleBtnList = nullptr;
    Button* ReturnBtn = nullptr;
    Image* FrameTitleImage = nullptr;
    Quorin::SliderPageUpAndDown* SliderPageUpAndDown = nullptr;
    Node* ManualContentTranform = nullptr;
    /// Has no behaviour of its own.
    Button* TaskBookBtn = nullptr;

    std::vector<L1TitleBtn*> L1TitleBtns;
    std::string CurL1Title;
    std::string CurL2Title;
    /// Recorded only: the pager always starts at the first page.
    int CurL2Page = 0;

    /// Shows the first chapter, keeping the section shown if that is the current one.
    void EnterUIInstruction();
    /// Ignores a position that the table does not hold.
    void EnterUIInstructionWithPostion(const std::string& l1Title, const std::string& l2Title, int page);

    void OnClickL1TitleBtn(const std::string& title);
    void OnClickL2Btn(const std::string& title);
    void Click_ReturnBtn();
    /// Nothing binds it.
    void OnPageUpAndDown(bool up);

private:
    void OnCreate() override;
    void ShowTitleImage();
    void ShowL2Titles();
    void ShowContent();
    void RefreshContent();
    void OnLanguageChanged();
};

Node& UIInstructionLayout(UIInstruction& view);
/// One page of the manual, as wide as the pager.
Node& ManualPageLayout();

} // namespace Quorin
