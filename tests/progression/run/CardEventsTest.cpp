/*
 * Plays the events on destiny cards and checks what they pay, whom they bring and when they are
 * refused. A test musters a run, stands it on chosen cards and sends choices and requests; it then
 * reads the run and the result kept on the current card. Where an outcome would be drawn by
 * chance, the event's row in the configuration is replaced so that the outcome is known. Several
 * tests reload in mid-event to check that an offer, a seed or an open card is stored with the run.
 */
#include "framework/FC.h"
#include "support/progression/RunTest.h"

namespace Quorin {
namespace {

using testing::ElementsAre;
using testing::SizeIs;
using Choice = CardEventEnums;
using Outcome = CardRandomEventResult;

// Draw rigs the configuration, RecruitAllBut narrows down the heroes that can still be offered,
// and Result and Offers read the outcome.
class CardEventsTest : public RunTest {
public:
    /// Stands on a card whose event has this one outcome, and chooses it.
    Reply<> Draw(Outcome outcome, int coins = 0) {
        // Row 19 is the one behind Choice::Treasure. With result2 left at 0 there is no second
        // outcome to draw, so the given one is certain.
        Data.Config.DestinyCardEventInfoDic.Set(19,
                                                {.id = 19, .type = 1, .result1 = static_cast<int>(outcome), .p1 = 1});
        StandOn({"Treasure"}, coins);
        return Choose(Choice::Treasure);
    }
    // Dereferences the result of the current card, so an event must have been chosen on that card
    // before.
    const DestinyCardResult& Result() const { return *Current<DestinyCard>().Result; }
    bool Offers(Choice event) const { return Rules().EventAvalible(Me(), static_cast<int>(event)); }

