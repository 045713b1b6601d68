/*
 * Runs the codex's tabs: the buttons are made once from the mode enumeration, and `ShowGallery`
 * lights the button and shows the pane of the current mode. A tab click also fills the pane with
 * its usual content, while the methods that open one entry switch panes without it and then ask
 * the pane for that entry. A mode's name doubles as its button's title, which is how a click finds
 * its way back to a mode.
 */
#include "client/screens/codex/UIGallery.h"

#include "battle/records/Equip.h"
#include "client/screens/codex/TitleBtns.h"
#include "client/screens/codex/UIGalleryHero.h"
#include "client/shell/View.h"
#include "client/shell/media/ResMgrEx.h"
#include "data/ClientConfig.h"

namespace Quorin {

void UIGallery::OnCreate() {
    L1TitleBtns.clear();
    // `Total` is a count, so the loop stops before it: modes 0 to 6 give seven buttons.
    for (int mode = 0; mode < static_cast<int>(ContentMode::Total); ++mode) {
        L1TitleBtn& button = *UIViewManager::Ins().LoadView<L1TitleBtn>(UIViewName::L1TitleBtn, *L1TitleBtnTrans);
        button.ShowL1TitleBtn(EnumName(static_cast<ContentMode>(mode)));
        button.Action_ClickTitleBtn = [this](const std::string& title) { ShowGalleryByTitle(title); };
        L1TitleBtns.push_back(&button);
    }
    AddClickOp(*ReturnBtn, [this] { Click_ReturnBtn(); });
    Listen(ClientConfig::Instance().LanguageChanged, &UIGallery::ShowTitleImage);
    ShowTitleImage();
}

void UIGallery::ShowTitleImage() {
    ResMgrEx::SetImg(*GalleryTitle,
                     std::string("UI/GeneralFrame/Titles/Gallery") + (ClientConfig::IsCN() ? "CN" : "EN"), *this);
}

void UIGallery::ShowGallery(bool onlySetActive) {
    const std::string current = EnumName(CurrentContent);
    for (L1TitleBtn* button : L1TitleBtns) button->SetSelected(button->Title == current);
    // Every pane is visited, since the same call that shows one hides the rest.
    for (UIGalleryContent* pane : UIGalleryContents)
        pane->SetShow(pane->ContentMode() == CurrentContent, onlySetActive);
}

void UIGallery::ShowGalleryByTitle(const std::string& title) {
    CurrentContent = FindEnum<ContentMode>(title).value_or(ContentMode::L1TitleHero);
    ShowGallery(false);
}

void UIGallery::ShowEntry(ContentMode mode, UIGalleryContent* pane, const std::string& id) {
    CurrentContent = mode;
    // True keeps the pane from building its usual content just before the entry replaces it.
    ShowGallery(true);
    pane->ShowGalleryContent(id);
}

void UIGallery::ShowHero(const std::string& heroID) {
    ShowEntry(ContentMode::L1TitleHero, UIGalleryHero, heroID);
}

void UIGallery::ShowFactionHero(const std::string& faction) {
    CurrentContent = ContentMode::L1TitleHero;
    ShowGallery(true);
    // `ShowFactionHero` is not part of the pane interface, hence the cast; its reference form
    // throws `std::bad_cast` should the pane be of another type.
    dynamic_cast<Quorin::UIGalleryHero&>(*UIGalleryHero).ShowFactionHero(faction);
}

void UIGallery::ShowMonster(const std::string& monsterID) {
    ShowEntry(ContentMode::L1TitleMonster, UIGalleryMonster, monsterID);
}

void UIGallery::ShowBoss(const std::string& bossID) {
    ShowEntry(ContentMode::L1TitleBoss, UIGalleryBoss, bossID);
}

void UIGallery::ShowManagerCard(const std::string& officerID) {
    ShowEntry(ContentMode::L1TitleManager, UIGalleryManager, officerID);
}

void UIGallery::ShowEquip(const Equip& equip) {
    ShowEquip(equip.ID);
}

void UIGallery::ShowEquip(const std::string& equipID) {
    ShowEntry(ContentMode::L1TitleEquip, UIGalleryEquip, equipID);
}

void UIGallery::Click_ReturnBtn() {
    UIViewManager::Ins().CloseUIView(*this);
}

} // namespace Quorin
