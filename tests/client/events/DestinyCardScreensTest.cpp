/*
 * Drives the destiny cards of a run and the screens they lead to: results, services, the casino,
 * the tavern and the notice of a new hero. Most tests deal or visit a card with a prepared run,
 * click through the screens and compare what they show with the run's data. The casino tests work
 * out the expected throw and distance themselves. Screens change over time, so Settle stands
 * between a click and the checks on the next screen wherever a transition is involved.
 */
#include "EventScreenTest.h"
#include "client/screens/heroes/UIHeroInfo.h"
#include "client/screens/run/UIPlateNumber.h"
#include "client/screens/run/events/CasinoControls.h"
#include "client/screens/run/events/UICasino.h"
#include "client/screens/run/events/UIDestinyCardDetail.h"
#include "client/screens/run/events/UIDestinyCardResult.h"
#include "client/screens/run/events/UINewHeroTip.h"
#include "client/screens/run/events/UITavern.h"
#include "client/shell/app/GameDriver.h"
#include "client/widgets/cards/UIHeroOrEquipCard.h"
#include "client/widgets/frame/Currencies.h"
#include "data/ConfigManager.h"
#include "engine/system/System.h"
#include "progression/run/DestinyCards.h"

namespace Quorin {
namespace {

using enum CardEventEnums;
using testing::ElementsAre;

// Keeps the steps that nearly every card shares: a new run, the arrival at the next card and the
// way into a battle.
class DestinyCards : public EventScreenTest {
protected:
    static UIDestinyCardDetail& Detail() { return View<UIDestinyCardDetail>(UIViewName::UIDestinyCardDetail); }

    /// A fresh run in which the event can be chosen.
    void StartRunFor(CardEventEnums event) {
        // Open screens are closed first, since they belong to the run being replaced. The faction
        // follows the event: RestPortal needs Chantigard, RestPriest needs GuardiansOfNature, and
        // all others, such as Tavern, are met with Auland.
        Views().CloseAllUI();
        game.StartRun(event == RestPortal ? "Chantigard" : event == RestPriest ? "GuardiansOfNature" : "Auland");
    }

    // Holds only after the first card of a fresh run: one floor is finished and the screen counts
    // the one ahead, so it reads 2 out of the total.
    void ExpectNextCard() {
        EXPECT_EQ(MyRun().Map().CurFinishedFloor(), 1);
        ASSERT_TRUE(game.IsOpen(UIViewName::UIDestinyCardDetail));
        EXPECT_EQ(Detail().CurDestinyCard, MyRun().CurrentCard());
        EXPECT_EQ(Detail().CurFloorText->GetText(), "2/" + std::to_string(MyRun().Map().TotalFloor()));
    }

