/*
 * Checks the widgets that present heroes, equipment, enchantments, runes, shop and officer cards
 * and the effects of a run. The tests build small records such as heroes and pieces, hand them to
 * a widget, and compare its visible parts and callbacks with those records or with the
 * configuration. Records are shared with the widgets through pointers, so a test can alter one
 * after handing it over and then call Refresh to have it read again. Where a widget leaves a
 * decision to its owner, the test plays the owner and keeps the callback it receives.
 */
#include "battle/records/EquipAttr.h"
#include "battle/records/EquipFactory.h"
#include "client/shell/input/PointerBehaviours.h"
#include "client/widgets/cards/AwardCards.h"
#include "client/widgets/cards/BattleCardIcons.h"
#include "client/widgets/cards/ShopCards.h"
#include "client/widgets/equipment/EnchantInfo.h"
#include "client/widgets/equipment/EquipInfo.h"
#include "client/widgets/heroes/HeroCard4PreparingBattle.h"
#include "client/widgets/heroes/Runes.h"
#include "client/widgets/icons/IconLists.h"
#include "client/widgets/icons/SelectionList.h"
#include "client/widgets/run/UITrialCardInfo.h"
#include "client/widgets/run/UITrialEffect.h"
#include "client/widgets/text/MarkedText.h"
#include "data/ClientConfig.h"
#include "data/ConfigManager.h"
#include "data/HeroInfo.h"
#include "data/rows/BattleRows.h"
#include "engine/scene/Graphic.h"
#include "engine/ui/Builders.h"
#include "progression/profile/Player.h"
#include "support/client/ClientTest.h"

namespace Quorin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// GoogleTest makes a new fixture for every test, so the numbering of pieces starts again at 0 each
// time.
class HeroAndEquipWidgetsTest : public ClientTest {
protected:
    // The layout function's parameter gives View, so a test names the layout and gets the matching
    // widget back.
    template <class View>
    View& Show(Node& (*layout)(View&)) {
        return game.Show(Ui::Build(layout)).template Get<View>();
    }
    static bool IsShown(UIExt::NodeRef part) { return part->IsActiveInScene(); }
    // The level counts from zero, while the widgets show one more: 3 reads as "4".
    static HeroInfoPtr HeroOf(const std::string& id, int lv = 0) { return std::make_shared<HeroInfo>(id, lv); }
    // Gives every piece its own UID, so that two pieces of the same kind can be told apart.
    EquipPtr PieceOf(const std::string& id) {
        const EquipPtr piece = EquipFactory::Instance().CreateEquip(id);
        piece->SetUID(pieces++);
        return piece;
    }

    int pieces = 0;
};

// The living come first, highest level leading, and the fallen last whatever their level: 3, 1,
// then the dead hero of level 4.
TEST_F(HeroAndEquipWidgetsTest, AListSortsItsHeroesAndSelectsWhenItsOwnerIsReady) {
    const HeroInfoPtr low = HeroOf("Chen", 1), fallen = HeroOf("Pippa", 4), high = HeroOf("Wren", 3);
    fallen->HealthyState = HeroHealtyState::Dead;
    auto& list = Show(HeroListLayout);
    list.SetElemInfos({low, fallen, high});
    const auto icons = list.ContentContainer->GetAllInChildren<HeroIcon>();
    EXPECT_THAT(list.GetElemInfos(), ElementsAre(high, low, fallen));
    EXPECT_EQ(icons[0]->LvTxt->GetText(), "4");
    EXPECT_TRUE(IsShown(icons[2]->DeadFrm) && icons[2]->Img->Grey);

    // This hero is not in the list, and the first one, high, is the selection afterwards.
    list.SelIcon(HeroOf("Kiko"));
    EXPECT_EQ(list.CurrentSelected, high);

    Action refresh;
    // The owner receives the rest of the selection as an action. Until it is called, the old icon
    // stays selected, which gives the owner time to finish its own work.
    list.OnSelElemInfoWhetherRefresh = [&](const HeroInfoPtr&, Action later) { refresh = later; };
    Driver::Click(*icons[1]);
    EXPECT_TRUE(icons[0]->IsSelected());
    refresh();
    EXPECT_TRUE(icons[1]->IsSelected() && !icons[0]->IsSelected());
}

