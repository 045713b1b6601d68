#include "client/screens/codex/UIGalleryManager.h"

#include "client/screens/codex/GalleryManagerCard.h"
#include "client/shell/View.h"
#include "data/ConfigManager.h"
#include "framework/Log.h"
#include "progression/profile/Player.h"
#include "progression/profile/PlayerManager.h"

namespace Quorin {

void UIGalleryManager::OnCreate() {
    const Player& profile = Profile();
    for (const auto& [id, row] : ConfigManager::Instance().AwardCardsDic) {
        auto& card = *UIViewManager::Ins().LoadView<GalleryManagerCard>(UIViewName::GalleryManagerCard, *CardList);
        card.SetAwardCard(AwardCard::CreatAwardCard(id));
        card.SetSelected(false);
        // A locked officer is read about all the same: the codex shows every one.
        card.UIAwardCard->Action_ClickCard =
            card.UIAwardCard->Action_ClickLockedCard = [this](OptionalAwardCard shown) {
                if (shown) SelectCard(*shown);
            };
        // Only here: an officer recruited later looks locked until the codex is made anew.
        card.UIAwardCard->SetLock(!PlayerManager().CheckUnLockOfficer(id, profile));
        Cards.push_back(&card);
    }
}

void UIGalleryManager::ShowCardInfo() {
    if (!CurCard) CurCard = Cards.at(0);
    AwardCardInfo->SetAwardCard(*CurCard->AwardCard());
    for (GalleryManagerCard* card : Cards) card->SetSelected(card == CurCard);
}

void UIGalleryManager::ShowGalleryContent(const std::string& id) {
    const auto found =
        std::ranges::find_if(Cards, [&](GalleryManagerCard* card) { return card->AwardCard()->ID == id; });
    if (found == Cards.end()) return Log::Error("can not find card named:" + id);
    CurCard = *found;
    ShowCardInfo();
}

void UIGalleryManager::SelectCard(const AwardCard& card) {
    // Cards hold copies of their officers, and no two hold the same one.
    const auto found =
        std::ranges::find_if(Cards, [&](GalleryManagerCard* shown) { return shown->AwardCard()->ID == card.ID; });
    if (found == Cards.end()) return;
    CurCard = *found;
    ShowCardInfo();
}

} // namespace Quorin
