/*
 * Compares saved battle results and rewards byte for byte with layouts written out by hand, so a
 * reordered, added or resized field fails here. Stored gives a record's real bytes and Framed
 * builds the expected ones from plain values.
 */
#include "battle/records/BattleResult.h"
#include "battle/records/BattleReward.h"
#include "battle/records/EquipFactory.h"
#include "data/GameData.h"
#include "data/HeroInfo.h"
#include "framework/bytes/RingBuffer.h"
#include "framework/bytes/WriteBuffer.h"
#include "support/battle/Skirmish.h"

namespace Quorin {
namespace {

// Writes the fields in order behind their total length. The body has to be finished first, because
// its length goes in front of it.
template <class... Fields>
Bytes Framed(const Fields&... fields) {
    WriteBuffer body;
    (body.Write(fields), ...);
    WriteBuffer frame;
    frame.Write(body.Available());
    frame.Write(body.Data());
    return frame.Data();
}

Bytes Stored(const SerializableData& record) {
    WriteBuffer buffer;
    record.Serialize(buffer);
    return buffer.Data();
}

TEST(BattleResult, KeepsItsStoredLayoutAndReadsShorterRecords) {
    BattleResult result;
    result.BtType = "Boss";
    result.Win = WinInfo::AllDead;
    result.HeroStates.Add("Enoch", HeroHealtyState::Dead);
    result.BossStatesHp = {{{"Dragon", 70}}};
    result.AbyssCoin = 1, result.Medal = 2, result.Cipee = 3, result.Hiralion = 4;
    EXPECT_EQ(Stored(result), Framed("Boss", 3, 1, "Enoch", 3, false, true, 1, "Dragon", 70, 1, 2, 3, 4));
    EXPECT_EQ(Stored(*result.Clone<BattleResult>()), Stored(result));

    // This record ends after the hero states. Fields it contains are overwritten, Ward is added
    // beside Enoch, and the fields past its end keep the values they had.
    RingBuffer older(Framed("Elite", 1, 1, "Ward", 0));
    result.Deserialize(older);
    EXPECT_EQ(Stored(result), Framed("Elite", 1, 2, "Enoch", 3, "Ward", 0, false, true, 1, "Dragon", 70, 1, 2, 3, 4));
}

TEST(BattleResult, AnEmptyRecordAndALostBossBattleHaveTheirExactSize) {
    BattleResult lost;
    lost.BtType = "Boss";
    lost.Win = WinInfo::AllDead;
    lost.HeroStates.Add("Enoch", HeroHealtyState::Dead);
    const Bytes stored = Stored(lost);
    // Four bytes of length, then 47: 8 for "Boss", 4 for Win, 4 for the count, 9 and 4 for Enoch,
    // 2 flags and four numbers of 4 each.
    EXPECT_EQ(stored.size(), 51u);
    EXPECT_EQ(stored, Framed("Boss", 3, 1, "Enoch", 3, false, false, 0, 0, 0, 0));
    EXPECT_EQ(stored[0], 47);

    BattleResult read;
    read.BossHpInfos = {{{"Wyrm", 5}}};
    read.BossStatesHp.emplace();
    read.Medal = 8;
    // Unlike a short record, a complete one with empty fields does clear what was there.
    RingBuffer empty(Stored(BattleResult()));
    read.Deserialize(empty);
    EXPECT_EQ(read.BtType, std::nullopt);
    EXPECT_EQ(read.Win, WinInfo::NotEnd);
    EXPECT_EQ(read.HeroStates.Count(), 0);
    EXPECT_EQ(read.BossHpInfos, std::nullopt);
    EXPECT_EQ(read.BossStatesHp, std::nullopt);
    EXPECT_EQ(read.Medal, 0);
}

using BattleRewards = BattleTest;

TEST_F(BattleRewards, KeepTheirStoredLayoutWithThePieceLast) {
    BattleReward reward;
    // A new reward has its three lists present but empty, written as true and 0; a reset list is a
    // single false, as for ChestCardCurrency below.
    EXPECT_EQ(Stored(reward), Framed(std::nullopt, 0, false, true, 0, true, 0, true, 0, std::nullopt, false));

    Data().Equips.Set("Stick", {.eType = "Weapon"});
    reward.BattleType = "Elite";
    reward.Floor = 2;
    reward.HeroInfo = std::make_shared<HeroInfo>("Ward");
    reward.Equip = QuorinFactory::EquipFactory().CreateEquip("Stick");
    reward.RewardCards = {{"Banker"}};
    reward.BattleCurrency->push_back(std::make_shared<Currency>(CurrencyType::Medal, 9));
    reward.ChestCardCurrency.reset();
    reward.SelectType = "Hero";
    WriteBuffer piece;
    reward.Equip->Serialize(piece);
    // The hero and the currency carry lengths of their own; the piece is written without one.
    EXPECT_EQ(Stored(*reward.Clone<BattleReward>()),
              Framed("Elite", 2, true, Stored(*reward.HeroInfo), true, 1, "Banker", true, 1, true, Framed(1, 9), false,
                     "Hero", true, piece.Data()));
}

} // namespace
} // namespace Quorin