// With SyncEquip a mark belongs to one piece: older is in a slot, so its icon, the second, is
// marked and newer's is not. Without it the kind decides, and both hammers are marked.
TEST_F(HeroAndEquipWidgetsTest, SlotsMarkTheirVeryPieceOrEveryPieceOfItsKind) {
    const EquipPtr older = PieceOf("WarHammer"), newer = PieceOf("WarHammer"), trinket = PieceOf("WolfTooth");
    auto& list = Show(EquipListWithTopElemsLayout);
    const auto marks = [&] { return std::vector{list.Icons[0]->IsEquipped(), list.Icons[1]->IsEquipped()}; };
    list.SetElemInfos({older, newer, trinket});
    list.SetTopInfos({older, nullptr});
    EXPECT_THAT(marks(), ElementsAre(false, true));
    list.SyncEquip = false;
    // The flag is a plain field, so the icons have to be refreshed before they follow it.
    list.RefreshElemIcons();
    EXPECT_THAT(marks(), ElementsAre(true, true));
    EXPECT_FALSE(IsShown(list.Icons[2]->Lv));

    std::string clicks;
    list.OnClickTopIcon = [&](int slot) { clicks += std::to_string(slot); };
    list.OnClickUnloadIcon = [&] { clicks += "unload"; };
    list.SetElemInfos({trinket});
    // The second slot holds nothing, and its click is reported with its index just like that of
    // the filled one.
    for (const EquipIcon* icon : {list.TopIcons[0], list.TopIcons[1], list.UnloadIcon}) Driver::Click(*icon);
    EXPECT_EQ(clicks, "01unload");
}

// The icon at 0 stands for no piece and reports null when clicked. The hammer follows at 1
// although it is second in AllElems, because it is the one in a slot. Five slots shrink the top
// row to 0.8.
TEST_F(HeroAndEquipWidgetsTest, ASelectionListBeginsWithAnEmptyIconAndFitsItsSlots) {
    auto& list = Show(EquipSelectionListLayout);
    list.AllElems = {PieceOf("WolfTooth"), PieceOf("WarHammer")};
    list.TopRowElem = {list.AllElems[1], nullptr, nullptr, nullptr, nullptr};
    std::vector<EquipPtr> chosen;
    list.OnSelElem = [&](const EquipPtr& piece) { chosen.push_back(piece); };
    // Comes after the fields and the callback are set, since it builds the icons from them.
    list.Rebuild();

    const auto icons = list.GridContainer->GetAllInChildren<EquipIcon>();
    EXPECT_FLOAT_EQ(list.TopRowContainer->Child(0).Scale().x, 0.8f);
    EXPECT_TRUE(icons[1]->IsEquipped() && icons[1]->IsSelected());
    Driver::Click(*icons[0]);
    Driver::Click(*icons[1]);
    EXPECT_THAT(chosen, ElementsAre(nullptr, list.TopRowElem[0]));
}

