/*
 * Lists the officers as cards and shows the chosen one with either its price or the default
 * switch. The cards are built once, on the first entry that passes the lock check; after that,
 * changes go through Refresh, which reads the profile again and redraws the marks from it.
 * Requests change nothing on the screen by themselves: an accepted reply leads to Refresh, a
 * refused one to a message.
 */
#include "client/screens/hub/OfficerScene.h"

#include "client/screens/codex/GalleryManagerCard.h"
#include "client/shell/View.h"
#include "client/widgets/controls/LvUpModel.h"
#include "client/widgets/frame/GeneralFrame.h"
#include "data/ConfigManager.h"
#include "progression/profile/Player.h"
#include "progression/profile/PlayerManager.h"
#include "progression/requests/PlayerRequests.h"

namespace Quorin {

void OfficerScene::OnCreate() {
    AddClickOp(*DefaultSwitch, [this] { OnClickDefaultOfficer(); });
}

void OfficerScene::Init() {
    for (const auto& [id, unlocked] : PlayerManager().GetAllOfficer(Me())) {
        auto& card = *UIViewManager::Ins().LoadView<GalleryManagerCard>(UIViewName::GalleryManagerCard, *CardList);
        card.SetAwardCard(AwardCard::CreatAwardCard(id));
        card.SetSelected(false);
        // A locked card answers through its lock, and must be chosen all the same to be recruited.
        card.UIAwardCard->Action_ClickCard =
            card.UIAwardCard->Action_ClickLockedCard = [this](OptionalAwardCard shown) {
                CurAwardCard = std::move(shown);
                Refresh();
            };
        // The id is the key by which Refresh and SelectCard match a card with CurAwardCard.
        Cards.Add(id, &card);
    }
    Frame->SetButtons(true, false, "Confirm");
    Frame->ResetTitle("Manager");
    Frame->Action_ClickReturnBtn = [this] { ExitScene(); };
    Frame->Mode = GeneralFrame::CurrencyMode::Raise;
    Frame->SetSceneInfo("Officer");
    init = true;
}

void OfficerScene::EnterScene() {
    if (!PlayerManager().CheckBuildingUnlocked(Me(), SceneNameEnum::Officer)) {
        UIExt::TipPopup("NeedUnLockBuilding");
        return UIViewManager::Ins().CloseUIView(UIViewName::OfficerScene);
    }
    if (!init) Init();
    FC::Assert(Cards.Count() > 0, "awardCardInfo has no officers");
    // Each entry starts from the first officer again. Refresh reads CurAwardCard, so it must be
    // set before.
    CurAwardCard = Cards.begin()->second->AwardCard();
    Refresh();
}

void OfficerScene::Refresh() {
    SelectCard(*CurAwardCard);
    const std::optional<std::string> chosen = PlayerManager().GetDefaultOfficer(Me());
    for (const auto& [id, card] : Cards) {
        // When there is no default, chosen is empty and equals no id, so no card is marked.
        card->UIAwardCard->SetAsDefault(chosen == id);
        card->UIAwardCard->SetLock(!PlayerManager().CheckUnLockOfficer(id, Me()));
        card->SetSelected(id == CurAwardCard->ID);
    }
    ShowCardInfo();
    Frame->RefreshCurrency();
}

void OfficerScene::SelectCard(const Quorin::AwardCard& card) {
    FC::Assert(Cards.Contains(card.ID), "card not found : " + card.ID);
    CallIfSet(OnSelectAwardCard, card);
}

void OfficerScene::ShowCardInfo() {
    const Quorin::AwardCard& shown = *CurAwardCard;
    AwardCardInfo->SetAwardCard(shown);
    const bool isDefault = PlayerManager().GetDefaultOfficer(Me()) == shown.ID;
    DefualtOfficerMarksObj->SetActive(isDefault);
    DefaultTick->SetActive(isDefault);

    const bool unlocked = PlayerManager().CheckUnLockOfficer(shown.ID, Me());
    DefualOfficerObj->SetActive(unlocked);
    LvUpModel->GetNode().SetActive(!unlocked);
    // A recruited officer has nothing to buy, so price and click handler are set only for a locked
    // one.
    if (unlocked) return;
    LvUpModel->SetSellValues(ConfigManager::Instance().AwardCardsDic.At(shown.ID).ConsumeMoney());
    LvUpModel->SetCurValues(Me().GetRaiseRes());
    LvUpModel->OnClick = [this] { UnLockOfficer(); };
    LvUpModel->SetBtnTxt("贿赂");
}

void OfficerScene::OnClickDefaultOfficer() {
    std::optional<std::string> next = CurAwardCard->ID;
    // Pressing the switch on the current default clears it: if A is shown and A is the default,
    // next is emptied; if B is the default, A is sent and replaces it.
    if (PlayerManager().GetDefaultOfficer(Me()) == next) next.reset();
    SetDefault(next);
}

void OfficerScene::SetDefault(const std::optional<std::string>& officerID) {
    PlayerRequests::SetDefault(officerID, WhileAlive([this](const Reply<>& reply) {
                                   if (!reply) return UIExt::ShowRefusal(reply.Reason, UIExt::Quietly);
                                   Refresh();
                                   // Comes after Refresh, so the listener finds the screen up to
                                   // date.
                                   CallIfSet(OnSetDefaultManagerCard);
                               }));
}

void OfficerScene::UnLockOfficer() {
    PlayerRequests::UnLockOfficer(CurAwardCard->ID, WhileAlive([this](const Reply<>& reply) {
                                      if (!reply) return UIExt::ShowRefusal(reply.Reason, UIExt::Quietly);
                                      // The new state is drawn only when the animation calls back,
                                      // so the card stays locked on the screen until then.
                                      UIExt::SuccessAni("UnLockOfficer", WhileAlive([this] { Refresh(); }), true);
                                  }));
}

void OfficerScene::ExitScene() {
    // The action is taken out of the view before the transition, so it does not run again after a
    // later visit, and the closure keeps it until the view has closed.
    UIExt::TransitFrom(*this, [exit = std::exchange(Action_Exit, {})] {
        UIViewManager::Ins().CloseUIView(UIViewName::OfficerScene);
        CallIfSet(exit);
    });
}

} // namespace Quorin
