/*
 * Pins the binary form of runs, cards, routes and profiles, and the rules that PlayerInfo and
 * Player keep in memory. The stored records begin with the length of what follows, which lets a
 * reader skip entries or stop at the end of a shorter one. Most storage tests serialize an object,
 * alter or clone the bytes, read them back and compare the bytes again. The later tests need no
 * stored bytes: they call the run's methods on a bare PlayerInfo and check counts, prices and
 * slots.
 */
#include <cstring>

#include "framework/bytes/RingBuffer.h"
#include "framework/bytes/WriteBuffer.h"
#include "progression/run/TrialCard.h"
#include "support/common/FailureOf.h"
#include "support/common/Hex.h"
#include "support/progression/RunTest.h"

namespace Quorin {
namespace {

using testing::ElementsAre;
using RecordsTest = RunTest;

constexpr auto Coins = CurrencyType::AbyssCoin;

TEST_F(RecordsTest, ANewRunHasTheStoredLayout) {
    // Little-endian 32-bit building blocks: the integers 1, 0 and -1, and the float 1.0. Adding,
    // removing or moving a stored field of the run makes the comparison fail.
    const std::string one = "01 00 00 00 ", zero = "00 00 00 00 ", none = "FF FF FF FF ", unit = "00 00 80 3F ";
    const Bytes body = Hex("00 00 " + zero + zero + zero + none + "00 "                   // up to the generator
                           + "01 05 00 00 00 " + none + none + none + none + none         // equipment slots
                           + zero + one + zero + unit + "01 " + one + one + one + zero    // coins and counters
                           + zero + unit + zero + unit + zero + unit + "00 "              // resources
                           + "01 " + zero + zero + zero + zero + "01 01 01 00 01 01 "     // picks, index, switches
                           + none + one + zero + none + "00 00 " + zero + zero            // up to the equipment
                           + "01 04 00 00 00 " + none + none + none + none + "01 " + zero // heroes
                           + "00 00 00 00 " + zero + one + zero + "01 " + zero + "01 " + zero);
    RingBuffer stored(BytesOf(PlayerInfo()));
    // The length in front does not count its own four bytes. The next check reads whatever is
    // left, so surplus bytes at the end would be noticed too.
    EXPECT_EQ(stored.ReadInt(), std::ssize(body));
    EXPECT_EQ(stored.ReadBytes(stored.Available()), body);
}

TEST_F(RecordsTest, EachKindOfCardAppendsItsOwnFrames) {
    // What follows the common part of a card: frames that each begin with their own length. A Boss
    // card, for example, has an empty frame and then one of 4 bytes; the 3 in the Casino's frame
    // is its TimesLeft.
    const std::pair<const char*, const char*> tails[]{
        {"Altar", ""},
        {"Normal", "00 00 00 00"},
        {"BoneFire", "00 00 00 00"},
        {"Boss", "00 00 00 00  04 00 00 00  FF FF FF FF"},
        {"Tavern", "05 00 00 00  01 00 00 00 00"},
        {"Casino", "04 00 00 00  03 00 00 00"},
        {"ElfArtisan", ""},
        {"GuideBattle", ""},
    };
    for (const auto& [id, tail] : tails) {
        RingBuffer stored(BytesOf(*DestinyCard::CreateDestinyCard(id, nullptr)));
        // The common part holds the length of the id, the id itself and 11 more bytes, so Altar
        // gives 4 + 5 + 11 = 20. The ElfArtisan keeps 4 bytes of its own in there and has no frame
        // behind it, which gives 29.
        const int common = 4 + static_cast<int>(std::strlen(id)) + 11 + (id == std::string("ElfArtisan") ? 4 : 0);
        EXPECT_EQ(stored.ReadInt(), common) << id;
        stored.Skip(common);
        EXPECT_EQ(stored.ReadBytes(stored.Available()), Hex(tail)) << id;
    }
}

TEST_F(RecordsTest, RoutesOfAnyLengthReadBack) {
    // A route read back holds at least five cards: lengths 2, 5 and 7 come back as 5, 5 and 7. In
    // spite of the extra places the short route must write the same bytes again.
    for (const int length : {2, 5, 7}) {
        TrialRoute route(length);
        const auto boss = std::make_shared<DCBoss>();
        boss->BossID = "Yan";
        route.SetDestinyCard(boss, length - 1);
        // The boss stands on the last floor, and the route is set to it, so both ends of the card
        // list are put to use.
        route.CurFloor = length - 1;

        const auto read = route.Clone<TrialRoute>();
        EXPECT_EQ(BytesOf(*read), BytesOf(route));
        EXPECT_EQ(std::ssize(read->DestinyCards), std::max(length, 5));
        EXPECT_EQ(read->BossID(), "Yan");
    }
}

TEST_F(RecordsTest, ACardFromOlderDataKeepsWhatItLacks) {
    DCCasino casino;
    casino.TimesLeft = 1;
    casino.Enter().BattleType = "Elite";
    Bytes stored = BytesOf(casino);
    // Turns the casino's own frame into an empty one, as if its field had not existed yet: the 4
    // bytes of TimesLeft are cut off, and the frame's length, now last, is set to 0.
    stored.resize(stored.size() - 4);
    std::fill(stored.end() - 4, stored.end(), 0);

    const auto read = std::static_pointer_cast<DCCasino>(DestinyCard::CreateDestinyCard("Casino", nullptr));
    RingBuffer reader(stored);
    read->Deserialize(reader);
    // With nothing in the frame, the value the new card was created with stays: 3, and not the 1
    // that was cut off. What the base card stored is still read.
    EXPECT_EQ(read->TimesLeft, 3);
    EXPECT_TRUE(read->Selected);
    EXPECT_EQ(read->Result->BattleType, "Elite");
}

TEST_F(RecordsTest, AFreshMapCountsItsFloors) {
    TrialMap map;
    // A map without routes counts as finished.
    EXPECT_TRUE(map.Finished());
    for (const int length : {3, 5}) map.AddRoutes(std::make_shared<TrialRoute>(length));
    EXPECT_EQ(std::tuple(map.TotalFloor(), map.CurFinishedFloor(), map.Finished()), std::tuple(8, 0, false));
    // Adding routes does not select one, so there is neither a current route nor a current card
    // until SelectTrialRoute is called.
    EXPECT_EQ(map.CurRoute(), nullptr);
    EXPECT_EQ(map.CurrentDestinyCard(), nullptr);

    // Floor 3 of a route of length 3 lies one past its last card. The route is through and has no
    // current card, but the map still lacks the 5 floors of the other route, 3 of 8 being done.
    map.TrialRoutes[0]->CurFloor = 3;
    map.SelectTrialRoute(0);
    EXPECT_EQ(map.CurrentDestinyCard(), nullptr);
    EXPECT_EQ(std::tuple(map.CurFinishedFloor(), map.Finished()), std::tuple(3, false));
    map.TrialRoutes[1]->CurFloor = 5;
    EXPECT_TRUE(map.Finished());
}

TEST_F(RecordsTest, AProfileOfAnotherVersionLosesOnlyItsRun) {
    Muster();
    Me().Medal = 7;
    Bytes stored = BytesOf(Me());
    // The record starts with 4 bytes for its length and 4 for the length of the version text, so
    // the text 1.1.0 begins at byte 8. Byte 10 is its middle number, which makes it 1.2.0.
    stored.at(10) = '2';
    RingBuffer reader(stored);
    Player read;
    read.Deserialize(reader);

    // Reading a profile also sets the static version, so the checks see the version of the profile
    // read last.
    EXPECT_EQ(Player::PlayerVerson, "1.2.0");
    // A run is dropped when the version differs. The rest, such as the 7 medals, must survive, so
    // the run is taken out of the other profile before the bytes are compared.
    EXPECT_EQ(read.Info, nullptr);
    Me().Info = ServerCopy().Info = nullptr;
    EXPECT_EQ(BytesOf(read), BytesOf(Me()));
}

// The hard-core state came into profiles with 1.1.0: a profile of a version that does not reach it in every number has
// no such entry, and a profile of any other version loses its run.
TEST_F(RecordsTest, TheDataVersionDecidesWhichEntriesAreRead) {
    Muster();
    const PlayerPtr hard = Player::CreatePlayer(0, true);
    hard->Info = MyRun().Clone<PlayerInfo>();
    hard->Medal = 7;
    const Bytes current = BytesOf(*hard);

    // First the plain case: a profile of the current version reads back whole, with both its
    // hard-core state and its run.
    Player expected;
    RingBuffer whole(current);
    expected.Deserialize(whole);
    EXPECT_EQ(Player::PlayerVerson, "1.1.0");
    EXPECT_TRUE(expected.HardCoreInfo && expected.Info);
    EXPECT_EQ(BytesOf(expected), current);

    // Entry 27 lies just before the armoury's pieces, which end the record.
    expected.HardCoreInfo.reset();
    // A profile without the state still writes one byte in its place, hence the + 1 to cover the
    // entry completely.
    const std::size_t hardCoreSize = current.size() - BytesOf(expected).size() + 1;
    // Writes the pieces again on their own to learn how many bytes they take. Counting back from
    // the end of the record by that size and the entry's size gives the place where the entry
    // starts.
    WriteBuffer armoury;
    armoury.Write(hard->GetUnLockEquips().Count());
    for (const auto& [id, equip] : hard->GetUnLockEquips()) equip->Serialize(armoury);
    const auto hardCoreAt = static_cast<std::ptrdiff_t>(current.size() - armoury.Data().size() - hardCoreSize);
    // This has to wait until the sizes are taken. Dropped earlier, the run would be counted in the
    // size of the hard-core entry.
    expected.Info = nullptr;

    // 1.0.9 is older than 1.1.0. 2.0.0 is later, but its middle number 0 does not reach 1, so it
    // is treated as having no such entry either.
    for (const std::string version : {"1.0.9", "2.0.0"}) {
        Bytes stored = current;
        // The new version text has the same five characters, so the positions worked out above
        // stay valid.
        std::copy(version.begin(), version.end(), stored.begin() + 8);
        stored.erase(stored.begin() + hardCoreAt,
                     stored.begin() + hardCoreAt + static_cast<std::ptrdiff_t>(hardCoreSize));
        // The length in front must match the shortened record, again without its own four bytes.
        const auto body = static_cast<std::int32_t>(stored.size() - 4);
        std::memcpy(stored.data(), &body, sizeof body);

        RingBuffer reader(stored);
        Player read;
        read.Deserialize(reader);
        EXPECT_EQ(Player::PlayerVerson, version);
        EXPECT_FALSE(read.HardCoreInfo) << version;
        EXPECT_EQ(read.Info, nullptr) << version;
        EXPECT_EQ(BytesOf(read), BytesOf(expected)) << version;
    }
}

// Equal bytes prove nothing about fields that are not written at all, so the seed, the
// strengthened faction and the new hero are checked by themselves: they come back at their
// defaults.
TEST_F(RecordsTest, ARunReadBackKeepsEveryEntryButForgetsWhatIsNotStored) {
    Muster();
    PlayerInfo& run = MyRun();
    run.AwardCardID = "Brewer";
    run.SrandSeed = 9;
    run.FactionEffecEnchant = true;
    run.NewHero = "Escape_Yuly";
    run.AddExtraBattleBuff_Limited("BattleEnemy1HP", 2);
    run.AddExtraBattleBuff_Unlimited("HalfEnergeAndCardUsage");
    run.AddExtraBattleBuff_Unlimited("HalfEnergeAndCardUsage");
    run.BossHpInfos = Table<int>{{"Yan", 40}};
    run.ReadyToUnlock = Table<std::vector<std::string>>{{"Auland", {"Barlok"}}};
    run.CurrencyMult = 1.5f;
    run.SetStartFloor(3);

    const auto read = run.Clone<PlayerInfo>();
    EXPECT_EQ(BytesOf(*read), BytesOf(run));
    EXPECT_EQ(std::tuple(read->SrandSeed, read->FactionEffecEnchant, read->NewHero),
              std::tuple(0, false, std::optional<std::string>()));
}

TEST_F(RecordsTest, DifficultyRowsAreNamedAfterTheDifficulty) {
    // The level is appended for Suffering alone: level 2 gives Suffering2, while Hard at level 3
    // stays plain Hard.
    for (const auto& [difficulty, level, id] : {std::tuple(Difficulty::Normal, 0, "Normal"),
                                                {Difficulty::Hard, 3, "Hard"},
                                                {Difficulty::Suffering, 2, "Suffering2"}}) {
        PlayerInfo pi;
        pi.Difficulty = difficulty;
        pi.SufferingLv = level;
        EXPECT_EQ(pi.DifficultyID(), id);
    }
}

// One battle takes one off each count. Once goes from 1 to 0 and is removed. Twice was added with
// 5 and then 2; the later number replaces the first, so it ends at 1. Never goes from 0 to -1 and
// stays, as a count below nought does not remove it.
TEST_F(RecordsTest, ALimitedBuffGoesWhenItsCountReachesExactlyNought) {
    PlayerInfo pi;
    pi.AddExtraBattleBuff_Limited("Once", 1);
    pi.AddExtraBattleBuff_Limited("Twice", 5);
    pi.AddExtraBattleBuff_Limited("Twice", 2);
    pi.AddExtraBattleBuff_Limited("Never", 0);
    pi.BattleBuffAfterBattle_Limited();
    EXPECT_EQ(pi.ExtraBattleBuff_Limited, (Table<int>{{"Twice", 1}, {"Never", -1}}));
}

TEST_F(RecordsTest, ANewInnRoomIsNumberedByTheRoomsBeforeIt) {
    Player p;
    // Returns the number of rooms after adding, while the new room's key is the number before: the
    // first call returns 1 and creates room 0.
    EXPECT_EQ(p.InnAddRoom(), 1);
    p.InnRoomHeroChange(0, "Ward");
    EXPECT_EQ(p.InnAddRoom(), 2);
    EXPECT_EQ(p.InnAddRoom(), 3);
    // There is no room 7, so the change is ignored and no room is created for Pippa.
    p.InnRoomHeroChange(7, "Pippa");
    EXPECT_EQ(p.GetInnRoomsAndHeros(),
              (IntTable<std::optional<std::string>>{{0, "Ward"}, {1, std::nullopt}, {2, std::nullopt}}));
}

TEST_F(RecordsTest, NewProfiles) {
    // The hero list is split at the ampersand. Both this and the time offset must be set before
    // the profile is created, since it takes them over then.
    Data.Config.FactionInfoDic.At("Chantigard").heros = "Ward&Pippa";
    Time.Offset = std::chrono::hours(8);
    const PlayerPtr plain = Player::CreatePlayer(1, false);
    EXPECT_EQ(plain->ID, "savedata1");
    EXPECT_EQ(plain->CreateTime, "2025-06-11 20:00:00");
    EXPECT_THAT(plain->DefaultHeros.At("Chantigard"), ElementsAre("Ward", "Pippa"));
    // The Auland row is left as it was loaded. Which heroes are picked is not fixed, so the test
    // checks that there are four and that they belong to the faction's original ones.
    EXPECT_THAT(plain->DefaultHeros.At("Auland"), testing::SizeIs(4));
    EXPECT_THAT(plain->DefaultHeros.At("Auland"),
                testing::IsSubsetOf(Data.Config.FactionInfoDic.At("Auland").OriginalHeros()));
    EXPECT_FALSE(plain->CheckDifficultyUnlocked(Difficulty::Easy));

    // Cloned before the checks, so they also show that the hard-core profile's head start is
    // stored and not just set in memory.
    const PlayerPtr hard = Player::CreatePlayer(2, true)->Clone<Player>();
    EXPECT_TRUE(hard->OnHardMode() && hard->GuideFinished && hard->CheckDifficultyUnlocked(Difficulty::Suffering));
    EXPECT_THAT(hard->GetUnLockBuilding(), testing::IsSupersetOf({"Sakia", "Officer", "RavenEye"}));
    EXPECT_THAT(hard->GetUnLockBuilding(), testing::Not(testing::Contains("Inn")));
    EXPECT_THAT(hard->GetUnLockHeros(), testing::UnorderedElementsAreArray(Me().GetUnLockHeros()));
    EXPECT_EQ(hard->GetDefaultEquips(), (SlotIDs{"RustedSword", "LinenGarb", {}, {}, "Saline"}));
    EXPECT_THAT(hard->GetUnLockEquips().Keys(), testing::IsSupersetOf({"RustedSword", "LinenGarb", "Saline"}));
}

TEST_F(RecordsTest, LockedBuildingsHideWhatTheyHold) {
    // The values are stored even while their building is locked, but the getters answer 0 or
    // nothing. Unlocking the three buildings makes the same values visible without setting them
    // again.
    Player p;
    p.ChangeStatueLevel("EN", 2);
    p.SetDefaultEquip("Saline", 4);
    p.SetDefaultOfficer("Brewer");
    // Asks the getters afresh on each call, so it can be compared before and after the unlocking.
    const auto seen = [&] {
        return std::tuple(p.GetStatueInfos().At("EN"), p.GetDefaultEquips()[4].has_value(),
                          p.DefaultOfficer().has_value());
    };
    EXPECT_EQ(seen(), std::tuple(0, false, false));
    for (const char* building : {"Statue", "Armory", "Officer"}) p.UnLockBuilding(building);
    EXPECT_EQ(seen(), std::tuple(2, true, true));

    // An unknown statue or piece of equipment is an error that stops the call, unlike the locked
    // buildings above, which merely hide their values.
    EXPECT_EQ(FailureOf([&] { p.ChangeStatueLevel("Luck", 1); }), "神像Luck不存在");
    EXPECT_EQ(FailureOf([&] { p.UnLockEquip("Spoon"); }), "正在解锁非法的装备Spoon");
}

TEST_F(RecordsTest, FactionsChangeGainsAndPrices) {
    struct Case {
        const char* Faction;
        bool Strengthened;
        int Gain, Exchange, Revive;
    };
    // The base gain is 7 x 1.5, which comes out as 10. Auland raises it to 12, or 14 when
    // strengthened. A strengthened Chantigard lowers the exchange cost from 3 to 2, and
    // strengthened GuardiansOfNature the revival from 5 to 3.
    for (const Case& c :
         {Case{"Auland", false, 12, 3, 5}, Case{"Auland", true, 14, 3, 5}, Case{"Chantigard", false, 10, 3, 5},
          Case{"Chantigard", true, 10, 2, 5}, Case{"GuardiansOfNature", true, 10, 3, 3}}) {
        PlayerInfo pi;
        pi.CurFaction = c.Faction;
        pi.FactionEffecEnchant = c.Strengthened;
        pi.CurrencyMult = 1.5f;
        pi.ExchangeTime = 3;
        pi.ReviveTime = 5;
        EXPECT_EQ(std::tuple(pi.GetCurrency(Coins, 7), pi.ExchangeCost(), pi.ReviveCost()),
                  std::tuple(c.Gain, c.Exchange, c.Revive))
            << c.Faction;
        // GetCurrency books the gain as well as returning it, so the total grows by the raised
        // amount and not by the 7 asked for.
        EXPECT_EQ(pi.GetAbyssCoinTotal, c.Gain);

        // With this switch off, a gain is worth 0. The medals spent next count towards ConsumeNum
        // but leave the coins alone.
        pi.CanGetAbyssCoin = false;
        EXPECT_EQ(pi.GetCurrency(Coins, 7), 0);
        pi.ConsumeCurrency(CurrencyType::Medal, 2);
        EXPECT_EQ(std::pair(pi.AbyssCoin, pi.ConsumeNum), std::pair(c.Gain, 2));
    }
}

TEST_F(RecordsTest, EquipmentFindsItsSlot) {
    PlayerInfo pi;
    // Adds the same piece twice on purpose; the second time must neither store it again nor
    // renumber it. The four calls below thus give Piece0 to Piece3.
    const auto add = [&](EquipType type) {
        const auto equip = std::make_shared<Equip>();
        equip->ID = "Piece";
        equip->EquipType = type;
        pi.AddEquip(equip);
        pi.AddEquip(equip);
        return equip->UID.value();
    };
    // The first two trinkets take slots 2 and 3, and the third finds no free one. The potion goes
    // to slot 4.
    EXPECT_TRUE(pi.SetEquip(add(EquipType::Trinket)));
    EXPECT_TRUE(pi.SetEquip(add(EquipType::Trinket)));
    EXPECT_FALSE(pi.SetEquip(add(EquipType::Trinket)));
    EXPECT_TRUE(pi.SetEquip(add(EquipType::Potion)));
    EXPECT_EQ(FailureOf([&] { pi.SetEquip("Piece3", 3); }), "EquipType not match");
    // Slot 0 does not take a trinket, so the swap is refused. In slot 3, Piece2 replaces Piece1.
    EXPECT_FALSE(pi.UnsetAndSetEquip(0, "Piece2"));
    EXPECT_TRUE(pi.UnsetAndSetEquip(3, "Piece2"));

    // Holds on to the piece, so that its cleared UID can be checked after the run has let go of
    // it.
    const EquipPtr removed = pi.GetEquipByUID("Piece0");
    pi.RemoveEquip("Piece0");
    EXPECT_FALSE(removed->UID);
    // Removing Piece0 also empties slot 2, where it was worn. Three of the four pieces remain,
    // Piece1 among them, though it is no longer worn.
    EXPECT_EQ(pi.EquipId4Equipped, (SlotIDs{{}, {}, {}, "Piece2", "Piece3"}));
    EXPECT_EQ(pi.AllEquips.size(), 3u);
}

TEST_F(RecordsTest, OnlyLivingHeroesOfTheRunTakeFreeSlots) {
    PlayerInfo pi;
    for (const char* id : {"Ward", "Alta", "Tessa"}) TrialCard::CreateTrialCard(HeroInfo(id, 2))->OnSelected(pi);
    // The order matters: Tessa must be in slot 1 before she dies. Her death frees that slot, and a
    // second death is refused.
    EXPECT_TRUE(pi.InTeam("Ward", 0) && pi.InTeam("Tessa", 1) && pi.HeroDead("Tessa"));
    EXPECT_FALSE(pi.HeroDead("Tessa"));
    // Four reasons for a refusal: slot 0 is taken by Ward, Ward already has a slot, Tessa is dead,
    // and Pippa is not in the run. The party must be unchanged afterwards.
    for (const auto& [id, slot] : {std::pair("Alta", 0), {"Ward", 2}, {"Tessa", 2}, {"Pippa", 2}}) {
        EXPECT_FALSE(pi.InTeam(id, slot)) << id;
    }
    EXPECT_EQ(pi.HeroIdInParty, (SlotIDs{"Ward", {}, {}, {}}));
    EXPECT_EQ(pi.GetHerosInParty()[0]->Lv, 2);

    // A hero who leaves the run also leaves his slot. The party keeps its four places, now empty.
    pi.RemoveHeroInfo("Ward");
    EXPECT_EQ(pi.HeroIdInParty, SlotIDs(4));
    EXPECT_EQ(FailureOf([] { TrialCard::CreateTrialCard("nil"); }), "unexpected type : nil");
}

} // namespace
} // namespace Quorin
