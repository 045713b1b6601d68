#pragma once

#include "client/screens/codex/UIGalleryContent.h"
#include "client/widgets/Widget.h"
#include "client/widgets/cards/AwardCards.h"

namespace Quorin {

class GalleryManagerCard;

/// The codex's officers: every card of the officer table, locked as the profile has them, beside the chosen one.
class UIGalleryManager final : public UIGalleryContent {
public:
    Node* CardList = nullptr;
    Client::AwardCardInfo* AwardCardInfo = nullptr;
    /// In the order of the officer table.
    std::vector<GalleryManagerCard*> Cards;
    /// None until the pane is first shown.
    GalleryManagerCard* CurCard = nullptr;

    void ShowGalleryContent() override { ShowCardInfo(); }
    /// An officer that has no card is logged and passed over.
    void ShowGalleryContent(const std::string& id) override;
    void SelectCard(const AwardCard& card);
    void ShowCardInfo();

private:
    void OnCreate() override;
    void OnDestroy() override { Cards.clear(); }
};

Node& UIGalleryManagerLayout(UIGalleryManager& view);

} // namespace Quorin
