/*
 * Plays small battles to pin how cards are made, dealt, spent by walking, sorted, stashed and
 * broken up at the end of a turn. A test places units and fills the hand, installs hooks on
 * BattlePVE with Rig to change a decision or with Watch to record an event, and then sends a
 * command or calls the rules directly. Hands are compared as text in hand order, so a wrong order
 * fails as surely as a wrong card.
 */
#include "battle/SmallWorld.h"
#include "battle/pve/BattleCardFactory.h"
#include "battle/pve/CardATK.h"
#include "framework/PlayerOpLog.h"

namespace Quorin {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::ThrowsMessage;
using Cards = SmallWorld;

// Order of entry counts, not position: the hero at 5,5 is served before the one at 0,0. The
// refused hero adds no card, yet its MoveRange is 4, the size of the shared hand.
TEST_F(Cards, TheDealIsTheHeroesCardsInOrderOfEntryThenTheRandomOnes) {
    AddHero({.At = Cell{5, 5}, .Card = "ES"});
    auto skipped = AddHero({.Card = "PT"});
    AddHero({.At = Cell{0, 0}, .Card = "EN"});
    Rig(&BattlePVE::BefoeGenCardPerRoundByHero, [=](Hero* hero, bool& gen) { gen = hero != skipped; });
    // Drawing from a copy foretells the random cards without advancing the battle's own generator,
    // so the copy has to be taken before Begin. Next excludes its upper bound, giving indices 0 to
    // 3.
    SRandom draws = Battle().SRand;
    const auto first = BattleCard::CardTypes[draws.Next(0, 4)];
    const auto second = BattleCard::CardTypes[draws.Next(0, 4)];

    Begin();
    EXPECT_EQ(Hand(), fmt::format("ES EN {} {}", first, second));
    EXPECT_EQ(skipped->MoveRange, 4);
}

TEST_F(Cards, AFullHandDropsTheNewestCardButStillAnnouncesIt) {
    // Seven cards leave room for one: the ATK, swapped for ES before anything is announced,
    // becomes the eighth, and EN is dropped. An announcement is therefore no proof that a card
    // reached the hand.
    SetHand("PT PT PT PT PT PT PT");
    Rig(&BattlePVE::PrepareAddBattleCard, [this](BattleCard*& card) {
        if (card->Name == "ATK") card = Battle().BCF->Create("ES");
    });
    std::vector<std::string> announced;
    const auto announce = [&](std::string when) {
        return [&announced, when](BattleCard* card) { announced.push_back(fmt::format("{} {}", when, card->Name)); };
    };
    Watch(&BattlePVE::BeforeAddBattleCard, announce("before"));
    Watch(&BattlePVE::OnAddBattleCard, announce("on"));
    Watch(&BattlePVE::AfterAddBattleCard, announce("after"));

    Battle().AddBattleCards({Battle().BCF->Create("ATK"), Battle().BCF->Create("EN")});
    EXPECT_EQ(Hand(), "PT PT PT PT PT PT PT ES");
    EXPECT_THAT(announced, ElementsAre("before ES", "on ES", "after ES", "before EN", "on EN", "after EN"));
    EXPECT_THAT([&] { Battle().BCF->Create("Atk"); }, ThrowsMessage<std::runtime_error>("unknown card type: Atk"));
}

TEST_F(Cards, EachCardIsOfItsTypeWithItsStatuesValueAndATypeWithoutAStatueFailsAsItIsMade) {
    // The two failures differ: ES is a real type without a row in this table and ends in
    // out_of_range, while Win has a row but is no card type and is refused by name.
    BattleCardFactory factory(Battle(), Table<int>{{"EN", 7}, {"Win", 1}, {"ATK", 3}, {"PT", -2}});
    const struct {
        std::string_view Type;
        int Idol;
    } made[] = {{"ATK", 3}, {"EN", 7}, {"PT", -2}, {"EN", 7}};
    for (const auto& [type, idol] : made) {
        const BattleCard* card = factory.Create(type);
        EXPECT_EQ(card->Name, type);
        EXPECT_EQ(card->IdolValue, idol) << type;
    }
    EXPECT_THAT([&] { factory.Create("ES"); }, ThrowsMessage<std::out_of_range>(testing::HasSubstr("ES")));
    EXPECT_THAT([&] { factory.Create("Win"); }, ThrowsMessage<std::runtime_error>("unknown card type: Win"));
}

TEST_F(Cards, EachTypeHasItsOwnBasicEffect) {
    static_assert(BattleCard::BattleCardTypesNum == 4);
    EXPECT_EQ(BattleCard::CardTypes[2], "PT");
    EXPECT_THAT([&] { Battle().BCF->Create(""); }, ThrowsMessage<std::runtime_error>("unknown card type: "));

    // The shield restored is MaxES times IdolValue over 100, cut to a whole number: 54 times 30 is
    // 1620, giving 16. For 50 and -10 that would be -5, but ES stays at 0.
    const struct { int MaxES, Idol, Restored; } shields[] = {{50, 30, 15}, {54, 30, 16}, {0, 30, 0}, {50, -10, 0}};
    auto hero = AddHero();
    for (const auto& row : shields) {
        Arrange([&] {
            hero->MaxES = row.MaxES;
            hero->ES = 0;
            BattleCard* card = Battle().BCF->Create("ES");
            card->IdolValue = row.Idol;
            card->ExecuteOn(hero);
        });
        EXPECT_EQ(hero->ES, row.Restored) << row.MaxES << " " << row.Idol;
    }

    Arrange([&] { hero->ES = 0; });
    const int energy = Battle().Energy;
    Arrange([&] { Battle().BCF->Create("PT")->ExecuteOn(hero); });
    EXPECT_EQ(hero->ES, 0);
    EXPECT_EQ(Battle().Energy, energy);
    EXPECT_TRUE(hero->Buffs().empty());

    // A second ATK card adds a layer to the existing buff instead of another buff, and the buff
    // keeps the ATK set by the first card: the later 25 does not replace it.
    int perLayer = 0;
    Arrange([&] {
        for (const int idol : {10, 25}) {
            BattleCard* card = Battle().BCF->Create("ATK");
            card->IdolValue = idol;
            card->ExecuteOn(hero);
            if (idol == 10) perLayer = dynamic_cast<CardATK&>(*hero->GetBuffByID("CardATK")).ATK;
        }
    });
    EXPECT_EQ(hero->Buffs().size(), 1u);
    EXPECT_EQ(Layers(hero, "CardATK"), 2);
    EXPECT_EQ(dynamic_cast<CardATK&>(*hero->GetBuffByID("CardATK")).ATK, perLayer);
}

TEST_F(Cards, WalkingSpendsTheFrontOfTheHandOnTheWalker) {
    auto walker = AddHero({.MaxES = 54});
    auto other = AddHero({.At = Cell{0, 0}});
    auto foe = AddEnemy({.At = Cell{3, 4}});
    SetHand("ATK ES EN ATK PT EN");

    // Five steps spend five of the six cards from the front, whatever their type. The two ATK
    // cards raise the hit from 100 to 120, and their buff is gone after the attack.
    Attack(walker, foe, {{2, 2}, {2, 3}, {2, 4}, {2, 5}, {3, 5}});
    EXPECT_EQ(Lost(foe), 120);
    EXPECT_EQ(walker->ES, 10);
    EXPECT_EQ(Battle().Energy, 10);
    EXPECT_FALSE(Has(walker, "CardATK"));
    EXPECT_EQ(Hand(), "EN");
    EXPECT_EQ(other->MoveRange, 1);

    // Neither an enemy's walk nor MoveOnPath with true as its second argument spends a card.
    // MovingPath lists x and y in turn, so this is one step to 0,1.
    Move(foe, {{4, 4}});
    Arrange([&] {
        other->MovingPath = {0, 1};
        Battle().MoveOnPath(other, true);
    });
    EXPECT_EQ(Hand(), "EN");
}

TEST_F(Cards, AWalkRaisesItsHooksInOrderAndADisabledCardOnlyLosesItsOwnEffect) {
    auto hero = AddHero();
    auto friendly = AddHero({.At = Cell{0, 0}});
    // Only the first card is disabled, so two EN cards give one "energy". Both are still removed
    // and both still count for the effects, hence the 2 in their lines.
    Rig(&BattlePVE::PrepareCardsConsumed,
        [](Warrior*, const Path&, const BattleCards& cards, CardsEnabled& enabled) { enabled[cards[0]] = false; });
    std::vector<std::string> heard;
    const auto note = [&](std::string text) { return [&heard, text] { heard.push_back(text); }; };
    const auto effect = [&](std::string name) {
        return [&heard, name](Warrior*, const BattleCards& cards, CardEffects& effects) {
            effects.push_back([&heard, name, count = cards.size()](Warrior* target, WalkGauges&) {
                heard.push_back(fmt::format("{} {} {}", name, count, target->ID));
            });
        };
    };
    const Route route = Spending(hero, "EN EN");
    Watch(&BattlePVE::BeforeCardsConsumed, note("before"));
    Watch(&BattlePVE::OnAddEN, note("energy"));
    Watch(&BattlePVE::OnRemoveBattleCard, note("removed"));
    Watch(&BattlePVE::AfterCardsConsumed, note("after"));
    // Registered in the reverse of the expected order: the walk itself runs drug, poison,
    // catalyzer. Only the drug runs for the added target too.
    Watch(&BattlePVE::GetCatalyzerEffect, effect("catalyzer"));
    Watch(&BattlePVE::GetPoisonEffect, effect("poison"));
    Watch(&BattlePVE::GetDrugEffect, effect("drug"));
    Watch(&BattlePVE::BeforeGetDrugTarget, [&](Warrior*, Warriors& targets) { targets.push_back(friendly); });
    Watch(&BattlePVE::CheckPatternTrigger, note("pattern"));

    Move(hero, route);
    EXPECT_THAT(heard, ElementsAre("before", "energy", "removed", "removed", "after", "drug 2 Hero1", "drug 2 Hero2",
                                   "poison 2 Hero1", "catalyzer 2 Hero1", "pattern"));

    heard.clear();
    // Clearing this flag silences poison and catalyzer as well as the drug.
    Rig(&BattlePVE::BeforeGetDrugEffect, [](Warrior*, bool& effects) { effects = false; });
    Move(friendly, Spending(friendly, "PT"));
    EXPECT_THAT(heard, ElementsAre("before", "removed", "after", "pattern"));
}

TEST_F(Cards, SortingBringsWholeCopiesOfThePatternToTheFront) {
    // Whole copies of the pattern move, built from the earliest matching cards, and the rest keep
    // their order. In the second row three ATK allow one copy: the first ES and the first two ATK
    // go to the front, followed by PT ES ATK.
    const struct {
        CardPattern Pattern;
        std::string_view Before, After;
    } cases[] = {
        {{"ATK", "EN"}, "ATK PT EN EN ATK", "ATK EN ATK EN PT"},
        {{"ATK", "ATK", "ES"}, "ES PT ATK ES ATK ATK", "ATK ATK ES PT ES ATK"},
        {{"ES", "ATK"}, "EN ATK PT", "EN ATK PT"},
        {{}, "EN ATK", "EN ATK"},
    };
    auto hero = AddHero({.Skills = {"Jab"}});
    for (const auto& c : cases) {
        Arrange([&] { hero->GetBuffSkill<Jab>()->Pattern = c.Pattern; });
        SetHand(c.Before);
        Send([&](auto& room) { room.SortingBattleCards(hero); });
        EXPECT_EQ(Hand(), c.After);
    }
}

TEST_F(Cards, ExchangesBetweenHandAndStash) {
    // Places holds source area, source index, target area and target index, with 0 for the hand
    // and 1 for the stash. A filled target swaps the cards; a hand index past the end, such as 7,
    // sends the card to the back. The third row changes nothing because the second stash slot is
    // closed.
    const struct {
        std::array<int, 4> Places;
        std::string_view Hand, Stash;
    } steps[] = {
        {{0, 0, 0, 2}, "EN ES ATK", "- -"}, {{0, 0, 0, 7}, "ES ATK EN", "- -"}, {{0, 2, 1, 1}, "ES ATK EN", "- -"},
        {{0, 0, 1, 0}, "ATK EN", "ES -"},   {{1, 0, 0, 1}, "ATK ES", "EN -"},   {{1, 0, 0, 5}, "ATK ES EN", "- -"},
    };
    auto hero = AddHero();
    SetHand("ATK ES EN");
    for (const auto& [places, hand, stash] : steps) {
        Exchange(places[0], places[1], places[2], places[3]);
        EXPECT_EQ(Hand(), hand);
        EXPECT_EQ(Stash(), stash);
        EXPECT_EQ(hero->MoveRange, std::ssize(Battle().AvailableCards));
    }
    // The log keeps the index asked for, 5, although the card landed at 2.
    EXPECT_THAT(PlayerOpLog::Log(), EndsWith("CardExchanged 1,0to0,5\n"));

    Exchange(0, 0, 1, 0);
    // The limit of eight that holds for added cards does not hold for an exchange, which makes
    // nine here.
    SetHand("PT PT PT PT PT PT PT PT");
    Exchange(1, 0, 0, 8);
    EXPECT_EQ(Hand(), "PT PT PT PT PT PT PT PT ATK");

    std::string reason;
    Rig(&BattlePVE::PrepareBattleCardsExchange, [](int, int, int, int, std::string& cancel) { cancel = "locked"; });
    Watch(&BattlePVE::OnCancelExchangeBattleCards, [&](std::string_view why) { reason = why; });
    Exchange(0, 0, 1, 0);
    EXPECT_EQ(Stash(), "- -");
    EXPECT_EQ(reason, "locked");
}

TEST_F(Cards, OnlyThePlayersWardOpensTheSecondStashSlot) {
    AddHero();
    AddEnemy({.Named = "Ward"});
    EXPECT_EQ(Battle().StashedNum, 1);
    auto ward = AddHero({.Named = "Ward"});
    SetHand("EN");
    Exchange(0, 0, 1, 1);
    // Losing the Ward lowers the slot count but does not empty the slot.
    Battle().Force2Die(ward);
    EXPECT_EQ(Battle().StashedNum, 1);
    EXPECT_EQ(Stash(), "- EN");
}

TEST_F(Cards, EndingTheTurnBreaksUpTheHandButNotTheStash) {
    auto hero = AddHero();
    SetHand("ATK ES EN PT");
    // With one of four cards stashed, three are broken up at 25 each, giving 75. The next turn end
    // would bring 150, but CardUsage stops at 100.
    Exchange(0, 0, 1, 0);
    Idle(hero);
    std::vector<int> counts;
    Watch(&BattlePVE::AfterDisassembleCards, [&](int, int count) { counts.push_back(count); });

    EndTurn();
    EXPECT_THAT(counts, ElementsAre(3));
    EXPECT_EQ(Battle().CardUsage, 75);
    EXPECT_EQ(Stash(), "ATK -");
    EXPECT_EQ(Battle().AvailableCards.size(), 3u);
    EXPECT_EQ(Battle().RoundNum, 2);
    EXPECT_FALSE(hero->ActionDone);
    EndTurn();
    EXPECT_EQ(Battle().CardUsage, 100);
}

TEST_F(Cards, OnlyThePlayersTurnEndBreaksUpTheHand) {
    AddHero();
    SetHand("PT");
    // This ES arrives after the player's PT was broken up. Usage of 25 stands for PT alone;
    // breaking up the hand again for the enemy would make it 50 and lose the ES.
    Rig(&BattlePVE::BeforeStartNextRound1, [this](int team) {
        if (team == Teams::Enemy) Battle().AddBattleCard(Battle().BCF->Create("ES"));
    });
    EndTurn();
    EXPECT_EQ(Battle().CardUsage, 25);
    EXPECT_THAT(Hand(), testing::StartsWith("ES PT "));
}

TEST_F(Cards, EnergyIsClampedButReportedAsAskedAndEffectsMayAlterIt) {
    SetEnergy(90);
    std::vector<int> reported;
    Watch(&BattlePVE::AfterAddEN, [&](int den) { reported.push_back(den); });
    // The first hook refuses a change of exactly 5, the second doubles the others: 15 becomes 30
    // and energy stops at 100, -100 becomes -200 and energy stops at 0. The reports keep 30 and
    // -200.
    Rig(&BattlePVE::PreAddEN, [](int den, Skill*, bool& enable) { enable = den != 5; });
    Rig(&BattlePVE::BeforeAddEN, [](int den, Skill*, int& newDen) { newDen = den * 2; });

    Battle().AddEN(5);
    EXPECT_EQ(Battle().Energy, 90);
    Battle().AddEN(15);
    EXPECT_EQ(Battle().Energy, 100);
    Battle().AddEN(-100);
    // ForceAddEN goes past these hooks: the 5 is neither refused, doubled nor reported.
    Battle().ForceAddEN(5);
    EXPECT_EQ(Battle().Energy, 5);
    EXPECT_THAT(reported, ElementsAre(30, -200));
}

TEST_F(Cards, EstimatesFollowTheirHooks) {
    BattleCard* energy = Battle().BCF->Create("EN");
    EXPECT_EQ(Battle().EstimatedAddENOnCardConsume(energy), 10);
    EXPECT_EQ(Battle().EstimatedAddENOnCardConsume(Battle().BCF->Create("ATK")), 0);
    // A refused card loses its own 10, but an effect may still add its 3. Only
    // PreEstimatedIFENEnable brings the whole estimate to 0.
    Rig(&BattlePVE::PreConsumeCard, [](BattleCard*, bool& enable) { enable = false; });
    Rig(&BattlePVE::EstimatedAddEN, [](BattleCard*, int& addEN) { addEN += 3; });
    EXPECT_EQ(Battle().EstimatedAddENOnCardConsume(energy), 3);
    Rig(&BattlePVE::PreEstimatedIFENEnable, [](bool& enable) { enable = false; });
    EXPECT_EQ(Battle().EstimatedAddENOnCardConsume(energy), 0);

    Rig(&BattlePVE::Action_PrepareDrugScaleHP, [](int& mult) { mult -= 150; });
    EXPECT_EQ(Battle().PrepareDrugScaleHP(), 0);
}

} // namespace
} // namespace Quorin