// The same hero is shown twice, alive and then dead. Alive, the attack carries the bonus of the
// run's hammer and there is nothing to revive; dead, the bonus is gone and the button appears with
// the run's price.
TEST_F(HeroAndEquipWidgetsTest, DetailsOfferRevivalOnlyToTheFallenAndShowBonusesOnlyToTheLiving) {
    PlayerInfo& run = game.StartRun();
    run.AddAndSetEquip(PieceOf("WarHammer"));
    auto& details = Show(HeroDetailsLayout);
    const HeroInfoPtr hero = HeroOf("Asimov", 4);
    hero->Runes[3] = true;
    details.SetMode(HeroDetails::HeroDetailMode::Revive);
    details.SetHeroInfo(hero);
    EXPECT_EQ(details.AttackRange->GetText(), "1/2");
    EXPECT_THAT(details.ATK.Ext->GetText(), HasSubstr(fmt::format("(+{})", run.AllEquips.back()->ATK)));
    EXPECT_FALSE(IsShown(details.HeroOpBtn));

    int revivals = 0;
    details.OnRevive = [&] { ++revivals; };
    hero->HealthyState = HeroHealtyState::Dead;
    // The pane holds the same hero object but does not watch it, so the new state shows after this
    // call.
    details.Refresh();
    Driver::Click(*details.HeroOpBtn);
    EXPECT_EQ(revivals, 1);
    EXPECT_EQ(details.Cost->GetText(), std::to_string(run.ReviveCost()));
    EXPECT_EQ(details.ATK.Ext->GetText(), "");
}

// A rune in the other hero's slot changes nothing: Asimov reaches "1/2" with slot 3 and stays at
// "1" with slot 2, while for Gladious it is the other way round.
TEST_F(HeroAndEquipWidgetsTest, OnlyTheirOwnRuneLetsTwoHeroesReachOneFurther) {
    struct Case {
        const char* hero;
        int slot;
        const char* range;
    };
    auto& details = Show(HeroDetailsLayout);
    for (const auto& [id, slot, range] : {Case{"Asimov", 3, "1/2"}, Case{"Asimov", 2, "1"}, Case{"Gladious", 2, "1/2"},
                                          Case{"Gladious", 3, "1"}, Case{"Corvin", 3, "1/2"}}) {
        const HeroInfoPtr hero = HeroOf(id, 4);
        hero->Runes[static_cast<std::size_t>(slot)] = true;
        details.SetHeroInfo(hero);
        EXPECT_EQ(details.AttackRange->GetText(), range) << id << " with rune " << slot;
    }

    // The run now holds a piece that adds to attack, so the empty bonus below is due to the
    // gallery mode and not to a lack of equipment.
    game.StartRun().AddAndSetEquip(PieceOf("WarHammer"));
    details.SetMode(HeroDetails::HeroDetailMode::Gallery);
    details.Refresh();
    EXPECT_EQ(details.ATK.Ext->GetText(), "");
}

// Locking changes four parts at once: the level goes, the picture turns grey, and the mask and the
// lock appear. Unlocking has to undo all four.
TEST_F(HeroAndEquipWidgetsTest, ALockedHeroIconHidesItsLevelUntilItIsUnlocked) {
    auto& icon = Show(HeroIconLayout);
    icon.SetInfo(HeroOf("Chen", 2));
    icon.SetLock(true);
    EXPECT_TRUE(!IsShown(icon.Lv) && icon.Img->Grey && IsShown(icon.BlackMask) && IsShown(icon.LockObj));
    icon.SetLock(false);
    EXPECT_TRUE(IsShown(icon.Lv) && !icon.Img->Grey && !IsShown(icon.BlackMask) && !IsShown(icon.LockObj));
    EXPECT_EQ(icon.LvTxt->GetText(), "3");
}