    void EnterBattle() {
        ClickOn("EnterBattle");
        Settle();
        EXPECT_TRUE(game.IsOpen(UIViewName::UIPrepareForBattle));
        EXPECT_FALSE(game.IsOpen(UIViewName::UIDestinyCardDetail) || game.IsOpen(UIViewName::UIDestinyCardResult));
    }
};

// Walks the whole configuration table, so a newly added card or event is tested without a change
// here, provided that it opens the result screen. One that opens a screen of its own needs an
// entry in the first map.
TEST_F(DestinyCards, EveryEventOfEveryCardLeadsOn) {
    const std::map<CardEventEnums, const char*> services{
        {RestPortal, UIViewName::UIHeroInfo}, {RestPriest, UIViewName::UIHeroInfo}, {Portal, UIViewName::UIHeroInfo},
        {Priest, UIViewName::UIHeroInfo},     {Tavern, UIViewName::UITavern},       {Casino, UIViewName::UICasino},
        {ElfArtisan, UIViewName::UIEquipOps}};
    using enum UIHeroInfo::HeroInfoMode;
    // Both portals open the hero screen to exchange a hero and both priests open it to revive one,
    // so the screen's name alone would not tell them apart.
    const std::map<CardEventEnums, UIHeroInfo::HeroInfoMode> heroModes{
        {RestPortal, Exchange}, {Portal, Exchange}, {RestPriest, Revive}, {Priest, Revive}};
    for (const auto& [cardID, row] : ConfigManager::Instance().DestinyCardInfoDic) {
        for (const int eventID : row.Events()) {
            const auto event = static_cast<CardEventEnums>(eventID);
            // Escape starts as soon as its cell is opened and has a test of its own below.
            if (event == Escape) continue;
            SCOPED_TRACE(cardID + " " + std::to_string(eventID));
            // A new run for each pair of card and event, because the floor count expected
            // afterwards starts from zero.
            StartRunFor(event);
            // One hero is killed beforehand, so that events which need somebody fallen can be
            // chosen.
            VisitCard(game, cardID, event, [](PlayerInfo& run) { Kill(run, 1); });
            // Leave has no result screen: the next card is there at once.
            if (event != Leave) {
                ASSERT_TRUE(
                    game.IsOpen(services.contains(event) ? services.at(event) : UIViewName::UIDestinyCardResult));
                if (heroModes.contains(event)) {
                    EXPECT_EQ(View<UIHeroInfo>(UIViewName::UIHeroInfo).GetMode(), heroModes.at(event));
                }
                // A result may itself bring on a battle. The way then leads to the preparation,
                // and the floor is not yet finished.
                if (MyRun().CurrentCard()->Result->BattleType) {
                    EnterBattle();
                } else {
                    ClickOn("Next");
                    Settle();
                    ExpectNextCard();
                }
            } else {
                ExpectNextCard();
            }
            EXPECT_TRUE(CopiesAgree());
        }
    }
}

TEST_F(DestinyCards, BattleCardsOfferOnlyTheirBattle) {
    for (const char* cardID : {"Normal", "Elite", "TrappedCaravan"}) {
        SCOPED_TRACE(cardID);
        StartRunFor(None);
        DealCard(game, cardID);
        OpenCurrentCard(game);
        // With no events to choose from, the battle button is the only way on.
        EXPECT_EQ(Detail().EventSelectionTrans->ChildCount(), 0);
        EnterBattle();
        EXPECT_TRUE(MyRun().CurrentCard()->Selected && CopiesAgree());
    }
}

TEST_F(DestinyCards, OpeningTheCellStartsTheEscape) {
    VisitCard(game, "Escape", Escape);
    EXPECT_TRUE(GameDriver::Instance().Running);
    EXPECT_FALSE(game.IsOpen(UIViewName::UIDestinyCardDetail));
}

// A result needs no loading and replaces the card directly, while a service opens behind the
// Transit screen.
TEST_F(DestinyCards, ARandomResultShowsAtOnceAndAServiceBehindTheCover) {
    const std::tuple<const char*, CardEventEnums, const char*, bool> cases[] = {
        {"Treasure", Treasure, UIViewName::UIDestinyCardResult, false},
        {"Tavern", Tavern, UIViewName::UITavern, true},
    };
    for (const auto& [cardID, event, next, covered] : cases) {
        SCOPED_TRACE(cardID);
        StartRunFor(event);
        DealCard(game, cardID);
        OpenCurrentCard(game);
        for (const auto* unit : Detail().EventSelectionTrans->GetAllInChildren<DestinyCardEventUnit>())
            if (unit->EventID == static_cast<int>(event)) Driver::Click(*unit);
        // Four frames are enough for the result to be open but too few for the transition to
        // finish, which is what tells the two cases apart. After Settle both must have arrived.
        Driver::Step(4);
        EXPECT_EQ(game.IsOpen(UIViewName::Transit), covered);
        EXPECT_EQ(game.IsOpen(next), !covered);
        Settle();
        EXPECT_TRUE(game.IsOpen(next) && !game.IsOpen(UIViewName::UIDestinyCardDetail));
    }
}

TEST_F(DestinyCards, UnavailableEventsExplainThemselvesExceptAtABonfire) {
    // Nobody is killed this time, so the ceremony cannot be held: the choice is not taken, the
    // confirm button stays hidden and the reason is shown.
    VisitCard(game, "Altar", Ceremony);
    EXPECT_FALSE(MyRun().CurrentCard()->Selected);
    EXPECT_FALSE(Detail().GeneralFrame->ConfirmBtn->GetNode().IsActive());
    EXPECT_NO_THROW(Driver::Showing("Nobody has fallen. Long may it last."));

    // The language changes while the card is open, so the texts already on screen must be replaced
    // without reopening it.
    System::Instance().SetCurrentLanguage(std::string(ClientConfig::Chinese));
    Driver::Step(2);
    EXPECT_EQ(Detail().DestinyCardInfo->Title->GetText(), "祭坛");
    EXPECT_NO_THROW(Driver::Showing("没有人阵亡。但愿一直如此。"));

    DealCard(game, "BoneFire");
    OpenCurrentCard(game);
    std::vector<CardEventEnums> shown;
    for (const auto* unit : Detail().EventSelectionTrans->GetAllInChildren<DestinyCardEventUnit>())
        shown.push_back(static_cast<CardEventEnums>(unit->EventID));
    // At a bonfire the events that cannot be chosen are left out instead of being explained, so
    // just these three remain, in this order.
    EXPECT_THAT(shown, ElementsAre(RestSearch, RestBattle, Leave));
}

TEST_F(DestinyCards, AResultWaitsWhileThePlayerVisitsTheHall) {
    const PlayerInfo& run = VisitCard(game, "Treasure", Treasure);
    // Leaves for the hall with the result still unconfirmed, then takes the run up again.
    Click(*View<UIDestinyCardResult>(UIViewName::UIDestinyCardResult).GeneralFrame->ReturnBtn);
    ClickOn("Continue");
    Settle();

    const auto gains = View<UIDestinyCardResult>(UIViewName::UIDestinyCardResult)
                           .CurrencyTrans->GetAllInChildren<CardGetCurrencyIcon>();
    ASSERT_EQ(gains.size(), 4u);
    // The last icon shows the gain and not the purse: with 50 coins in the purse it has to read
    // 20.
    EXPECT_EQ(gains.back()->ResNum->GetText(), std::to_string(run.AbyssCoin - 30));
    // The floor counts as finished only once the player moves on from the result.
    EXPECT_EQ(run.Map().CurFinishedFloor(), 0);
}

TEST_F(DestinyCards, TheLastCardOfARunLeadsToItsSummaryInEveryMode) {
    for (const GameMode mode : {GameMode::Faction, GameMode::LastBattle, GameMode::Fixed}) {
        SCOPED_TRACE(static_cast<int>(mode));
        StartRunFor(Treasure);
        game.StartRoute();
        game.Arrange([mode](Player& p) {
            p.Run().GameMode = mode;
            // All routes are set to their full length and the current one is then taken back by
            // one. With a length of 10 it stands at 9, so the next card is the last of the run.
            for (const auto& route : p.Run().Map().TrialRoutes) route->CurFloor = route->RouteLength;
            --p.Run().Map().CurRoute()->CurFloor;
        });
        VisitCard(game, "Treasure", Treasure);
        ClickOn("Summary");
        Settle();
        EXPECT_TRUE(game.IsOpen(UIViewName::UISummery));
        EXPECT_FALSE(game.IsOpen(UIViewName::UIFinale) || game.IsOpen(UIViewName::BattleFixedScene));
    }
}

class CasinoScreen : public EventScreenTest {
protected:
    // Seats the player with exactly the given coins, which decide what stakes can be paid.
    UICasino& Sit(int coins) {
        VisitCard(game, "Casino", Casino, [coins](PlayerInfo& run) { run.AbyssCoin = coins; });
        return View<UICasino>(UIViewName::UICasino);
    }

