/*
 * Opens the codex on its equipment pane and checks what a player sees there: which weapon tree is
 * up, which pieces are locked or marked as default, how the details replace a grid or tree, and
 * how trinkets page. Most tests reach the pane through OpenPane, switch tabs with Tab, and look
 * pieces up by ID with Icon or Card. Any profile has to be arranged before the codex opens, and
 * frames are stepped after an action so that the view has caught up before it is read.
 */
#include "RunScreenTest.h"
#include "battle/records/Equip.h"
#include "client/screens/codex/GalleryEquipTree.h"
#include "client/screens/codex/TitleBtns.h"
#include "client/screens/codex/UIGallery.h"
#include "client/screens/codex/UIGalleryEquip.h"
#include "client/screens/codex/UIGalleryTrinketList.h"
#include "client/widgets/cards/UIHeroOrEquipCard.h"
#include "client/widgets/equipment/EquipInfo.h"
#include "client/widgets/icons/Icons.h"
#include "client/widgets/paging/SliderPageUpAndDown.h"

namespace Quorin {
namespace {

class CodexEquipmentTest : public RunScreenTest {
protected:
    UIGalleryEquip& OpenPane() {
        UIGallery& codex = game.Open<UIGallery>(UIViewName::UIGallery);
        codex.ShowGalleryByTitle("L1TitleEquip");
        Driver::Step(2);
        // The codex holds its panes by a base type, so the cast is what gives access to the
        // equipment pane's own widgets.
        return *dynamic_cast<UIGalleryEquip*>(codex.UIGalleryEquip);
    }

    static EquipIcon& Icon(GalleryEquipTree& tree, const std::string& id) { return *tree.EquiIcons().At(id); }

    static UIHeroOrEquipCard& Card(UIGalleryEquip& pane, const std::string& id) {
        for (UIHeroOrEquipCard* card : pane.UIGalleryTrinketList->TrinketCards)
            if (std::dynamic_pointer_cast<Equip>(card->GetElem())->ID == id) return *card;
        // The throw carries the ID, so a trinket dropped from the grid fails the test by name.
        throw std::runtime_error("no card of " + id);
    }