// The pane opens on the passive skill. Setting the same hero again keeps the label the player
// chose, while another hero puts it back to passive, even one like Asimov whose passive side is
// empty.
TEST_F(HeroAndEquipWidgetsTest, ASkillSwitchKeepsItsLabelForTheSameHeroOnly) {
    auto& pane = Show(SkillInfoWithSwitchLayout);
    const HeroInfoPtr delroy = HeroOf("Delroy");
    pane.SetHeroInfo(delroy);
    EXPECT_EQ(pane.SkillName->GetText(), ClientConfig::SkillName("Battlecry"));
    pane.ClickSkillLabel(1);
    EXPECT_EQ(pane.SkillName->GetText(), ClientConfig::SkillName("ShieldBash"));
    EXPECT_TRUE(IsShown(pane.ActiveSkillLabal) && !IsShown(pane.PassiveSkillLabal) && IsShown(pane.Price.Cards));

    pane.SetHeroInfo(delroy);
    EXPECT_EQ(pane.GetMode(), SkillInfoWithSwitch::SkillMode::Active);
    // Asimov has no passive skill.
    pane.SetHeroInfo(HeroOf("Asimov"));
    EXPECT_EQ(pane.GetMode(), SkillInfoWithSwitch::SkillMode::Passive);
    EXPECT_EQ(pane.SkillName->GetText(), "");
    EXPECT_TRUE(IsShown(pane.PassiveSkillInfo) && !pane.SkillIcon->GetSkill() && pane.SkillIcon->IsActivated());
}

// Indices 0 to 2 cover a row of three offers: the first has a neighbour on the right alone, the
// last on the left alone. Without NeedArrow even the middle one shows no arrow.
TEST_F(HeroAndEquipWidgetsTest, TheDetailsOfAnOfferPointOnlyToItsNeighbours) {
    struct Case {
        bool needArrow;
        int index;
        bool left, right;
    };
    auto& info = Show(UITrialCardInfoLayout);
    for (const auto& [needArrow, index, left, right] : {Case{true, 0, false, true}, Case{true, 1, true, true},
                                                        Case{true, 2, true, false}, Case{false, 1, false, false}}) {
        // Both fields are set before the element, because setting the element is what updates the
        // arrows.
        info.NeedArrow = needArrow;
        info.Index = index;
        info.SetITrialCardElem(HeroOf("Chen"));
        EXPECT_EQ(IsShown(info.ArrowL), left) << index;
        EXPECT_EQ(IsShown(info.ArrowR), right) << index;
    }
    EXPECT_TRUE(IsShown(info.HeroDetails) && !IsShown(info.EquipInfo));
    // The kind of element picks the pane, so a piece switches from the hero's details to the
    // equipment's. Null has no kind and throws.
    info.SetITrialCardElem(PieceOf("WarHammer"));
    EXPECT_TRUE(info.Mode == UITrialCardInfo::InfoMode::Equip && IsShown(info.EquipInfo) && !IsShown(info.HeroDetails));
    EXPECT_THROW(info.SetITrialCardElem(nullptr), std::runtime_error);
}

TEST_F(HeroAndEquipWidgetsTest, ASkillsPaneOpensOnAShortClickAndClosesOnlyBesideItsContent) {
    auto& details = Show(HeroDetailsLayout);
    details.SetHeroInfo(HeroOf("Delroy"));
    Driver::Press(*details.ActiveSkillBtn);
    // Holding the button this long no longer counts as a click, so letting go opens nothing.
    Driver::Wait(0.6f);
    Driver::Release(*details.ActiveSkillBtn);
    EXPECT_FALSE(IsShown(details.SkillInfo));

    Driver::Click(*details.ActiveSkillBtn);
    EXPECT_EQ(details.SkillInfo->SkillName->GetText(), ClientConfig::SkillName("ShieldBash"));
    EXPECT_EQ(details.SkillInfo->Price.Cards->GetNode().GetAllInChildren<BattleCardImage>().size(), 2u);
    // A click on the pane's own content leaves it open; the hero's name lies beside it and closes
    // it.
    Driver::Click(*details.SkillInfo->SkillName);
    EXPECT_TRUE(IsShown(details.SkillInfo));
    Driver::Click(*details.HeroName);
    EXPECT_FALSE(IsShown(details.SkillInfo));
}