    static std::vector<int> Plates(const UICasino& casino) {
        std::vector<int> numbers;
        for (const Image* plate : casino.UICasinoNumbers->Numbers)
            numbers.push_back(plate->GetNode().Get<UIPlateNumber>()->GetNumber());
        return numbers;
    }
};

TEST_F(CasinoScreen, ThreeThrowsEachRollToTheirNumberBeforeThePurseChanges) {
    UICasino& casino = Sit(30);
    // The middle plate is the current number, and its neighbours wrap round: 6 comes before 1.
    EXPECT_THAT(Plates(casino), ElementsAre(6, 1, 2));
    // The stake is chosen once and stays for all three throws, unlike the call, which is cleared
    // after each and must be clicked again.
    Click(*casino.BetTexts[1]);
    for (const char* left : {"2/3", "1/3", "0/3"}) {
        const int before = MyRun().AbyssCoin;
        // The expected number is drawn from a generator of the test's own with the casino's seed.
        // It is read before the bet in every round, so the prediction belongs to the coming throw.
        const int thrown = SRandom(casino.GetDCCasino()->SrandSeed).Next(1, 7);
        Click(*casino.Even);
        Click(*casino.BetBtn);
        EXPECT_EQ(casino.TimesLeft->GetText(), left);
        ClickOn("Next");
        // By now the strip has come to rest on the number while the purse still shows the old sum.
        // Half a second later the coins change: from 30, an even throw gives 35 and an odd one 25.
        Driver::Wait(3.6f);
        EXPECT_EQ(Plates(casino)[1], thrown);
        EXPECT_EQ(casino.GeneralFrame->AbyssCoin->GetText(), std::to_string(before));
        Driver::Wait(0.5f);
        EXPECT_EQ(casino.GeneralFrame->AbyssCoin->GetText(), std::to_string(before + (thrown % 2 == 0 ? 5 : -5)));
        EXPECT_FALSE(casino.EvenSelected->IsActive());
    }
    // With no throws left, a call is refused just as a bet is.
    for (const Behaviour* control : std::initializer_list<const Behaviour*>{casino.Odd, casino.BetBtn}) {
        Click(*control);
        EXPECT_TRUE(Tipped("NotEnoughBetTimes"));
    }
}

TEST_F(CasinoScreen, ABetNeedsACallAndTheWholeStake) {
    UICasino& casino = Sit(5);
    // Pulls the slider far past its end, where the stake stops at 10, although the purse holds
    // only 5.
    Driver::Drag(*casino.UIVernierMove, {0, 1000});
    EXPECT_EQ(casino.GetBetCost(), 10);
    // The missing call is reported before the missing coins, so the purse comes up only after Odd
    // is chosen.
    Click(*casino.BetBtn);
    EXPECT_TRUE(Tipped("BetFirst"));
    Click(*casino.Odd);
    Click(*casino.BetBtn);
    EXPECT_TRUE(Tipped("LackOfAbyssCoin"));

    Driver::Drag(*casino.UIVernierMove, Driver::Spot(*casino.BetTexts[1]).Point + Vector2{0, 40});
    Click(*casino.BetBtn);
    // Only the last bet counted: the two refusals took no throw from the three.
    EXPECT_EQ(casino.GetDCCasino()->TimesLeft, 2);
}

// Six rounds of six plates make 36, and the way down adds From - To + 6. From 6 to 1 that is 36 +
// 11 = 47, from 1 to 6 it is 36 + 1 = 37. A throw equal to the current number still adds a full
// round, which gives 42.
TEST_F(CasinoScreen, TheStripTravelsSixRoundsPlusTheWayDownToTheThrow) {
    UICasinoNumbers& strip = *Sit(30).UICasinoNumbers;
    const float plate = strip.Numbers.back()->GetNode().Size().y;
    const struct { int From, To, Plates; } cases[] = {{1, 1, 42}, {6, 1, 47}, {1, 6, 37}, {3, 4, 41}};
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.From << " to " << each.To);
        strip.CurrentNumber = each.From;
        strip.StartMove(each.To);
        EXPECT_FLOAT_EQ(strip.MoveDistance(), plate * static_cast<float>(each.Plates));
    }
}

