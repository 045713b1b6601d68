/*
 * Plays through the party and equipment requests of a run and checks the state they leave. A test
 * builds a run with StartRun and Carry, sends requests with Ask, then reads the reply's Reason or
 * Value and the client's run through MyRun. Arrange steps in between to set coins, deaths or the
 * game mode. Names such as Ring0 are UIDs numbered in the order of creation, so the order of the
 * list given to Carry matters to the calls after it.
 */
#include "HomeBaseTest.h"
#include "battle/records/EquipAttr.h"
#include "progression/equipment/EquipManager.h"
#include "progression/requests/EquipRequests.h"
#include "progression/requests/TeamHeroRequests.h"

namespace Quorin {
namespace {

using namespace EquipRequests;
using namespace TeamHeroRequests;
using testing::ElementsAre;
constexpr auto None = std::nullopt;
constexpr auto Attack = EnchantAttrType::Attack;

using Party = HomeBaseTest;
using RunEquipment = HomeBaseTest;

// Delroy holds slot 0. Ancel is dead, Melissa already stands in slot 1 and Pippa is not in the
// run, so none of them may replace him; each refusal still writes the slot's file.
TEST_F(Party, ARefusedHeroLeavesTheSlotAsItWas) {
    StartRun({"Delroy", "Melissa", "Asimov", "Yuly", "Barlok", "Ancel"});
    Arrange([](Player& p) { p.Run().HeroDead("Ancel"); });
    for (const char* hero : {"Ancel", "Melissa", "Pippa"}) {
        EXPECT_TRUE(Saves([&] { EXPECT_EQ(Ask(InTeam, hero, 0).Reason, "general") << hero; }));
        EXPECT_EQ(ServerCopy().Run().HeroIdInParty[0], "Delroy");
    }
    EXPECT_TRUE(Ask(InTeam, "Barlok", 1) && Ask(InTeam, "Delroy", 0) && Ask(OutTeam, 3));
    EXPECT_EQ(Ask(OutTeam, 3).Reason, "general");
    EXPECT_THAT(MyRun().HeroIdInParty, ElementsAre("Delroy", "Barlok", "Asimov", None));
}

TEST_F(Party, LevelsCostCoinsAndOpenRunes) {
    StartRun({"Delroy"}, 19);
    Arrange([](Player& p) { p.Run().ConsumeMult = 2; });
    EXPECT_FALSE(Ask(EquipRune, "Delroy", 0, true));
    // Runs until a refusal. At double price three levels take 19 - 7 = 12 coins, and the 7 left do
    // not buy a fourth.
    while (Ask(Upgrade, "Delroy")) {
    }
    EXPECT_EQ(MyRun().AllHeros[0]->Lv, 3);
    EXPECT_EQ(MyRun().AbyssCoin, 7);

    EXPECT_TRUE(Ask(EquipRune, "Delroy", 2, true));
    EXPECT_FALSE(Ask(EquipRune, "Delroy", 2, true) || Ask(EquipRune, "Delroy", 3, true));
    EXPECT_TRUE(Ask(SelBattleCard, "Delroy", 1));
    EXPECT_EQ(MyRun().TotalRunePoints(), 3);
    EXPECT_EQ(MyRun().AllHeros[0]->CurrentBattleCardIndex(), 1);

    Arrange([](Player& p) { p.Run().AbyssCoin = 99; });
    EXPECT_TRUE(Ask(Upgrade, "Delroy"));
    EXPECT_FALSE(Saves([&] { EXPECT_FALSE(Ask(Upgrade, "Delroy")); }));
}

TEST_F(Party, EachRevivalCostsMore) {
    Track({"healthHeroFormDamge", "priestReliveHero"});
    StartRun({"Delroy", "Melissa", "Yuly"}, 5);
    Arrange([](Player& p) {
        for (const auto& hero : p.Run().AllHeros) p.Run().HeroDead(*hero);
    });
    // The first revival costs 1 coin and the second 2, so 5 - 3 = 2 are left, too few for the
    // third.
    EXPECT_TRUE(Ask(Revive, "Delroy") && Ask(Revive, "Melissa") && IsSaved());
    EXPECT_EQ(MyRun().AbyssCoin, 2);
    EXPECT_EQ(Ask(Revive, "Yuly").Reason, "LackOfAbyssCoin");
    // The coins are still too few, so the new reason shows that CanRevive is looked at before the
    // price.
    Arrange([](Player& p) { p.Run().CanRevive = false; });
    EXPECT_EQ(Ask(Revive, "Yuly").Reason, "CannotRevive");
    EXPECT_EQ(MyRun().AllAliveHeros().size(), 2U);
    EXPECT_EQ(Counted("healthHeroFormDamge"), 2);
    EXPECT_EQ(Counted("priestReliveHero"), 2);
}

TEST_F(Party, AnExchangedHeroHandsOverLevelAndPlace) {
    StartRun({"Delroy", "Melissa"});
    EXPECT_EQ(Ask(Exchange, "Delroy").Reason, "GotAllHero");
    Unlock({"Chantigard"});
    EXPECT_EQ(Ask(Exchange, "Delroy").Reason, "LackOfAbyssCoin");
    Arrange([](Player& p) {
        p.Run().AbyssCoin = 4;
        p.Run().AllHeros[0]->Lv = 3;
        // Melissa leaves the party so that her replacement must stay out of it too, while Delroy's
        // takes over slot 0 and level 3. The prices 1 and 2 bring 4 coins down to 1.
        p.Run().OutTeam(1);
    });

    const HeroInfoPtr first = Ask(Exchange, "Delroy").Value;
    const HeroInfoPtr second = Ask(Exchange, "Melissa").Value;
    ASSERT_TRUE(first && second && IsSaved());
    EXPECT_EQ(first->Lv, 3);
    EXPECT_NE(first->ID, second->ID);
    EXPECT_THAT(MyRun().AllHeros, ElementsAre(first, second));
    EXPECT_THAT(MyRun().HeroIdInParty, ElementsAre(first->ID, None, None, None));
    EXPECT_EQ(MyRun().AbyssCoin, 1);

    EXPECT_TRUE(Ask(CheatAddHero, "Delroy"));
    EXPECT_FALSE(Ask(CheatAddHero, "Delroy"));
}

TEST_F(Party, CopiesThatExchangedDifferentlyAreBroughtTogether) {
    Unlock({"Chantigard"});
    StartRun({"Delroy"}, 1);
    // Only the client's hero is raised here, so the two copies exchange heroes of different
    // levels. The server's level 0 wins, and the reply still holds the hero now in the client's
    // run.
    MyRun().AllHeros[0]->Lv = 2;
    const auto reply = Ask(Exchange, "Delroy");
    EXPECT_TRUE(reply && reply.Value == MyRun().AllHeros[0]);
    EXPECT_EQ(MyRun().AllHeros[0]->Lv, 0);
}

TEST_F(Party, AChallengeFixesEverySlot) {
    StartRun({"Delroy"}, 1);
    Carry({"Ring"});
    Arrange([](Player& p) { p.Run().GameMode = GameMode::Fixed; });
    const Bytes before = BytesOf(Me());
    // The seven requests in the braces are all sent before the loop checks the first reply; the
    // byte comparison then covers their joint effect.
    for (const auto& reply :
         {Ask(InTeam, "Delroy", 0), Ask(OutTeam, 0), Ask(EquipRune, "Delroy", 0, true), Ask(SelBattleCard, "Delroy", 1),
          Ask(Set, "Ring0"), Ask(Unset, "Ring0"), Ask(UnsetAndSet, 2, "Ring0")}) {
        EXPECT_EQ(reply.Reason, "FixModeLimit");
    }
    EXPECT_EQ(BytesOf(Me()), before);
    EXPECT_TRUE(Ask(Upgrade, "Delroy"));
}

TEST_F(Party, AChallengeStillRevivesAndExchangesAndACheatSavesOnlyWhatItAdds) {
    Unlock({"Chantigard"});
    StartRun({"Delroy", "Melissa"}, 9);
    Arrange([](Player& p) {
        p.Run().GameMode = GameMode::Fixed;
        p.Run().HeroDead("Melissa");
    });
    EXPECT_TRUE(Ask(Revive, "Melissa"));
    EXPECT_TRUE(Ask(Exchange, "Delroy"));
    // One revival and one exchange cost 1 coin each: their prices rise separately, or the second
    // would have taken 2.
    EXPECT_EQ(MyRun().AbyssCoin, 7);

    EXPECT_FALSE(Saves([&] { EXPECT_FALSE(Ask(CheatAddHero, "Melissa")); }));
    EXPECT_TRUE(Saves([&] { EXPECT_TRUE(Ask(CheatAddHero, "Delroy")); }));
    EXPECT_EQ(MyRun().AllHeros.back()->ID, "Delroy");
}

TEST_F(RunEquipment, NoTwoOfAKindAreWorn) {
    Track({"equip"}, InteractType::UpGrage);
    StartRun({});
    Carry({"Ring", "Ring", "CodeofDarkness", "Sabre", "Axe"});
    EXPECT_TRUE(Ask(Set, "Ring0") && Ask(Set, "Sabre3"));
    EXPECT_EQ(Ask(Set, "Ring1").Reason, "general");
    EXPECT_FALSE(Ask(Set, "Axe4"));
    EXPECT_TRUE(Ask(Set, "CodeofDarkness2"));
    // In slot 3 Ring1 would join Ring0, still worn in slot 2; in slot 2 it replaces it.
    EXPECT_FALSE(Ask(UnsetAndSet, 3, "Ring1"));
    EXPECT_TRUE(Ask(UnsetAndSet, 2, "Ring1") && Ask(Unset, "Sabre3"));
    EXPECT_FALSE(Ask(Unset, "Sabre3"));
    EXPECT_THAT(MyRun().EquipId4Equipped, ElementsAre(None, None, "Ring1", "CodeofDarkness2", None));
    EXPECT_EQ(Counted("equip", InteractType::UpGrage), 1);
}

TEST_F(RunEquipment, TheArtisanEnchantsAndReforgesTheSameOnBothCopies) {
    StartRun({});
    Carry({"RustedSword", "LinenGarb"});
    std::string reason;
    // RustedSword has EncOP 1&0&1&0 and refuses Defence; LinenGarb has Enc 0 and refuses even
    // Attack.
    EXPECT_FALSE(Ask(DoEnchan, "RustedSword0", EnchantAttrType::Defence) || Ask(DoEnchan, "LinenGarb1", Attack));
    EXPECT_FALSE(Client.EquipManager().CanReforge(Me(), "RustedSword0", 0, reason));
    EXPECT_EQ(reason, "NoEnchantAttrs");

    const auto& slot = MyRun().AllEquips[0]->EnchantAttrs[0];
    ASSERT_TRUE(Ask(DoEnchan, "RustedSword0", Attack) && IsSaved());
    const auto first = slot;
    ASSERT_TRUE(Ask(DoReforge, "RustedSword0", 0) && IsSaved());
    EXPECT_EQ(slot->ID, first->ID);
    EXPECT_NE(slot->SrandSeed, first->SrandSeed);

    // With no route selected the artisan is out of reach. Back on the route one of the three turns
    // is left, since the enchanting and the reforge took two.
    Arrange([](Player& p) { p.Run().Map().SelectTrialRoute(-1); });
    EXPECT_FALSE(Ask(DoEnchan, "RustedSword0", Attack));
    EXPECT_FALSE(Client.EquipManager().CanReforge(Me(), "RustedSword0", 0, reason));
    EXPECT_EQ(reason, "LackOfFreeTimes");

    Arrange([](Player& p) { p.Run().Map().SelectTrialRoute(0); });
    EXPECT_TRUE(Ask(DoEnchan, "RustedSword0", Attack));
    EXPECT_FALSE(Ask(DoEnchan, "RustedSword0", Attack) || Ask(DoReforge, "RustedSword0", 0));
}

TEST_F(RunEquipment, EnchantmentsAreDrawnByWeightThenSeedThenLevel) {
    StartRun({});
    Carry({"Ring", "Sabre"});
    std::set<std::string> seen;
    for (int round = 0; round < 60; ++round) {
        // A copy of the run's generator, so drawing from it leaves the run's own sequence alone.
        // The order must be weight, seed, level: a draw of 0 to 2 gives Keen, 3 Dull, 4 to 9
        // Fierce.
        SRandom expected = MyRun().Random();
        const int draw = expected.Next(0, 10);
        const auto [id, lowest, highest] = draw < 3   ? std::tuple("Keen", 1, 7)
                                           : draw < 4 ? std::tuple("Dull", 1, 1)
                                                      : std::tuple("Fierce", 3, 4);
        const int seed = expected.Next();
        const int level = expected.Next(lowest, highest + 1);

        Client.EquipManager().DoEnchant(Me(), "Ring0", Attack, false);
        const auto ring = MyRun().AllEquips[0]->EnchantAttrs[0];
        EXPECT_EQ(std::tuple(ring->ID, ring->SrandSeed, ring->EnchantLevel()),
                  std::tuple(std::string(id), seed, level));
        seen.insert(ring->ID);

        // This draws from the run's generator too, which is why the copy is renewed each round. A
        // level 2 weapon gets no Fierce, which starts at 3, and Keen only up to 2.
        Client.EquipManager().DoEnchant(Me(), "Sabre1", Attack, false);
        const auto sabre = MyRun().AllEquips[1]->EnchantAttrs[0];
        EXPECT_TRUE(sabre->ID != "Fierce" && sabre->EnchantLevel() <= 2);
    }
    EXPECT_EQ(seen.size(), 3U);
    EXPECT_EQ(FailureOf([&] { Client.EquipManager().DoEnchant(Me(), "Sabre1", EnchantAttrType::Special, false); }),
              "can not find enchantarr equip id = Sabre1,enchanLevel = 2,type = Special");
}

TEST_F(RunEquipment, ANewPieceTakesThePlaceOfTheOld) {
    StartRun({});
    Carry({"RustedSword", "Saline"});
    Ask(Set, "RustedSword0");
    Ask(DoEnchan, "RustedSword0", Attack);
    // Coins are checked first: without any, the reason is the price, and with 3 it is that no
    // other level 1 potion exists.
    EXPECT_EQ(Ask(EquipExchange, "Saline1").Reason, "LackOfAbyssCoin");
    EXPECT_FALSE(Ask(EquipLevelUp, "RustedSword0", "Sabre"));
    Arrange([](Player& p) { p.Run().AbyssCoin = 3; });
    EXPECT_EQ(Ask(EquipExchange, "Saline1").Reason, "CannotExchange");

    const EquipPtr sabre = Ask(EquipLevelUp, "RustedSword0", "Sabre").Value;
    // Levelling up keeps the enchantment; exchanging drops it, clears the old piece's UID and puts
    // the new one at the same index and in the same worn slot.
    EXPECT_TRUE(sabre->EnchantAttrs[0]);
    const EquipPtr axe = Ask(EquipExchange, "Sabre2").Value;
    EXPECT_FALSE(axe->EnchantAttrs[0] || sabre->UID);
    EXPECT_EQ(MyRun().AllEquips[0], axe);
    EXPECT_EQ(MyRun().EquipId4Equipped[0], "Axe3");

    Ask(Unset, "Axe3");
    EXPECT_TRUE(Ask(EquipExchange, "Axe3") && IsSaved());
    EXPECT_EQ(MyRun().EquipId4Equipped[0], None);
    EXPECT_EQ(MyRun().AbyssCoin, 0);

    // Axe3 has left the run, so the request ends in a bug report; std::exchange empties the list
    // as it is read.
    EXPECT_FALSE(Ask(EquipLevelUp, "Axe3", "Reaper"));
    EXPECT_THAT(std::exchange(Host.BugReports, {}), ElementsAre("NullReferenceException: CanLevelUp Axe3"));
}

} // namespace
} // namespace Quorin