// One button serves both states of the place: it reports "empty" until a hero is set and "hero"
// afterwards, with the index from SetIndex. A click on a rune reports the hero rather than the
// slot, and one on a battle card reports the card's number.
TEST_F(HeroAndEquipWidgetsTest, APlaceInThePartyReportsWhatWasClicked) {
    auto& place = Show(HeroCard4PreparingBattleLayout);
    std::vector<std::string> clicks;
    place.SetIndex(2);
    place.Action_ClickEmptyHeroCard = [&](int index) { clicks.push_back(fmt::format("empty {}", index)); };
    place.OnClickHeroCard = [&](int index) { clicks.push_back(fmt::format("hero {}", index)); };
    place.Action_ClickRune = [&](const HeroInfoPtr& hero) { clicks.push_back("runes " + hero->ID); };
    place.Action_SelBattleCard = [&](const HeroInfoPtr&, int card) { clicks.push_back(fmt::format("card {}", card)); };

    Driver::Click(*place.EmptyCardBtn);
    place.SetHeroInfo(HeroOf("Chen"));
    Driver::Click(*place.EmptyCardBtn);
    Driver::Click(*place.RuneIcons->Slots[1]);
    Driver::Click(*place.BattleCardIcons[1]);
    EXPECT_THAT(clicks, ElementsAre("empty 2", "hero 2", "runes Chen", "card 1"));
    EXPECT_TRUE(place.BattleCardIcons[0]->IsActivated());
}

TEST_F(HeroAndEquipWidgetsTest, TheRunePopupShowsNoRuneInALockedSlotAndSaysWhenItOpens) {
    const HeroInfoPtr hero = HeroOf("Chen", 2);
    // Slot 2 is set although it is still locked at this level, so the popup has a rune there that
    // it must not show.
    hero->Runes = {true, false, true, false};
    std::vector<int> slots;
    auto& popup = game.Open<RunePopup>(UIViewName::RunePopup);
    popup.ShowRuneInfo(hero, [&](const HeroInfoPtr&, int slot) { slots.push_back(slot); });
    EXPECT_TRUE(IsShown(popup.RuneDetails[0]->RuneImg));
    EXPECT_FALSE(IsShown(popup.RuneDetails[2]->RuneImg));

    Driver::Click(*popup.RuneDetails[1]->Title);
    // The hero's level 2 reads as 3, one short of the 4 in the message. The click on the lock
    // brings up that message and is not passed to the callback, which hears of slot 1 alone.
    Driver::Click(*popup.RuneDetails[2]->LockImg);
    EXPECT_NO_THROW(Driver::Showing("Unlocks at level 4"));
    EXPECT_THAT(slots, ElementsAre(1));
    // A click in the corner, outside the popup's content, closes it.
    Driver::Click({10, 10});
    EXPECT_FALSE(game.IsOpen(UIViewName::RunePopup));
}

// The hammer can still be upgraded, at a cost equal to the level shown. WolfTooth cannot, so in
// LevelUp mode the maximum mark replaces both the button and the level; Normal mode drops the
// mark.
TEST_F(HeroAndEquipWidgetsTest, APieceAtTheTopOfItsTreeOffersNoUpgrade) {
    auto& info = Show(EquipInfoLayout);
    info.SetMode(EquipInfo::EquipInfoMode::LevelUp);
    info.SetEquip(PieceOf("WarHammer"));
    EXPECT_TRUE(IsShown(info.UpgradeButt) && !IsShown(info.LevelMax));
    EXPECT_EQ(info.UpgradeCost->GetText(), info.LvTxt->GetText());

    info.SetEquip(PieceOf("WolfTooth"));
    EXPECT_TRUE(IsShown(info.LevelMax) && !IsShown(info.UpgradeButt) && !IsShown(info.LvInfo));
    info.SetMode(EquipInfo::EquipInfoMode::Normal);
    EXPECT_FALSE(IsShown(info.LevelMax));
}

