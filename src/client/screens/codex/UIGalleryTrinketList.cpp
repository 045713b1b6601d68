/*
 * Makes one card per trinket on creation and afterwards only updates the marks on those cards for
 * the profile being shown. The cards sit in grids, one grid to a page, inside the row that the
 * pager swipes. The pager reports each page change through OnPageChanged, which records the page
 * and sets the arrows, while a click on a card leaves through OnClickTrinketCard. OnCreate reads
 * the sizes and nodes that the layout function sets, so the layout has to come first.
 */
#include "client/screens/codex/UIGalleryTrinketList.h"

#include <algorithm>

#include "battle/records/Equip.h"
#include "battle/records/EquipFactory.h"
#include "client/shell/View.h"
#include "client/theme/Theme.h"
#include "client/widgets/cards/UIHeroOrEquipCard.h"
#include "client/widgets/paging/SliderPageUpAndDown.h"
#include "engine/scene/Routines.h"
#include "framework/routines/Routine.h"
#include "progression/profile/PlayerManager.h"

namespace Quorin {

void UIGalleryTrinketList::OnCreate() {
    using namespace Ui;
    const std::vector<std::string> ids = EquipFactory::Instance().GetEquipIDByFilter(
        [](const EquipConfig& row) { return row.Type() == EquipType::Trinket; });
    const Vector2 cell = CardSize * CardScale;
    constexpr float CardGap = 44;
    Node* page = nullptr;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // Starts a new grid at every multiple of the page size: with 5 by 2 cards, numbers 0, 10
        // and 20 each open a page. A page size of 0 skips this, which avoids a division by zero
        // and puts the cards straight into CardList.
        if (PageNum() > 0 && i % static_cast<std::size_t>(PageNum()) == 0) {
            const Element grid = Grid(XGrid).Gap(CardGap, 24);
            Stack(grid).AlignY(Alignment::Start).Padding({0, 10, 0, 0}).Size(PageSize.x, PageSize.y).Into(*CardList);
            page = &grid.GetNode();
        }
        UIHeroOrEquipCard* card = nullptr;
        Stack(Build(UIHeroOrEquipCardLayout).Scale(CardScale).Bind(card))
            .Size(cell.x, cell.y)
            .Into(page ? *page : *CardList);
        const EquipPtr equip = EquipFactory::Instance().CreateEquip(ids[i]);
        card->SetElem(equip);
        // The handler holds its own copy of the equip and ignores the element that the card
        // passes.
        card->Action_ClickCardBtn = [this, equip](const TrialElemPtr&) { ClickTrinketCard(equip); };
        TrinketCards.push_back(card);
    }
    // Rounds up so that a part-filled page counts: 23 trinkets at 10 a page give (23 + 9) / 10 =
    // 3.
    const int count = PageNum() == 0 ? 0 : (static_cast<int>(ids.size()) + PageNum() - 1) / PageNum();
    AddClickOp(*PrevPageBtn, [this] { TurnPage(-1); });
    AddClickOp(*NextPageBtn, [this] { TurnPage(1); });
    // With 3 pages, index 0 disables the previous button and index 2 disables the next one, since
    // 2 + 1 is not below 3.
    SliderPageUpAndDown->OnPageChanged = [this](int index) {
        CurrentPage = index;
        PrevPageBtn->SetInteractable(index > 0);
        NextPageBtn->SetInteractable(index + 1 < SliderPageUpAndDown->TotalPages());
    };
    // At once: the grid may be hidden again within its first frame, when the codex opens on a trinket's details.
    SliderPageUpAndDown->SetTotalPages(count);
}

Routine UIGalleryTrinketList::SetPage(int count) {
    co_yield NextFrame;
    if (GetNode().IsActiveInScene()) SliderPageUpAndDown->SetTotalPages(count);
}

void UIGalleryTrinketList::ShowTrinketCards(const Player& profile) {
    GetNode().SetActive(true);
    PlayerManager& rules = UIExt::PlayerManger();
    const auto defaults = rules.GetDefaultEquipsID(profile);
    for (UIHeroOrEquipCard* card : TrinketCards) {
        // Relies on every card in the list still holding the Equip that OnCreate gave it.
        const std::string& id = std::dynamic_pointer_cast<Equip>(card->GetElem())->ID;
        card->GetNode().SetActive(true);
        card->SetUnProduction(rules.CheckEquipUnLock(id, profile) != PlayerManager::NothingLeft);
        // The id is wrapped in an optional to match the entries, so an entry without a value never
        // equals it.
        card->SetDefault(std::ranges::find(defaults, std::optional(id)) != defaults.end());
    }
}

// The id only decides whether to redraw; an empty one leaves the cards and the node's visibility
// alone.
void UIGalleryTrinketList::OnPageToTrinketId(const std::string& id, const Player& profile) {
    if (!id.empty()) ShowTrinketCards(profile);
}

bool UIGalleryTrinketList::ContainsEquip(const std::string& id, EquipPtr& equip) {
    // Cleared first, so that a miss hands back null and not the caller's old value.
    equip = nullptr;
    for (UIHeroOrEquipCard* card : TrinketCards) {
        auto piece = std::dynamic_pointer_cast<Equip>(card->GetElem());
        if (piece && piece->ID == id) equip = std::move(piece);
    }
    return equip != nullptr;
}

void UIGalleryTrinketList::ClickTrinketCard(const EquipPtr& equip) {
    CallIfSet(OnClickTrinketCard, equip);
}

void UIGalleryTrinketList::OnPageUpOrDown(bool up) {
    CurrentPage += up ? 1 : -1;
    SliderPageUpAndDown->PageTo(CurrentPage);
}

void UIGalleryTrinketList::TurnPage(int by) {
    // Stops at both ends instead of wrapping round. With no pages the upper bound would be -1,
    // below the lower one, which std::clamp does not allow, so it is raised to 0.
    SliderPageUpAndDown->PageTo(std::clamp(SliderPageUpAndDown->CurrentPageIndex() + by, 0,
                                           std::max(SliderPageUpAndDown->TotalPages() - 1, 0)));
}

void UIGalleryTrinketList::OnDestroy() {
    // Drops only the raw pointers; no card is deleted here.
    TrinketCards.clear();
}

Node& UIGalleryTrinketListLayout(UIGalleryTrinketList& view) {
    using namespace Ui;
    view.CardScale = 0.8f;
    // The height is that of two card rows plus 40, so it has to change together with YGrid.
    view.PageSize = {1224, CardSize.y * view.CardScale * 2 + 40};
    const Element pager = SwipePager(Row().Bind(view.CardList), view.PageSize.x, view.PageSize.y);
    return Row(RoundButton("Left").Bind(view.PrevPageBtn), pager.Bind(view.SliderPageUpAndDown),
               RoundButton("Right").Bind(view.NextPageBtn))
        .Gap(16);
}

} // namespace Quorin
