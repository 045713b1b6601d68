#pragma once

#include "client/widgets/Widget.h"

namespace Quorin {

/// A first-level title: a tab of the codex or a chapter of the manual. It shows the translation of the title's
/// manual text, which is the title itself when the manual has none.
class L1TitleBtn final : public UIContent {
public:
    Button* Btn = nullptr;
    /// The two looks, of which exactly one is shown.
    Node *Selected = nullptr, *Unselected = nullptr;
    Text *TitleS = nullptr, *TitleU = nullptr;
    std::string Title;
    std::function<void(std::string title)> Action_ClickTitleBtn;

    void ShowL1TitleBtn(const std::string& title);
    void SetSelected(bool selected);
    void Click_TitleBtn();

private:
    void OnCreate() override;
};

/// A second-level title, with an icon "UI/Gallery/L2TitleIcon/" + title if it is asked for, and a line beneath it
/// that parts it from the next one.
class L2TitleBtn : public UIContent {
public:
    Button* Btn = nullptr;
    Node *Selected = nullptr, *Unselected = nullptr, *UnderlineObj = nullptr;
    Text *TitleS = nullptr, *TitleU = nullptr;
    Image *IconS = nullptr, *IconU = nullptr;
    std::string Title;
    std::function<void(std::string title)> Action_ClickTitleBtn;

    void ShowL2TitleBtn(const std::string& title, std::function<void(std::string)> onClick, bool withIcon);
    void HideUnderline();
    void SetSelected(bool selected);
    virtual void Click_TitleBtn();

private:
    void OnCreate() override;
    void ShowTitle();
};

/// A list of second-level titles, one beneath the other.
class L2TitleBtnList final : public Behaviour {
public:
    Node* ListTrans = nullptr;
    /// As last shown.
    std::vector<std::string> TitleList;
    std::vector<L2TitleBtn*> L2TitleBtns;

    /// Replaces the list. The last button has no line beneath it.
    void ShowL2TitleBtnList(const std::vector<std::string>& titles, std::function<void(std::string)> onClick,
                            bool withIcon);
    /// A title that is not in the row marks none.
    void SetSelected(const std::string& title);
};

/// A tab, 248 by 84.
Node& L1TitleBtnLayout(L1TitleBtn& view);
/// 340 by 88, and its line beneath.
Node& L2TitleBtnLayout(L2TitleBtn& view);
/// A column as high as its buttons.
Node& L2TitleBtnListLayout(L2TitleBtnList& view);

} // namespace Quorin