TEST_F(HeroAndEquipWidgetsTest, AwayFromAnArtisanOnlyAFilledSlotOpensAndOffersNothing) {
    const EquipPtr hammer = PieceOf("WarHammer");
    // Two of the four places are open, which is why two units appear below. The one enchantment
    // fills the first of them and leaves the other empty.
    hammer->EnchantableOP = {1, 0, 1, 0};
    hammer->SetEnchantAttr(EquipFactory::Instance().CreateEnchantAttr("Add30Atk", 7));
    auto& info = Show(EquipInfoLayout);
    info.SetEquip(hammer);
    EnchantInfo& slots = *info.EncInfo;
    EXPECT_EQ(slots.GetNode().GetAllInChildren<EnchantAttrUnit>().size(), 2u);

    // This slot has no enchantment to look at, so nothing opens. The filled one opens the view,
    // but without the part for enchanting.
    slots.Redo(2);
    EXPECT_FALSE(IsShown(slots.EnchantOPsView));
    Driver::Click(*slots.EnchantAttrUnits[0]->EnchantBtn);
    EXPECT_TRUE(IsShown(slots.EnchantOPsView));
    EXPECT_FALSE(IsShown(slots.EnchantOPsView->EnchantPart) || IsShown(slots.EnchanDetialOiew));
}

TEST_F(HeroAndEquipWidgetsTest, AnEnchantmentExplainsOnlyTheLevelsItCanHave) {
    const EquipPtr coat = PieceOf("ChainShirt");
    coat->EnchantableOP = {1, 1, 0, 0};
    coat->SetEnchantAttr(EquipFactory::Instance().CreateEnchantAttr("RaidCastArmDec", 7));
    auto& info = Show(EquipInfoLayout);
    info.SetEquip(coat);
    EnchantInfo& slots = *info.EncInfo;
    // Turns the visible rows into text, level first and then the range where one is shown. Hidden
    // rows are skipped, as the array may hold more rows than an enchantment needs.
    const auto rows = [&slots] {
        std::vector<std::string> shown;
        for (const EnchanRangeUnit* row : slots.EnchanRangeUnitsArr)
            if (IsShown(row))
                shown.push_back(row->LevelText->GetText() + (IsShown(row->info) ? row->info->GetText() : ""));
        return shown;
    };
    // Builds the text expected of a row: the level's name, translated and coloured, with the range
    // outside the colour tag.
    const auto word = [](const char* colour, const char* name, const std::string& range) {
        return std::string("<color=#") + colour + ">" + ClientConfig::Translation(name) + "</color>" + range;
    };

    // Its own start level up to the last that still widens the range, each with the values it can roll.
    slots.ShowEnchDetial(*coat->EnchantAttrs[0], {});
    EXPECT_TRUE(IsShown(slots.EnchanDetialOiew));
    EXPECT_THAT(rows(),
                ElementsAre(word("408237", "强化", "1-1"), word("2184BE", "精良", "1-1"), word("9843B9", "稀有", "1-2"),
                            word("E27500", "史诗", "2-2"), word("FF0000", "传说", "2-3")));
    // One without a value to roll names its single level and no range.
    slots.ShowEnchDetial(*EquipFactory::Instance().CreateEnchantAttr("BleedCritEnchant", 7), {});
    // One row is left of the five shown before, so the pane also has to hide the rows it no longer
    // uses.
    EXPECT_THAT(rows(), ElementsAre(word("2184BE", "精良", "")));

    // Away from an artisan the slot without an enchantment only names what it is for.
    const EnchantAttrUnit& empty = *slots.EnchantAttrUnits[1];
    EXPECT_TRUE(IsShown(slots.EnchantAttrUnits[0]->QualityTxt) && IsShown(empty.NullAttrDes));
    EXPECT_EQ(empty.NullAttrDes->GetText(), ClientConfig::Translation("DefenceTip"));
}

