/*
 * Checks two paged lists of the codex: enchantment lines, eight to a page, and hero cards,
 * fourteen to a page. Both tests make one item more than a page holds, hand them to BuildList and
 * then choose a page, the step that puts items on the screen. PageUpBtn leads on to the next page
 * and PageDownBtn back.
 */
#include "battle/records/EquipFactory.h"
#include "client/screens/codex/GalleryPagedLists.h"
#include "client/widgets/cards/UIHeroOrEquipCard.h"
#include "data/HeroInfo.h"
#include "engine/ui/Builders.h"
#include "support/client/ClientTest.h"

namespace Quorin {
namespace {

using GalleryPagedListsTest = ClientTest;

// Keeps the order of the list it is given, so the result can be compared with a slice of that
// list.
template <class View>
std::vector<View*> Shown(const std::vector<View*>& items) {
    std::vector<View*> shown;
    for (View* item : items)
        if (item->GetNode().IsActiveInScene()) shown.push_back(item);
    return shown;
}

TEST_F(GalleryPagedListsTest, EnchantmentLinesGoEightToAPageAndReplaceWhatWasThere) {
    auto& pages = game.Show(Ui::Build(GEAPageableContentLayout)).Get<GEAPageableContent>();
    const Weak<Node> leftover(&Ui::Label("old").Into(*pages.ListTransform).GetNode());
    int told = 0;
    pages.AfterShow = [&](GalleryEnchantAttrUnit&) { ++told; };

    std::vector<GalleryEnchantAttrUnit*> lines;
    for (const auto& [id, row] : EquipFactory::Instance().EnchantAttrInfos()) {
        if (lines.size() == 9) break;
        auto& line = Ui::Build(GalleryEnchantAttrUnitLayout).Get<GalleryEnchantAttrUnit>();
        line.SetID(id);
        lines.push_back(&line);
    }
    pages.BuildList(lines);
    // BuildList sets the page count, 2 for nine lines, but leaves the old label alone. It goes
    // once a page has been shown and a frame has passed.
    EXPECT_TRUE(leftover);
    EXPECT_EQ(pages.PageUpAndDown->TotalPagesNum, 2);

    // Takes an item's index, not a page: 8 is the ninth line, which is on page 1. AfterShow has
    // then run for all nine lines, those of the hidden page included.
    pages.ShowContentIndex(8);
    Driver::Step();
    EXPECT_EQ(pages.CurrentPage(), 1);
    EXPECT_EQ(Shown(lines), std::vector{lines[8]});
    EXPECT_EQ(told, 9);
    EXPECT_EQ(pages.PageUpAndDown->PageText->GetText(), "2/2");
    EXPECT_FALSE(leftover);

    Driver::Click(*pages.PageUpAndDown->PageDownBtn);
    EXPECT_EQ(Shown(lines), std::vector(lines.begin(), lines.begin() + 8));
    EXPECT_FALSE(pages.PageUpAndDown->PageDownBtn->GetNode().IsActiveInScene());
}

TEST_F(GalleryPagedListsTest, HeroCardsFillTwoRowsOfSevenAndShowTheirHero) {
    auto& pages = game.Show(Ui::Build(GHCPageableContentLayout)).Get<GHCPageableContent>();
    std::vector<GalleryHeroCard*> cards;
    for (int i = 0; i < 15; ++i) {
        auto& card = Ui::Build(GalleryHeroCardLayout).Get<GalleryHeroCard>();
        card.SetInfo(std::make_shared<HeroInfo>(i == 14 ? "Wren" : "Chen", 2));
        cards.push_back(&card);
    }
    pages.BuildList(cards);
    pages.SetCurrentPage(0);
    Driver::Step();
    EXPECT_EQ(Shown(cards).size(), 14u);
    // Card 7 opens the second row: it shares its left edge with card 0 and, as y grows upwards,
    // its top lies no higher than that card's bottom.
    const Rect first = cards[0]->GetNode().ScreenRect(), below = cards[7]->GetNode().ScreenRect();
    EXPECT_FLOAT_EQ(below.Min.x, first.Min.x);
    EXPECT_LE(below.Max.y, first.Min.y);
    EXPECT_GE(cards[6]->GetNode().ScreenRect().Min.x, cards[5]->GetNode().ScreenRect().Max.x);

    Driver::Click(*pages.PageUpAndDown->PageUpBtn);
    EXPECT_EQ(Shown(cards), std::vector{cards[14]});
    // Levels are stored from zero, so the 2 given above reads as 3.
    EXPECT_EQ(cards[14]->UIHeroOrEquipCard->Level->GetText(), "3");
    EXPECT_EQ(cards[14]->UIHeroOrEquipCard->GetElem(), cards[14]->Info());
}

} // namespace
} // namespace Quorin
