#pragma once

#include "client/screens/codex/GalleryEquipTree.h"

namespace Quorin {

class Routine;
class SliderPageUpAndDown;
class UIHeroOrEquipCard;

/// Every trinket as a card, in table order, a page of `XGrid` by `YGrid` at a time.
class UIGalleryTrinketList final : public Behaviour, public IGalleryEquipContent {
public:
    /// Holds the pages, each as wide as the pager's view.
    Node* CardList = nullptr;
    Quorin::SliderPageUpAndDown* SliderPageUpAndDown = nullptr;
    Button *PrevPageBtn = nullptr, *NextPageBtn = nullptr;
    int XGrid = 5;
    int YGrid = 2;
    Vector2 PageSize;
    float CardScale = 1;
    std::vector<UIHeroOrEquipCard*> TrinketCards;
    int CurrentPage = 0;
    std::function<void(EquipPtr)> OnClickTrinketCard;

    /// Marks what the profile has not unlocked and what it has chosen by default.
    void ShowTrinketCards(const Player& profile);
    /// Redraws the cards; the pager stays where it is.
    void OnPageToTrinketId(const std::string& id, const Player& profile);
    bool ContainsEquip(const std::string& id, EquipPtr& equip) override;
    void ClickTrinketCard(const EquipPtr& equip);
    int PageNum() const { return XGrid * YGrid; }
    /// `up` goes to the next page.
    void OnPageUpOrDown(bool up);

private:
    void OnCreate() override;
    void OnDestroy() override;
    Routine SetPage(int count);
    void TurnPage(int by);
};

Node& UIGalleryTrinketListLayout(UIGalleryTrinketList& view);

} // namespace Quorin