    static void Tab(UIGalleryEquip& pane, UIGalleryEquip::ContentType type) {
        // The enum value is used directly as the button's index, so the order of ContentType has
        // to match the order of the tab buttons; at() throws if a value has no button.
        Driver::Click(*pane.L2TitleBtnList->L2TitleBtns.at(static_cast<std::size_t>(type))->Btn);
        Driver::Step();
    }
};

TEST_F(CodexEquipmentTest, FromTheStartScreenItReadsAsANewProfile) {
    ASSERT_EQ(UIExt::Me(), nullptr);
    UIGalleryEquip& pane = OpenPane();
    EXPECT_TRUE(IsShown(pane.WeaponTree2) && IsShown(pane.Weapon2Selected) && IsShown(pane.WeaponTree1Btn));
    // One EXPECT_FALSE over an OR demands that all three are hidden, but a failure doesn't tell
    // which one was not.
    EXPECT_FALSE(IsShown(pane.WeaponTree1) || IsShown(pane.Weapon1Selected) || IsShown(pane.WeaponTree2Btn));

    // The first sword is free; the next waits for it to be forged, which a new profile has not done.
    const EquipIcon& rusted = Icon(*pane.WeaponTree2, "RustedSword");
    EXPECT_FALSE(rusted.LockObj->IsActive() || rusted.IsDefault());
    EXPECT_EQ(rusted.Img->Color, rusted.normalColor);
    EXPECT_TRUE(Icon(*pane.WeaponTree2, "HuntingKnife").LockObj->IsActive());

    Tab(pane, UIGalleryEquip::ContentType::L2TitleTrinket);
    EXPECT_FALSE(Card(pane, "WolfTooth").BlackMask->IsActive() || Card(pane, "WolfTooth").DefaultObj->IsActive());
    EXPECT_TRUE(Card(pane, "HerbPouch").BlackMask->IsActive());
}

TEST_F(CodexEquipmentTest, TheWeaponTabReturnsToTheStavesOnlyStraightAfterThem) {
    game.VeteranProfile();
    // Arranged before the pane opens, so that the trinket grid is first drawn from a profile that
    // already has the lute unlocked and set as default.
    game.Arrange([](Player& p) {
        p.UnLockEquip("BardsLute");
        p.SetDefaultEquip("BardsLute", 3);
    });
    UIGalleryEquip& pane = OpenPane();
    Click(*pane.WeaponTree1Btn);
    EXPECT_TRUE(IsShown(pane.WeaponTree1) && IsShown(pane.Weapon1Selected) && IsShown(pane.WeaponTree2Btn));
    // Clicking the weapon tab while the weapons are already up keeps WeaponTree1. Coming back from
    // the armour tab, as below, lands on WeaponTree2 instead.
    Tab(pane, UIGalleryEquip::ContentType::L2TitleWeapon);
    EXPECT_TRUE(IsShown(pane.WeaponTree1));
    Tab(pane, UIGalleryEquip::ContentType::L2TitleArmor);
    EXPECT_TRUE(IsShown(pane.ArmorTree) && !IsShown(pane.WeaponBtns));
    Tab(pane, UIGalleryEquip::ContentType::L2TitleWeapon);
    EXPECT_TRUE(IsShown(pane.WeaponTree2));

    Tab(pane, UIGalleryEquip::ContentType::L2TitleTrinket);
    EXPECT_TRUE(Card(pane, "BardsLute").DefaultObj->IsActive());
    EXPECT_FALSE(Card(pane, "BardsLute").BlackMask->IsActive());
}

TEST_F(CodexEquipmentTest, APieceOfTheOtherTreeOpensItsDetailsAndClosesOntoTheTreeShown) {
    game.VeteranProfile();
    UIGalleryEquip& pane = OpenPane();
    UIGallery& codex = View<UIGallery>(UIViewName::UIGallery);
    codex.ShowEquip(std::string("HazelRod"));
    Driver::Step();
    EXPECT_TRUE(IsShown(pane.EquipInfoObj));
    EXPECT_EQ(pane.EquipInfo->GetEquip()->ID, "HazelRod");
    // The details take the place of both trees, so neither may remain visible behind them.
    EXPECT_FALSE(IsShown(pane.WeaponTree1) || IsShown(pane.WeaponTree2));
    Click(*pane.CloseEquipInfoBtn);
    EXPECT_TRUE(IsShown(pane.WeaponTree2) && !IsShown(pane.EquipInfoObj));

    codex.ShowEquip(std::string("Panacea"));
    Driver::Step();
    EXPECT_EQ(pane.EquipInfo->GetEquip()->ID, "Panacea");
    EXPECT_TRUE(pane.L2TitleBtnList->L2TitleBtns[3]->Selected->IsActive());

    codex.ShowEquip(std::string("NoSuchThing"));
    // No frame is stepped after the call, so the warning has to be logged inside ShowEquip itself.
    // The details then still hold the last piece that was found.
    EXPECT_THAT(game.Logged.Warnings, testing::Contains(testing::HasSubstr("cannot find equip NoSuchThing")));
    EXPECT_EQ(pane.EquipInfo->GetEquip()->ID, "Panacea");
}

TEST_F(CodexEquipmentTest, TheTrinketsComeTenToAPage) {
    UIGalleryEquip& pane = OpenPane();
    Tab(pane, UIGalleryEquip::ContentType::L2TitleTrinket);
    Driver::Step(2);
    UIGalleryTrinketList& list = *pane.UIGalleryTrinketList;
    ASSERT_EQ(list.TrinketCards.size(), 35u);
    // 35 cards at ten to a page make three full pages and one of five, hence 4. Page indexes start
    // at 0, so one click on next leads to 1.
    EXPECT_EQ(list.SliderPageUpAndDown->TotalPages(), 4);
    EXPECT_FALSE(list.PrevPageBtn->IsInteractable());
    Click(*list.NextPageBtn);
    EXPECT_EQ(list.SliderPageUpAndDown->CurrentPageIndex(), 1);

    // Card 12 is the third card of the second page, the one just turned to, so this also shows
    // that cards past the first page can be clicked.
    Click(*list.TrinketCards.at(12));
    EXPECT_TRUE(IsShown(pane.EquipInfoObj) && !IsShown(list));
}

TEST_F(CodexEquipmentTest, OpenedOnATrinketItsGridStillPagesOnceTheDetailsClose) {
    UIGallery& codex = game.Open<UIGallery>(UIViewName::UIGallery);
    // The codex goes straight to the details, so the grid has not been on show yet when they
    // close. Its page count and next button must still work the first time it appears.
    codex.ShowEquip(std::string("WolfTooth"));
    Driver::Step(2);
    UIGalleryEquip& pane = *dynamic_cast<UIGalleryEquip*>(codex.UIGalleryEquip);
    ASSERT_EQ(pane.EquipInfo->GetEquip()->ID, "WolfTooth");

    Click(*pane.CloseEquipInfoBtn);
    Driver::Step(2);
    UIGalleryTrinketList& list = *pane.UIGalleryTrinketList;
    ASSERT_TRUE(IsShown(list));
    EXPECT_EQ(list.SliderPageUpAndDown->TotalPages(), 4);
    Click(*list.NextPageBtn);
    EXPECT_EQ(list.SliderPageUpAndDown->CurrentPageIndex(), 1);
}

} // namespace
} // namespace Quorin
