/*
 * Steers the manual by two titles, the current chapter and the current section, from which the
 * tabs, the section list, the pictures and the pager are redrawn. The click handlers and the
 * direct entry check a title against the manual's table before they store it, so a refused one
 * leaves the screen as it was. When the chapter changes, ShowL2Titles has to run before
 * RefreshContent, which marks the current section in the list just filled.
 */
#include "client/screens/codex/UIInstruction.h"

#include "client/screens/codex/TitleBtns.h"
#include "client/shell/View.h"
#include "client/shell/media/ResMgrEx.h"
#include "client/widgets/paging/SliderPageUpAndDown.h"
#include "data/ClientConfig.h"
#include "engine/ui/Element.h"

namespace Quorin {
namespace {

const Table<std::vector<std::string>>* ChapterOf(const std::string& l1Title) {
    return ClientConfig::Instance().manualCfg.Find(l1Title);
}

// An unknown chapter or section gives null, which CountOf turns into 0, so the three helpers can
// be chained without checks between them.
const std::vector<std::string>* PagesOf(const std::string& l1Title, const std::string& l2Title) {
    const auto* chapter = ChapterOf(l1Title);
    return chapter ? chapter->Find(l2Title) : nullptr;
}

int CountOf(const std::vector<std::string>* pages) {
    return pages ? static_cast<int>(pages->size()) : 0;
}

} // namespace

void UIInstruction::OnCreate() {
    L1TitleBtns.clear();
    for (const std::string& title : ClientConfig::GetL1Titles()) {
        L1TitleBtn& button = *UIViewManager::Ins().LoadView<L1TitleBtn>(UIViewName::L1TitleBtn, *L1TitleBtnTrans);
        button.ShowL1TitleBtn(title);
        button.Action_ClickTitleBtn = [this](const std::string& clicked) { OnClickL1TitleBtn(clicked); };
        L1TitleBtns.push_back(&button);
    }
    AddClickOp(*ReturnBtn, [this] { Click_ReturnBtn(); });
    Listen(ClientConfig::Instance().LanguageChanged, &UIInstruction::OnLanguageChanged);
    ShowTitleImage();
}

void UIInstruction::ShowTitleImage() {
    ResMgrEx::SetImg(*FrameTitleImage,
                     std::string("UI/GeneralFrame/Titles/Help") + (ClientConfig::IsCN() ? "CN" : "EN"), *this);
}

void UIInstruction::EnterUIInstruction() {
    // Relies on the manual having at least one chapter.
    OnClickL1TitleBtn(ClientConfig::GetL1Titles().at(0));
}

void UIInstruction::EnterUIInstructionWithPostion(const std::string& l1Title, const std::string& l2Title, int page) {
    const auto* pages = PagesOf(l1Title, l2Title);
    // Pages count from 0: in a section of 4, page 3 is accepted and page 4 refused. A section
    // without pages refuses page 0 as well.
    if (!pages || page >= CountOf(pages)) return;
    CurL1Title = l1Title;
    CurL2Title = l2Title;
    CurL2Page = page;
    ShowL2Titles();
    RefreshContent();
    ShowContent();
}

void UIInstruction::OnClickL1TitleBtn(const std::string& title) {
    if (title == CurL1Title) return;
    const auto* chapter = ChapterOf(title);
    // A chapter without sections is refused here, because its first section is read just below.
    if (!chapter || chapter->begin() == chapter->end()) return;
    CurL1Title = title;
    CurL2Title = chapter->begin()->first;
    CurL2Page = 0;
    ShowContent();
    ShowL2Titles();
    RefreshContent();
}

void UIInstruction::OnClickL2Btn(const std::string& title) {
    // The title is looked up within the current chapter only.
    if (title == CurL2Title || !PagesOf(CurL1Title, title)) return;
    CurL2Title = title;
    CurL2Page = 0;
    SliderPageUpAndDown->SetTotalPages(CountOf(PagesOf(CurL1Title, CurL2Title)));
    ShowContent();
    RefreshContent();
}

void UIInstruction::ShowL2Titles() {
    L2TitleBtnList->ShowL2TitleBtnList(
        ClientConfig::GetL2Titles(CurL1Title), [this](const std::string& title) { OnClickL2Btn(title); }, false);
}

void UIInstruction::ShowContent() {
    // The pictures of the previous section have to go first, or the new ones would be added behind
    // them.
    UIExt::DestroyAllChildren(ManualContentTranform, false);
    const auto* pages = PagesOf(CurL1Title, CurL2Title);
    if (!pages) return;
    // The table's page names serve both languages and only the folder differs: a page "a.png" is
    // read from "UI/Manual/ManualContent/en/a.png" when the language is not Chinese.
    const std::string folder = ClientConfig::IsCN() ? "UI/Manual/ManualContent/" : "UI/Manual/ManualContent/en/";
    for (const std::string& page : *pages) {
        const Ui::Element shown = Ui::Element(ManualContent()).Into(*ManualContentTranform);
        ResMgrEx::SetImg(shown.Get<Image>(), folder + page, *this);
    }
}

void UIInstruction::RefreshContent() {
    // Goes through all the tabs, so the one selected before is cleared in the same pass.
    for (L1TitleBtn* button : L1TitleBtns) button->SetSelected(button->Title == CurL1Title);
    SliderPageUpAndDown->SetTotalPages(CountOf(PagesOf(CurL1Title, CurL2Title)));
    L2TitleBtnList->SetSelected(CurL2Title);
}

void UIInstruction::OnPageUpAndDown(bool up) {
    CurL2Page += up ? 1 : -1;
    RefreshContent();
}

void UIInstruction::OnLanguageChanged() {
    ShowTitleImage();
    RefreshContent();
}

void UIInstruction::Click_ReturnBtn() {
    // Only hides the view, so the current titles survive and entering the same chapter again
    // returns early from OnClickL1TitleBtn.
    GetNode().SetActive(false);
}

} // namespace Quorin
