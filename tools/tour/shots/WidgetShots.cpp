/*
 * Registers shots of single widgets and of mixed groups of widgets, filled with made-up heroes,
 * equipment and cards. The small factories at the top make the data, Filled turns a layout and a
 * setup function into an element, and ShowFramed puts an element on screen inside the run frame.
 * ShowHero and ShowPiece combine these into full pages and return the detail view, so a shot can
 * go on to click or change it. State that a widget may read from the game, such as a run, a route
 * or a profile, is set up before the widget is built.
 */
#include "battle/records/EquipAttr.h"
#include "battle/records/EquipFactory.h"
#include "client/screens/codex/GalleryPagedLists.h"
#include "client/widgets/WidgetParts.h"
#include "client/widgets/cards/ShopCards.h"
#include "client/widgets/controls/ChooseBtns.h"
#include "client/widgets/controls/LvUpModel.h"
#include "client/widgets/controls/SelectFrame.h"
#include "client/widgets/controls/Switches.h"
#include "client/widgets/equipment/EnchantInfo.h"
#include "client/widgets/equipment/EquipInfo.h"
#include "client/widgets/frame/Currencies.h"
#include "client/widgets/frame/GeneralFrame.h"
#include "client/widgets/frame/SceneTitle.h"
#include "client/widgets/heroes/HeroCard4PreparingBattle.h"
#include "client/widgets/heroes/Runes.h"
#include "client/widgets/icons/IconLists.h"
#include "client/widgets/icons/SelectionList.h"
#include "client/widgets/paging/PageableContent.h"
#include "client/widgets/paging/SliderPageUpAndDown.h"
#include "client/widgets/run/UITrialCardInfo.h"
#include "client/widgets/run/UITrialEffect.h"
#include "client/widgets/text/RichText.h"
#include "data/ClientConfig.h"
#include "data/HeroInfo.h"
#include "progression/profile/Player.h"
#include "progression/run/DestinyCards.h"
#include "tour/Shots.h"