using Recruits = EventScreenTest;

// The purse holds the price of one hero exactly, so the first hire empties it.
TEST_F(Recruits, EachHireAtTheTavernRaisesThePrice) {
    const PlayerInfo& run = VisitCard(game, "Tavern", Tavern, [](PlayerInfo& pi) { pi.AbyssCoin = pi.TavernCost(); });
    const int price = run.TavernCost();
    const auto cards = View<UITavern>(UIViewName::UITavern).TavernCards;
    ASSERT_EQ(cards.size(), 3u);
    Click(*cards[0]->PurchaseBtn);
    // Clicked while the first hire is still being celebrated. The click must be swallowed; if it
    // got through, it would bring up a tip about the missing coins.
    Click(*cards[1]->PurchaseBtn);
    EXPECT_FALSE(game.IsOpen(UIViewName::UITipPopup)) << "the fanfare lets clicks through";
    Settle();
    EXPECT_TRUE(run.GetHeroInfoByID(cards[0]->HID) && cards[0]->PurchasedObj->IsActive());
    EXPECT_FALSE(cards[0]->PurchaseBtn->GetNode().IsActive());
    // One hire doubles the price on both cards that are left.
    for (const auto* left : {cards[1], cards[2]}) EXPECT_EQ(left->CostText->GetText(), std::to_string(2 * price));
    Click(*cards[1]->PurchaseBtn);
    EXPECT_TRUE(Tipped("LackOfAbyssCoin"));
}