    /// Brings every hero but these into the run.
    void RecruitAllBut(const std::vector<std::string>& left) {
        // Whoever is already in the run is no longer a candidate, so the names left out are the
        // ones later events can offer. An empty list leaves nobody to hire.
        Arrange([&](Player& p) {
            for (const std::string& id : Rules().Recruits(p)) {
                if (!FC::Contains(left, id)) p.Run().AddHeroInfo(std::make_shared<HeroInfo>(id));
            }
        });
    }
};

// In Resources, key 2 is the Hiralion the run gains. Coins is the gain that the result records,
// before any price: BuyTreasure starts with 20, pays 20 and gains 13, so the run ends with 13.
TEST_F(CardEventsTest, OutcomesPayAndRecordWhatTheyGave) {
    struct Case {
        Outcome Drawn;
        const char* Officer;
        int Coins;
        OrderedMap<int, int> Resources;
        int Price = 0;
    };
    // The last two rows draw the same outcome under different officers: the Scion gets exactly
    // double the Bishop's 9, 10 and 12.
    const Case cases[]{
        {Outcome::RestSearch, "Bishop", 4, {}},
        {Outcome::GetAbyssCoin, "Alchemist", 20, {}},
        {Outcome::GetHiralion, "MiningMaster", 0, {{2, 2}}},
        {Outcome::GetCipee, "Bishop", 0, {{1, 2}}},
        {Outcome::BuyTreasure, "Scion", 13, {{1, 15}, {2, 16}}, 20},
        {Outcome::Treasure, "Bishop", 9, {{0, 10}, {2, 12}}},
        {Outcome::Treasure, "Scion", 18, {{0, 20}, {2, 24}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Drawn));
        // Musters anew for each case, because the run's Hiralion is compared with the gain of this
        // case alone.
        Muster("Chantigard", c.Officer);
        ASSERT_TRUE(Draw(c.Drawn, 20));
        EXPECT_EQ(Result().AbyssCoin, c.Coins);
        EXPECT_EQ(Result().RaiseRes, c.Resources);
        EXPECT_EQ(MyRun().AbyssCoin, 20 + c.Coins - c.Price);
        EXPECT_EQ(MyRun().Hiralion, c.Resources.GetOr(2, 0));
        // Paying out an outcome does not finish the card: the run stays on floor 0.
        EXPECT_EQ(Floor(), 0);
    }
}

TEST_F(CardEventsTest, OutcomesThatBringHeroes) {
    Muster("Chantigard", "Scion");
    // With nobody dead, the outcome is still accepted and simply names no hero.
    ASSERT_TRUE(Draw(Outcome::Revive));
    EXPECT_FALSE(Result().HeroID);

    Arrange([](Player& p) { p.Run().HeroDead("Ward"); });
    ASSERT_TRUE(Draw(Outcome::Revive));
    EXPECT_EQ(Result().HeroID, "Ward");
    // The result keeps the hero as he was before the revival, so it says Dead although the run has
    // no dead heroes any more.
    EXPECT_EQ(Result().HeroTrans->HealthyState, HeroHealtyState::Dead);
    EXPECT_THAT(MyRun().AllDeadHeros(), ElementsAre());

    // Three heroes are left, but hiring offers just Wren and Marrow. Both come for one price of 4,
    // which takes the 5 coins down to 1.
    RecruitAllBut({"Wren", "Marrow", "Yuly"});
    ASSERT_TRUE(Draw(Outcome::HireHero, 5));
    EXPECT_THAT(Result().HeroList, testing::UnorderedElementsAre("Wren", "Marrow"));
    EXPECT_EQ(MyRun().AbyssCoin, 1);

    // Yuly comes through the Join outcome once the Auland faction has gone up a level. The second
    // Join finds nobody left and succeeds with an empty list.
    Arrange([](Player& p) { p.FactionLevelUp("Auland"); });
    ASSERT_TRUE(Draw(Outcome::Join));
    EXPECT_THAT(Result().HeroList, ElementsAre("Yuly"));
    EXPECT_EQ(MyRun().GetHeroInfoByID("Yuly")->Lv, 1);
    ASSERT_TRUE(Draw(Outcome::Join));
    EXPECT_THAT(Result().HeroList, ElementsAre());
}

// The run's random generator is part of its stored state, so a needless draw would shift later
// results. One possible outcome must leave the generator's bytes as they were; a second one must
// change them.
TEST_F(CardEventsTest, OnlyAChoiceOfOutcomesDrawsFromTheRun) {
    Muster();
    for (const auto& [second, draws] : {std::pair(0, false), {5, true}}) {
        Data.Config.DestinyCardEventInfoDic.Set(
            19, {.id = 19, .type = 1, .result1 = 7, .p1 = 1, .result2 = second, .p2 = 1});
        StandOn({"Treasure"});
        const Bytes before = BytesOf(MyRun().Random());
        ASSERT_TRUE(Choose(Choice::Treasure));
        EXPECT_EQ(BytesOf(MyRun().Random()) != before, draws) << second;
    }
    EXPECT_EQ(Result().SelectEvent, static_cast<int>(Choice::Treasure));
}

// With one candidate instead of two the price stays 4, so 5 coins again leave 1, and Wren is added
// once, at the end of the list.
TEST_F(CardEventsTest, TheScionHiresTheOnlyCandidateAndPaysOnce) {
    Muster("Chantigard", "Scion");
    RecruitAllBut({"Wren"});
    ASSERT_TRUE(Draw(Outcome::HireHero, 5));
    EXPECT_THAT(Result().HeroList, ElementsAre("Wren"));
    EXPECT_EQ(MyRun().AbyssCoin, 1);
    EXPECT_EQ(HeroIDs().back(), "Wren");
}

TEST_F(CardEventsTest, ARefusedPurchaseLeavesNoTraceOnTheServer) {
    Muster();
    // Both outcomes have the same weight, so the refusal with 3 coins must hold whichever is
    // drawn. The choice draws from the run's generator first, and even so no change may remain.
    Data.Config.DestinyCardEventInfoDic.Set(19, {.id = 19, .type = 1, .result1 = 9, .p1 = 1, .result2 = 10, .p2 = 1});
    StandOn({"Treasure"}, 3);
    EXPECT_FALSE(Choose(Choice::Treasure));
    EXPECT_TRUE(IsSaved());

    // Here money is no obstacle. The one hero left is Yuly, whom the HireHero outcome does not
    // offer, so there is nobody to hire.
    RecruitAllBut({"Yuly"});
    EXPECT_FALSE(Draw(Outcome::HireHero, 50));
    EXPECT_TRUE(IsSaved());
}

TEST_F(CardEventsTest, EventsMustBeOnTheCardAndAvailable) {
    Muster("Chantigard");
    StandOn({"Normal"});
    EXPECT_FALSE(Choose(Choice::Leave));

    StandOn({"BoneFire"}, 19);
    auto& events = Data.Config.DestinyCardEventInfoDic;
    // Two different refusals: the first event is not on the BoneFire card, while the second is on
    // it but not available at the moment. The error texts below tell them apart.
    EXPECT_FALSE(Choose(Choice::Casino));
    EXPECT_FALSE(Choose(Choice::RestPriest));
    EXPECT_THAT(TakeErrors(), ElementsAre("card BoneFire not contains event " + events.At(17).titlecn,
                                          "event " + events.At(3).titlecn + " is not avalible now"));

    // Asks the rules about the ids 0 to 21 directly, without regard to which events the current
    // card carries, and returns the ones refused.
    const auto unavailable = [&] {
        std::vector<int> ids;
        for (int id = 0; id <= 21; ++id) {
            if (!Offers(static_cast<Choice>(id))) ids.push_back(id);
        }
        return ids;
    };
    EXPECT_THAT(unavailable(), ElementsAre(0, 3, 6, 11, 18, 21));

    // Another faction, 20 coins instead of 19 and a dead hero open events 3, 6, 11 and 18, and
    // close event 2.
    Muster("GuardiansOfNature");
    StandOn({"Escape"}, 20);
    Arrange([](Player& p) { p.Run().HeroDead("Lania"); });
    EXPECT_THAT(unavailable(), ElementsAre(0, 2, 21));
    // With nobody left to recruit, events 7, 10, 12 and 18 close as well.
    RecruitAllBut({});
    EXPECT_THAT(unavailable(), ElementsAre(0, 2, 7, 10, 12, 18, 21));
}

TEST_F(CardEventsTest, TheTavernKeepsItsOfferAndRaisesItsPrice) {
    Muster();
    StandOn({"Tavern"}, 5);
    Choose(Choice::Tavern);
    // Copied and not referenced, because the reload and the second choice could change the card it
    // came from. The same three heroes must be offered again, in the same order.
    const auto offer = Current<DCTavern>().HerosForPurchase;
    ASSERT_THAT(offer, SizeIs(3));
    Reload();
    Choose(Choice::Tavern);
    EXPECT_EQ(Current<DCTavern>().HerosForPurchase, offer);

    // The first two purchases cost 3 together and leave 2 of the 5 coins. The price has risen by
    // then, so 2 coins no longer buy the third hero.
    EXPECT_TRUE(Ask(TrialRequests::ReqPurchaseHero, offer[0]));
    EXPECT_TRUE(Ask(TrialRequests::ReqPurchaseHero, offer[1]));
    EXPECT_FALSE(Ask(TrialRequests::ReqPurchaseHero, offer[2]));
    EXPECT_EQ(MyRun().AbyssCoin, 2);
    // The four mustered heroes come first, so the hired ones stand from index 4 on in the order of
    // purchase.
    EXPECT_THAT(FC::SubArray(HeroIDs(), 4, 2), ElementsAre(offer[0], offer[1]));
}

TEST_F(CardEventsTest, OfficersAtTheTavern) {
    for (const auto& [officer, price, level] : {std::tuple("Brewer", 2, 0), {"Brawler", 6, 4}}) {
        Muster("Chantigard", officer);
        StandOn({"Tavern"}, 10);
        // Sets the number that drives the price. At the same value of 3 the Brewer pays 2 and gets
        // the hero at level 0, while the Brawler pays 6 and gets him at level 4.
        Arrange([](Player& p) { p.Run().TavernTime = 3; });
        Ask(TrialRequests::ReqPurchaseHero, "Yuly");
        EXPECT_EQ(MyRun().AbyssCoin, 10 - price);
        EXPECT_EQ(MyRun().GetHeroInfoByID("Yuly")->Lv, level);
    }

    Muster("Chantigard", "TeamLeader");
    // Five candidates remain for three places. Under this officer Wren and Marrow must take the
    // first two, and one of the other three fills the last.
    RecruitAllBut({"Yuly", "Ancel", "Chen", "Wren", "Marrow"});
    StandOn({"Tavern"});
    Choose(Choice::Tavern);
    EXPECT_THAT(Current<DCTavern>().HerosForPurchase,
                ElementsAre("Wren", "Marrow", testing::AnyOf("Yuly", "Ancel", "Chen")));
}

TEST_F(CardEventsTest, TheCasinoThrowsThreeTimesFromTheCardsSeed) {
    Muster("Auland", "Scion");
    StandOn({"Casino"}, 10);
    // Works out the throws in advance from the seed on the card. The first throw uses that seed,
    // and the generator's next number becomes the seed of the second throw, so these lines must
    // stay in this order.
    SRandom first(Current<DCCasino>().SrandSeed);
    const int die = first.Next(1, 7);
    const int next = SRandom(first.Next()).Next(1, 7);

    // A stake above the 10 coins at hand is refused and uses up no throw, since three more bets
    // are accepted below.
    EXPECT_FALSE(Ask(TrialRequests::TryBetInCasino, true, 11));
    // The first argument is true for a bet on even. This bet is made to match the die and wins: 10
    // coins become 40.
    EXPECT_EQ(Ask(TrialRequests::TryBetInCasino, die % 2 == 0, 10).Value, die);
    EXPECT_EQ(MyRun().AbyssCoin, 40);
    Reload();
    // This one is made to miss and loses its stake of 15, leaving 25. It follows a reload, so the
    // new seed must have been stored with the card.
    EXPECT_EQ(Ask(TrialRequests::TryBetInCasino, next % 2 != 0, 15).Value, next);
    EXPECT_EQ(MyRun().AbyssCoin, 25);
    EXPECT_TRUE(Ask(TrialRequests::TryBetInCasino, true, 1));
    EXPECT_FALSE(Ask(TrialRequests::TryBetInCasino, true, 1));
}

TEST_F(CardEventsTest, TheArtisanStaysOpenAndTrainingLastsOneBattle) {
    Muster();
    StandOn({"ElfArtisan", "Train", "Normal"});
    Choose(Choice::ElfArtisan);
    // Choosing the artisan leaves the card open across a reload with its 3 enchantments;
    // FinishCard is what moves the run on to the Train card.
    Reload();
    EXPECT_EQ(Current<DCElfArtisan>().EnchantTimes, 3);
    Ask(TrialRequests::FinishCard);

    Choose(Choice::Leave);
    // Leaving the Train card is enough to earn the buff. It is a limited one, and the following
    // fight uses it up.
    EXPECT_THAT(MyRun().ExtraBattleBuff_Limited.Keys(), ElementsAre("GenExtraCardAfterTrain"));
    Fight();
    EXPECT_TRUE(MyRun().ExtraBattleBuff_Limited.Empty());
}

TEST_F(CardEventsTest, AnEscapeRisksNobodyAndFreesThePrisoner) {
    Muster();
    StandOn({"Escape", "Escape"});
    Choose(Choice::Escape);
    // Everyone falls in this battle, yet the four heroes must still be alive in the run
    // afterwards.
    Fight(WinInfo::AllDead, {0, 0, 0, 0});
    EXPECT_THAT(MyRun().AllAliveHeros(), SizeIs(4));

    // The name has to be read before the fight, while the escape card is still the current one.
    const std::string prisoner = Current<DCEscape>().EscapeHeroInfo(Me(), Rules())->ID;
    Choose(Choice::Escape);
    Fight();
    EXPECT_EQ(HeroIDs().back(), prisoner);
    EXPECT_EQ(MyRun().NewHero, "Escape_" + prisoner);
    // NewHero is not part of the stored run, so it is set on the client and absent on the server.
    EXPECT_FALSE(ServerCopy().Run().NewHero);
}

} // namespace
} // namespace Quorin