// The click hands the shop an action and changes nothing by itself. The card is marked as bought,
// and loses its button, once the shop runs that action, so a purchase that is turned down leaves
// it on offer.
TEST_F(HeroAndEquipWidgetsTest, AShopCardIsSoldOnlyWhenTheShopSaysSo) {
    auto& card = Show(AwardCardShopCardLayout);
    card.SetElem(AwardCard::CreatAwardCard("VaultGuard"));
    Action bought;
    card.OnPurchase = [&](const OptionalAwardCard&, Action done) { bought = done; };
    Driver::Click(*card.PurchaseBtn);
    EXPECT_FALSE(IsShown(card.BoughtTip));
    bought();
    EXPECT_TRUE(IsShown(card.BoughtTip) && !IsShown(card.PurchaseBtn));
}

TEST_F(HeroAndEquipWidgetsTest, AnOfficersCardGreysAllButItsSelectionWhenLocked) {
    auto& card = Show(UIAwardCardLayout);
    std::vector<bool> clicked;
    // Records whether a card came with the click: a blank place reports an empty optional, not a
    // default card.
    card.Action_ClickCard = [&](const OptionalAwardCard& shown) { clicked.push_back(shown.has_value()); };
    Driver::Click(card);
    EXPECT_TRUE(IsShown(card.BlankCard) && !IsShown(card.CardContent));
    EXPECT_THAT(clicked, ElementsAre(false)) << "a blank card reports none";

    card.SetAwardCard(AwardCard::CreatAwardCard("VaultGuard"));
    EXPECT_TRUE(IsShown(card.CardContent) && !IsShown(card.BlankCard));
    EXPECT_EQ(card.Name->GetText(), "Vault Guard");
    card.SetSelected(true);
    card.SetLock(true);
    EXPECT_TRUE(IsShown(card.LockObj) && IsShown(card.SelectedObj) && card.CardImg->Grey);
    // The selection frame has to keep its colour, so that a locked card can still be seen to be
    // the chosen one.
    EXPECT_FALSE(card.SelectedObj->Get<Graphic>()->Grey);
    card.SetLock(false);
    EXPECT_FALSE(IsShown(card.LockObj) || card.CardImg->Grey);

    ClientConfig::Instance().SetCurrentLanguage(ClientConfig::Chinese);
    // The name follows the language at once, without the card being set again.
    EXPECT_EQ(card.Name->GetText(), "金库守卫");
}

// The page reads the run when Refresh is called, so it starts with the empty mark and has to be
// refreshed after the run gains an effect, an officer and the stronger faction effect.
TEST_F(HeroAndEquipWidgetsTest, TheEffectsPageShowsTheRunInPlay) {
    PlayerInfo& run = game.StartRun("Auland", Difficulty::Mini);
    auto& page = Show(UITrialEffectLayout);
    page.Refresh();
    EXPECT_TRUE(IsShown(page.EmptyMark) && !IsShown(page.OfficerArea));

    // The effect is held by reference, so setting its level changes the run itself and not a copy.
    TrialBattleEffect& effect = run.AddBattleEffect("Titanium");
    effect.Lv = 3;
    run.AwardCardID = "VaultGuard";
    run.FactionEffecEnchant = true;
    page.Refresh();
    // At level 3 the description quotes p2 from the effect's row. Taking the number from the row
    // keeps the check valid when the balance changes.
    EXPECT_THAT(page.EffectRows->GetInChildren<PassiveWithDesc>()->Desc->GetText(),
                HasSubstr(std::to_string(effect.Info()->p2)));
    EXPECT_EQ(page.FactionEffect->GetText(), ConfigManager::Instance().GetFactionInfo("Auland")->desc_enchant_en);
    Driver::Click(*page.Officer);
    EXPECT_TRUE(IsShown(page.OfficerFunc));
    // The officer's description opens by a click on the officer and closes by one elsewhere.
    Driver::Click({10, 10});
    EXPECT_FALSE(IsShown(page.OfficerFunc));
}

} // namespace
} // namespace Quorin