TEST_F(Recruits, TheNoticeShowsTheVeryHeroOnceUnderTheRightBanner) {
    PlayerInfo& run = DealCard(game, "Normal", [](PlayerInfo& pi) {
        // One ID is contained in the other, so a loose match on the name could show the wrong
        // hero.
        for (const char* id : {"Kayle", "IronKayle"}) pi.AddHeroInfo(std::make_shared<HeroInfo>(id, 1));
    });
    // The last entry picks the banner as a pointer to member. The Escape marker has its own
    // banner, while the AncientCouncil marker has two, told apart by whether FactionEffecEnchant
    // is set.
    const std::tuple<const char*, bool, Node * UINewHeroTip::*> cases[] = {
        {"Escape_IronKayle", true, &UINewHeroTip::Escape},
        {"AncientCouncil_IronKayle", true, &UINewHeroTip::EnchantAuland},
        {"AncientCouncil_IronKayle", false, &UINewHeroTip::NormalAuland},
    };
    for (const auto& [marker, strengthened, banner] : cases) {
        // Set again for each case before the card is opened, as it is the opening that brings up
        // the notice.
        run.NewHero = marker;
        run.FactionEffecEnchant = strengthened;
        OpenCurrentCard(game);
        const auto& notice = View<UINewHeroTip>(UIViewName::UINewHeroTip);
        EXPECT_EQ(notice.Card->GetElem(), run.RequiredHero("IronKayle"));
        // Exactly the expected banner may be on; the other two must be off.
        for (const Node* each : {notice.Escape, notice.EnchantAuland, notice.NormalAuland})
            EXPECT_EQ(each->IsActive(), each == notice.*banner) << marker;
        ClickOn("Confirm");
        // Confirming uncovers the card underneath, and the notice does not come back.
        EXPECT_TRUE(game.IsOpen(UIViewName::UIDestinyCardDetail) && !game.IsOpen(UIViewName::UINewHeroTip));
    }
}

} // namespace
} // namespace Quorin