namespace Quorin {
namespace {

using namespace Ui;

// Runes follow from the level: level 3 gives the first and third, level 1 the first alone, and
// level 0 none. The second and fourth stay off at any level.
HeroInfoPtr HeroOf(const std::string& id, int lv = 3, HeroHealtyState state = HeroHealtyState::Healthy) {
    const auto hero = std::make_shared<HeroInfo>(id, lv);
    hero->Runes = {lv > 0, false, lv > 2, false};
    hero->HealthyState = state;
    return hero;
}

EquipPtr PieceOf(const std::string& id) {
    return EquipFactory::Instance().CreateEquip(id);
}

EquipPtr EnchantedSword() {
    const EquipPtr sword = PieceOf("KnightsLongsword");
    const auto enchantment = EquipFactory::Instance().CreateEnchantAttr("Add30Atk", 7);
    enchantment->SetLevel(4);
    sword->SetEnchantAttr(enchantment);
    return sword;
}

/// Builds a widget and lets `fill` set it up.
template <class View, class Fill>
Element Filled(Node& (*layout)(View&), Fill fill) {
    return Build(layout).template Edit<View>(fill);
}

/// Shows the content inside the frame of a run's screens.
GeneralFrame& ShowFramed(HeadlessGame& game, Element content, const std::string& title) {
    auto& frame = game.Show(Screen(content.At(Anchor::Center), Build(GeneralFrameLayout))).Get<GeneralFrame>();
    frame.ResetTitle(title);
    frame.RefreshCurrency();
    return frame;
}

// Starts its own run, so callers must not prepare one first and expect it to be used. The hero
// passed in is shown both as the selected icon and in the details.
HeroDetails& ShowHero(HeadlessGame& game, const HeroInfoPtr& hero, HeroDetails::HeroDetailMode mode) {
    PlayerInfo& run = game.StartRun();
    run.AddAndSetEquip(PieceOf("KnightsLongsword"));
    const Element list = Build(HeroListWithTopElemsLayout);
    const Element page = Row(Panel(list).Height(720), Build(HeroDetailsLayout)).Gap(32);
    ShowFramed(game, page, "Priest");

    // Takes a copy, so the extra heroes fill the list without joining the run's party.
    HeroInfos heroes = run.AllHeros;
    for (const char* id : {"Pippa", "Chen", "Oakhart", "Nyssa", "Isolde", "Kiko"}) heroes.push_back(HeroOf(id));
    // The same pointer goes into the list and later to SelIcon, so the selection refers to an
    // entry that is really there.
    heroes.push_back(hero);
    auto& icons = list.Get<HeroListWithTopElems>();
    icons.SetElemInfos(heroes);
    // Indexes 0 to 2 are valid even with an empty party, because six named heroes were appended;
    // they would then be Pippa, Chen and Oakhart. The null leaves the fourth top place without a
    // hero.
    icons.SetTopInfos({heroes[0], heroes[1], heroes[2], nullptr});
    icons.SelIcon(hero);

    auto& details = page.Get<HeroDetails>();
    // The mode is set before the hero, so the details are filled with the mode already known.
    details.SetMode(mode);
    details.SetHeroInfo(hero);
    return details;
}

// Unlike ShowHero, this starts no run; the caller does that first, with StartRun or StartRoute.
EquipInfo& ShowPiece(HeadlessGame& game, EquipInfo::EquipInfoMode mode) {
    const Element page = Row(Panel(Build(EquipListWithTopElemsLayout)).Height(720), Build(EquipInfoLayout)).Gap(32);
    ShowFramed(game, page, "Quartermaster");

    // The enchanted sword goes in first, so the list is never empty and front() and back() are
    // valid whatever the dictionary holds.
    std::vector<EquipPtr> pieces{EnchantedSword()};
    // Takes every fourth entry, starting with the first. Ten entries would give rows 0, 4 and 8,
    // which makes four pieces with the sword.
    for (int row = 0; const auto& [id, config] : EquipFactory::Instance().GetEquipDic())
        if (row++ % 4 == 0) pieces.push_back(PieceOf(id));
    // Numbering waits until the list is complete, so the pieces get distinct UIDs counting up from
    // 0, with the sword as 0.
    for (int index = 0; const EquipPtr& piece : pieces) piece->SetUID(index++);
    auto& icons = page.Get<EquipListWithTopElems>();
    icons.SetElemInfos(pieces);
    icons.SetTopInfos({pieces.front(), nullptr, pieces.back(), nullptr, nullptr});
    icons.SelIcon(pieces.front());

    auto& info = page.Get<EquipInfo>();
    info.SetMode(mode);
    info.SetEquip(pieces.front());
    return info;
}

// The artisan card must be on the current route before the page is built in Enchant mode, so the
// route is started and given the card first. Starting the route here also spares callers a
// separate StartRun.
EquipInfo& ShowAtArtisan(HeadlessGame& game) {
    const auto artisan = std::make_shared<DCElfArtisan>();
    artisan->EnchantTimes = 2;
    game.StartRoute().Map().CurRoute()->SetDestinyCard(artisan, 0);
    return ShowPiece(game, EquipInfo::EquipInfoMode::Enchant);
}

void AddPopupShots(Shots& shots) {
    shots.Add("GeneralPopup", [](HeadlessGame& game) {
        // An empty box serves as the screen, so the popup has something to open over and nothing
        // else is in the picture.
        game.Show(Ui::Box());
        UIExt::GeneralPopup(ClientConfig::Localized("放弃试炼", "Give Up the Trial"),
                            ClientConfig::Localized("队伍将返回营地，本次试炼的进度不会保留。",
                                                    "The party returns to camp, and this trial's progress is lost."));
    });
    shots.Add("UITipPopup", [](HeadlessGame& game) {
        game.Show(Ui::Box());
        UIExt::TipPopup("已满级");
    });
    // The closing 0.7 is a time for this shot; the other shots in this group pass none and take
    // the default.
    shots.Add(
        "SuccessAni",
        [](HeadlessGame& game) {
            game.Show(Box());
            UIExt::SuccessAni("EquipUpgraded", {}, true);
        },
        0.7f);
    shots.Add("UIFloatingWindow", [](HeadlessGame& game) {
        // Both tips take this button as their source, so it has to be shown before they are
        // raised.
        Button& source = game.Show(PrimaryButton("Confirm")).Get<Button>();
        UIExt::FloatingTip(source, "physicDamageFormular");
        UIExt::WhiteFloatingTip(source, "CipeeFunc", true, {1e4f, 0});
    });
    shots.Add("GameTips", [](HeadlessGame& game) {
        game.Show(Box());
        // The three tips are requested back to back, with no wait between them.
        for (const GameTip tip : {GameTip::TaskComplete, GameTip::BossCast, GameTip::Boss}) UIExt::ShowGameTip(tip);
    });
    shots.Add("RunePopup", [](HeadlessGame& game) {
        game.Show(Box());
        game.Open<RunePopup>(UIViewName::RunePopup).ShowRuneInfo(HeroOf("Delroy"));
    });
    shots.Add("SuccessPopup", [](HeadlessGame& game) {
        auto& popup = game.Show(Build(SuccessPopupLayout)).Get<SuccessPopup>();
        // Two different pieces are used, so the before and after sides can be told apart.
        popup.SetEquipBefore(PieceOf("WarHammer"));
        popup.SetEquipAfter(PieceOf("KnightsLongsword"));
    });
}

void AddPanelShots(Shots& shots) {
    using HeroMode = HeroDetails::HeroDetailMode;
    using PieceMode = EquipInfo::EquipInfoMode;
    shots.Add("HeroDetails", [](HeadlessGame& game) { ShowHero(game, HeroOf("Delroy"), HeroMode::Exchange); });
    shots.Add("HeroDetails-fallen", [](HeadlessGame& game) {
        HeroDetails& details = ShowHero(game, HeroOf("Sylvie", 1, HeroHealtyState::Dead), HeroMode::Revive);
        // ShowHero has already filled the details by now, so changing the flag needs the explicit
        // Refresh to take effect.
        details.NeedHeroAniFirgure = false;
        details.Refresh();
    });
    shots.Add("HeroDetails-skill", [](HeadlessGame& game) {
        // The button is reached through the details that ShowHero returns, so the click comes
        // after the hero has been set.
        Driver::Click(*ShowHero(game, HeroOf("Cinder"), HeroMode::Normal).ActiveSkillBtn);
    });
    shots.Add("HeroDetails-story",
              [](HeadlessGame& game) { ShowHero(game, HeroOf("Wren"), HeroMode::Gallery).ShowHeroStory(); });
    shots.Add("EquipInfo", [](HeadlessGame& game) {
        game.StartRun();
        // ShowPiece ends with the sword selected, the one piece given an enchantment here, so the
        // enchantment unit at index 0 is clicked on that piece.
        Driver::Click(*ShowPiece(game, PieceMode::LevelUp).EncInfo->EnchantAttrUnits[0]);
    });
    shots.Add("EquipInfo-artisan", ShowAtArtisan);
    // Carries on from the artisan page: the same setup runs first, then Redo is called for index
    // 0.
    shots.Add("EquipInfo-enchant", [](HeadlessGame& game) { ShowAtArtisan(game).EncInfo->Redo(0); });
    shots.Add("UITrialCardInfo", [](HeadlessGame& game) {
        auto& info = game.Show(Build(UITrialCardInfoLayout)).Get<UITrialCardInfo>();
        // The index is set before the element, so it is in place when the card is filled.
        info.Index = 1;
        info.SetITrialCardElem(PieceOf("WolfTooth"));
    });
    shots.Add("UITrialEffect", [](HeadlessGame& game) {
        PlayerInfo& run = game.StartRun("Chantigard");
        run.AwardCardID = "VaultGuard";
        for (const char* id : {"Titanium", "Warden", "Hex"}) run.AddBattleEffect(id);
        // Refresh is passed no data, so the run gets its award card and three effects beforehand.
        // The mem_fn wrapper lets a member function be called like the lambdas given to Filled.
        ShowFramed(game, Filled(UITrialEffectLayout, std::mem_fn(&UITrialEffect::Refresh)), "TrialRoute");
    });
}

// A null hero is a valid argument and stands for a place with nobody in it.
Element PartyPlace(const HeroInfoPtr& hero) {
    return Filled(HeroCard4PreparingBattleLayout, [&](auto& place) { place.SetHeroInfo(hero); });
}

// An empty optional gives a card without an officer. Locked also means selected, while default
// needs an officer and no lock: an officer with locked true is locked and selected but not
// default, and no officer with locked false has all three off.
Element OfficerCard(const OptionalAwardCard& officer, bool locked) {
    return Filled(UIAwardCardLayout, [&](UIAwardCard& card) {
        card.SetAwardCard(officer);
        card.SetLock(locked);
        card.SetSelected(locked);
        card.SetAsDefault(officer && !locked);
    });
}

// Puts the four equipment states side by side on the same piece, so the state is what differs
// between them, then adds one sample of several other icons.
Element IconStates() {
    const auto piece = [](int state) {
        return Filled(EquipIconLayout, [&](EquipIcon& icon) {
            icon.SetInfo(PieceOf("WarHammer"));
            // The piece goes in before its state; of the four states, Unlocked is the one that
            // also gets the default mark.
            icon.SetEquipState(state);
            icon.SetDefault(state == EquipIcon::Unlocked);
        });
    };
    const Element locked = Filled(HeroIconLayout, [](HeroIcon& icon) {
        icon.SetInfo(HeroOf("Faye"));
        icon.SetLock(true);
    });
    return Row(piece(EquipIcon::Unlocked), piece(EquipIcon::Unlockable), piece(EquipIcon::Locked),
               piece(EquipIcon::Padlocked), locked,
               Filled(HeroTransIconLayout,
                      [](auto& change) {
                          change.SetHis({HeroOf("Ward"), HeroOf("Alta")});
                      }),
               Filled(TrialCardIconLayout, [](auto& icon) { icon.SetInfo(HeroOf("Enoch")); }),
               Filled(CardGetCurrencyIconLayout, [](auto& icon) { icon.SetRes(RaiseRes::Hiralion, 12); }),
               Filled(CurrencyIconLayout, [](auto& icon) { icon.SetRaiseRes("Medal"); }))
        .Gap(16);
}

Element SmallControls() {
    const Element upgrade = Filled(LvUpModelLayout, [](LvUpModel& box) {
        // The values are chosen to differ in both directions: 10 against 40 and 5 against 9 are
        // lower, while 35 against 20 is higher.
        box.SetCurValues({40, 20, 9});
        box.SetSellValues({10, 35, 5});
        box.SetUpGrageText("MedalFunc");
    });
    const Element pages = Filled(PageUpAndDownLayout, [](PageUpAndDown& control) {
        // The total goes in before the current page, so page 1 is set against five pages and not
        // against the layout's starting value.
        control.TotalPagesNum = 5;
        control.SetCurrentPage(1);
    });
    const Element building = Filled(SceneTitleLayout, [](SceneTitle& title) {
        title.SetShow(false);
        title.SetLock(true);
        title.ShowUnlockTips(true);
    });
    const Element pager = SwipePager(Row(Paragraph("HiralionFunc").Width(400).Centered()), 400, 110);
    // The pager holds a single paragraph, so the count of three is set by hand. The paragraph's
    // width of 400 matches the width given to the pager.
    pager.Get<SliderPageUpAndDown>().SetTotalPages(3);
    const Element switches = Row(Filled(SliderButtonLayout, [](auto& knob) { knob.SwitchState(true, false); }),
                                 Filled(SelectFrameLayout, [](auto& box) { box.SetSelect(true); }), building);
    const Element statue = Filled(IdolIconInShamanLayout, [](IdolIconInShaman& icon) {
        icon.SetIdolInfo({"EN", 2});
        icon.SetSelected(true);
    });
    return Row(Panel(upgrade), Panel(Column(switches.Gap(32), pages, pager).Gap(12)), statue).Gap(32);
}

// Changes the run it is given by adding a battle effect, and needs at least two heroes in it,
// since the party list's top row reads indexes 0 and 1 directly.
Element Offers(PlayerInfo& run) {
    const AwardCard officer = AwardCard::CreatAwardCard("VaultGuard");
    const Element detail = Filled(UIAwardCardDetailLayout, [&](auto& view) { view.SetAwardCard(officer); });
    const Element sold = Filled(AwardCardShopCardLayout, [&](AwardCardShopCard& card) {
        card.SetElem(officer);
        // The card gets its element first and is then switched to its look after a purchase.
        card.BtnChangeAfterPurchased();
    });
    const Element party = Filled(HeroSelectionListLayout, [&](HeroSelectionList& list) {
        list.AllElems = run.AllHeros;
        list.TopRowElem = {run.AllHeros[0], run.AllHeros[1], nullptr, nullptr};
        // The two lists above are plain assignments, so Rebuild is what turns them into icons.
        list.Rebuild();
    });
    // Must come before the passive icon is built, because that reads back() of the run's effects,
    // which needs a list that is not empty.
    run.AddBattleEffect("Hex");
    const Element small = Row(
        Filled(UIPassiveLayout, [&](auto& icon) { icon.SetTrialBattleEffect(run.TrialBattleEffects.back()); }),
        Filled(ResConsumeModelLayout,
               [](auto& amounts) {
                   amounts.SetCurValues({3, 40, 7});
               }),
        LinkText(Literal(fmt::format("<a href=https://example.org>{}</a>", ClientConfig::Translation("OpenManual")))));
    return Column(Row(detail, sold, Panel(party).Height(520)).Gap(20), small.Gap(32)).Gap(32);
}

// A full first page of a list that goes on.
Element EnchantmentPages() {
    return Filled(GEAPageableContentLayout, [](GEAPageableContent& pages) {
        std::vector<GalleryEnchantAttrUnit*> lines;
        for (const auto& [id, row] : EquipFactory::Instance().EnchantAttrInfos()) {
            // Stops at twelve lines; a shorter table simply yields fewer.
            if (lines.size() == 12) break;
            auto& line = Build(GalleryEnchantAttrUnitLayout).Get<GalleryEnchantAttrUnit>();
            line.SetID(id);
            // Stores bare pointers, so the view has to outlive the temporary element that Build
            // returned.
            lines.push_back(&line);
        }
        pages.BuildList(lines);
        pages.SetCurrentPage(0);
    });
}

Element HeroCardPages() {
    return Filled(GHCPageableContentLayout, [](GHCPageableContent& pages) {
        std::vector<GalleryHeroCard*> cards;
        for (const char* id : {"Pippa", "Chen", "Oakhart", "Nyssa", "Isolde", "Kiko", "Faye", "Ward", "Alta", "Enoch",
                               "Melissa", "Kaede", "Wren", "Asimov", "Gladious"}) {
            auto& card = Build(GalleryHeroCardLayout).Get<GalleryHeroCard>();
            // The level comes from the number of cards already stored, so it runs 0, 1, 2, 3, 4
            // and starts over: Pippa gets 0, Nyssa 3 and Kiko 0 again. Fifteen names give three
            // cards at each level, including ones with no runes.
            card.SetInfo(HeroOf(id, static_cast<int>(cards.size() % 5)));
            cards.push_back(&card);
        }
        pages.BuildList(cards);
        // The page is chosen after BuildList, once there are cards to divide into pages.
        pages.SetCurrentPage(0);
    });
}

void AddCollectionShots(Shots& shots) {
    shots.Add("GEAPageableContent",
              [](HeadlessGame& game) { game.Show(Screen(Panel(EnchantmentPages()).At(Anchor::Center))); });
    shots.Add("GHCPageableContent",
              [](HeadlessGame& game) { game.Show(Screen(Panel(HeroCardPages()).At(Anchor::Center))); });
    shots.Add("GeneralFrame", [](HeadlessGame& game) {
        game.VeteranProfile();
        GeneralFrame& frame = ShowFramed(game, Box(), "Armory");
        // The scene info is set before its button is clicked, so the click has an entry to show.
        frame.SetSceneInfo("Armory");
        Driver::Click(*frame.SceneInfoBtn);
    });
    shots.Add("Widgets-offers", [](HeadlessGame& game) { game.Show(Offers(game.StartRun())); });
    shots.Add("Widgets-cards", [](HeadlessGame& game) {
        game.StartRun();
        const AwardCard officer = AwardCard::CreatAwardCard("MinerApprentice");
        const Element onSale = Filled(HeroOrEquipShopCardLayout, [](HeroOrEquipShopCard& card) {
            card.SetElem(PieceOf("DuellistsRapier"));
            // Set after SetElem, so the cost reads 12 whatever the element brought with it.
            card.Cost->SetNumber(12);
        });
        // Covers a healthy hero, a dead one at level 0 and so without runes, an empty place, a
        // piece on sale, a locked officer and a card with no officer.
        const Element party =
            Row(PartyPlace(HeroOf("Oakhart")), PartyPlace(HeroOf("Melissa", 0, HeroHealtyState::Dead)),
                PartyPlace(nullptr), onSale, OfficerCard(officer, true), OfficerCard(std::nullopt, false));
        ShowFramed(game, Column(party.Gap(24).AlignY(Alignment::Start), IconStates()).Gap(32), "Preparation");
    });
    shots.Add("Widgets-controls", [](HeadlessGame& game) {
        game.VeteranProfile();
        const Element officer =
            Filled(AwardCardInfoLayout, [](auto& info) { info.SetAwardCard(AwardCard::CreatAwardCard("VaultGuard")); });
        const Element skill = Filled(SkillInfoWithSwitchLayout, [](SkillInfoWithSwitch& pane) {
            pane.SetHeroInfo(HeroOf("Kaede"));
            // The label is clicked after the hero is set, so there are skills to switch between.
            pane.ClickSkillLabel(1);
        });
        GeneralFrame& frame =
            ShowFramed(game, Column(Row(Panel(officer), skill).Gap(32), SmallControls()).Gap(32), "Manager");
        frame.Mode = GeneralFrame::CurrencyMode::Raise;
        // ShowFramed refreshed the currency under the earlier mode, so it has to be done again for
        // Raise.
        frame.RefreshCurrency();
        frame.SetSceneInfo("Officer");
        frame.LightAniObj->SetActive(true);
    });
}

} // namespace

// Adding a shot builds no widget yet, as each setup needs a game to be passed in.
void AddWidgetShots(Shots& shots) {
    AddPopupShots(shots);
    AddPanelShots(shots);
    AddCollectionShots(shots);
}

} // namespace Quorin
