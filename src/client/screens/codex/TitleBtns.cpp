/*
 * Runs the title buttons of two levels and the list that holds the second. Each button has a
 * chosen and an unchosen look bearing the same text, so every change of text is written to both.
 * The title key is stored when a button is shown; a change of language translates it anew, and a
 * click passes it on untranslated.
 */
#include "client/screens/codex/TitleBtns.h"

#include "client/shell/View.h"
#include "client/shell/media/ResMgrEx.h"
#include "data/ClientConfig.h"

namespace Quorin {

void L1TitleBtn::OnCreate() {
    AddClickOp(*Btn, [this] { Click_TitleBtn(); });
    Listen(ClientConfig::Instance().LanguageChanged, [this] { ShowL1TitleBtn(Title); });
}

void L1TitleBtn::ShowL1TitleBtn(const std::string& title) {
    Title = title;
    const std::string text = ClientConfig::Translation(ClientConfig::GetManualTitleText(title));
    TitleS->SetText(text);
    TitleU->SetText(text);
}

void L1TitleBtn::SetSelected(bool selected) {
    UIExt::SetActive(Selected, selected);
    UIExt::SetActive(Unselected, !selected);
}

void L1TitleBtn::Click_TitleBtn() {
    CallIfSet(Action_ClickTitleBtn, Title);
}

void L2TitleBtn::OnCreate() {
    AddClickOp(*Btn, [this] { Click_TitleBtn(); });
    Listen(ClientConfig::Instance().LanguageChanged, &L2TitleBtn::ShowTitle);
}

void L2TitleBtn::ShowL2TitleBtn(const std::string& title, std::function<void(std::string)> onClick, bool withIcon) {
    Title = title;
    Action_ClickTitleBtn = std::move(onClick);
    ShowTitle();
    UIExt::SetActive(IconS, withIcon);
    UIExt::SetActive(IconU, withIcon);
    // Both icons are hidden by now, so no picture is requested for them.
    if (!withIcon) return;
    const std::string key = "UI/Gallery/L2TitleIcon/" + title;
    ResMgrEx::SetImg(*IconS, key, *this);
    ResMgrEx::SetImg(*IconU, key, *this);
}

void L2TitleBtn::ShowTitle() {
    const std::string text = ClientConfig::Translation(Title);
    TitleS->SetText(text);
    TitleU->SetText(text);
}

void L2TitleBtn::HideUnderline() {
    UIExt::Hide(UnderlineObj);
}

void L2TitleBtn::SetSelected(bool selected) {
    UIExt::SetActive(Selected, selected);
    UIExt::SetActive(Unselected, !selected);
}

void L2TitleBtn::Click_TitleBtn() {
    CallIfSet(Action_ClickTitleBtn, Title);
}

void L2TitleBtnList::ShowL2TitleBtnList(const std::vector<std::string>& titles,
                                        std::function<void(std::string)> onClick, bool withIcon) {
    // The old buttons go with their nodes, so the pointers to them must be cleared as well.
    UIExt::DestroyAllChildren(ListTrans);
    L2TitleBtns.clear();
    TitleList = titles;
    for (std::size_t i = 0; i < titles.size(); ++i) {
        L2TitleBtn& button = *UIViewManager::Ins().LoadView<L2TitleBtn>(UIViewName::L2TitleBtn, *ListTrans);
        // Each button gets its own copy of `onClick`, which has to stay intact for the next one.
        button.ShowL2TitleBtn(titles[i], onClick, withIcon);
        L2TitleBtns.push_back(&button);
        // Only the last button loses its underline: of three titles, the one at index 2.
        if (i + 1 == titles.size()) button.HideUnderline();
    }
}

void L2TitleBtnList::SetSelected(const std::string& title) {
    // A title that is not in the list leaves every button unchosen.
    for (L2TitleBtn* button : L2TitleBtns) button->SetSelected(button->Title == title);
}

} // namespace Quorin
