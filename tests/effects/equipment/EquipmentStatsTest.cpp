/*
 * Checks what worn pieces do to stats, healing, shields and energy, and that enchantments survive
 * being saved. Pieces are put on before Begin or Duel applies them, and tests then read the units'
 * values directly or after blows, heals and turns. The order of wearing matters, because
 * application runs backwards through the pieces.
 */
#include "battle/records/EquipAttr.h"
#include "battle/records/EquipFactory.h"
#include "data/GameData.h"
#include "effects/equipment/GroundEffectTest.h"
#include "framework/bytes/RingBuffer.h"
#include "framework/bytes/WriteBuffer.h"

namespace Quorin {
namespace {

class EquipmentStats : public GroundEffectTest {
protected:
    /// Pieces apply from the last worn to the first.
    void WearPiece(EquipType type, int each, const Brought& attr = {"DamageMore", 0}) {
        // The default attribute adds 0 percent, so such a piece counts by its stats alone.
        const EquipPtr piece = WearAttr(attr.ID, attr.P0);
        piece->EquipType = type;
        piece->MaxHP = piece->MaxES = piece->ATK = piece->POW = piece->ARM = piece->RES = each;
    }

    Actor<Hero> AddLateHero(const UnitSetup& unit) {
        auto late = AddHero(unit);
        // Begin has already handed out the equipment, so a hero who joins later must be given it
        // separately.
        Arrange([&] { Battle().SetEquipsAttrToHero(TheRun().EquippedPieces(), late); });
        return late;
    }
};

TEST_F(EquipmentStats, EachPieceBringsItsOwnBuffsAndTakesBackOnlyThose) {
    const auto worn = [&] {
        std::vector<std::pair<int, int>> valuesAndTeams;
        // Other ground buffs are skipped, and the order of the list is kept because the test
        // compares it.
        for (const Buff* buff : Battle().GroundBuffs) {
            if (const auto* own = As<EquipAttrBuff>(buff)) valuesAndTeams.emplace_back(own->P0(), own->Team);
        }
        return valuesAndTeams;
    };
    hero = AddHero();
    foe = AddEnemy();
    const EquipPtr first = WearAttr("DamageMore", 25);
    const EquipPtr second = WearAttr("DamageMore", 15);
    const auto enchantment = EquipFactory::Instance().CreateEnchantAttr("DamageMore10", true);
    // A fixed value makes the sum known: 15 + 10 + 25 is the 50 percent expected below.
    enchantment->P0 = 10;
    second->SetEnchantAttr(enchantment);
    const EquipPtr bare = WearAttr("DamageMore");
    bare->Attrs.clear();
    // A piece without attributes still counts: its 4 attack makes every blow start from 104.
    bare->ATK = 4;
    Begin();
    // From the last piece to the first, each piece's attributes before its enchantments.
    EXPECT_EQ(worn(), (std::vector<std::pair<int, int>>{{15, 1}, {10, 1}, {25, 1}}));
    EXPECT_TRUE(Battle().Equips.At(bare));
    Attack(hero, foe);
    EXPECT_EQ(Lost(foe), 104 * 150 / 100);

    // Removing the piece takes both its 15 and the 10 of its enchantment, so the next blow deals
    // 104 * 125 / 100 = 130.
    Arrange([&] { Battle().UnsetEquipInBattle(second, Teams::Player); });
    EXPECT_EQ(worn(), (std::vector<std::pair<int, int>>{{25, 1}}));
    Ready(hero);
    Attack(hero, foe);
    EXPECT_EQ(Lost(foe), 156 + 104 * 125 / 100);

    // In a battle of this type the equipment gives neither buffs nor stats, so the attack stays at
    // 100 without the 5.
    Reset({.Type = "Escape"});
    hero = AddHero();
    AddEnemy();
    WearAttr("DamageMore", 25)->ATK = 5;
    Begin();
    EXPECT_EQ(worn(), (std::vector<std::pair<int, int>>{}));
    EXPECT_EQ(hero->ATK, 100);
}

TEST_F(EquipmentStats, ABanTakesBackEarlierPiecesAndRefusesLaterOnesButNotItsOwn) {
    for (const auto& [ban, type] : {std::pair{"NoWeapon", EquipType::Weapon}, {"NoArmor", EquipType::Armor}}) {
        Reset();
        hero = AddHero();
        foe = AddEnemy();
        WearPiece(type, 2, {"DamagedLess", 50});
        WearPiece(EquipType::Trinket, 4);
        WearPiece(type, 8, {ban});
        // Worn last, this piece applies first and is taken back by the ban. The piece of 2 comes
        // after the ban and is refused. That leaves 4 + 8, and neither DamagedLess remains to
        // halve the blow.
        WearPiece(type, 16, {"DamagedLess", 50});
        Begin();
        EXPECT_EQ(hero->ATK, 100 + 4 + 8) << ban;
        Attack(foe, hero);
        EXPECT_EQ(Lost(hero), 89) << ban; // 100 against 12 armour
    }
}

TEST_F(EquipmentStats, OverwrittenStatsIgnoreEveryOtherPiece) {
    hero = AddHero({.MaxES = 30, .ARM = 30, .RES = 30});
    AddEnemy();
    // This piece applies after the overwriting ones and the potion before them, so both orders are
    // covered. Attack is not overwritten and gains 5 + 10.
    WearPiece(EquipType::Weapon, 5);
    for (const Brought& attr : {Brought{"MaxHP", 60}, {"NoSHD", 7}, {"NoARM"}, {"NoRES"}}) Bring(attr);
    WearPiece(EquipType::Potion, 10);
    Begin();
    const auto stats = [](const Warrior* u) {
        return std::array{u->HP, u->MaxHP, u->MaxES, u->TotalARM(), u->TotalRES(), u->ATK};
    };
    // Defences gained in mid-battle must be ignored too, not just those present at the start.
    Arrange([&] {
        Battle().AddARM(hero, 0, 9);
        Battle().AddRES(hero, 0, 9);
    });
    EXPECT_EQ(stats(hero), (std::array{60, 60, 7, 0, 0, 115}));
    // A late hero keeps its own shield and defences.
    EXPECT_EQ(stats(AddLateHero({.MaxES = 30, .ARM = 30, .RES = 30})), (std::array{60, 60, 30, 30, 30, 115}));
}

TEST_F(EquipmentStats, OffenceFollowsDefence) {
    hero = AddHero({.ARM = 12, .RES = 20});
    foe = AddEnemy({.ARM = 12});
    WearPiece(EquipType::Weapon, 1);
    Bring({"AttackArmor"});
    Bring({"PowerResistance"});
    Begin();
    EXPECT_EQ(std::pair(hero->ATK, hero->POW), std::pair(101 + 13, 1 + 21));
    // The second argument is a percentage and the third a flat amount: armour goes from 13 to 8,
    // resistance from 21 to 42. The bonus must follow, and the foe's attack must not.
    Arrange([&] {
        Battle().AddARM(hero, 0, -5);
        Battle().AddRES(hero, 100, 0);
        Battle().AddARM(foe, 0, -5);
    });
    EXPECT_EQ(std::pair(hero->ATK, hero->POW), std::pair(101 + 8, 1 + 42));
    EXPECT_EQ(foe->ATK, 100);
    EXPECT_EQ(AddLateHero({.ARM = 3})->ATK, 101 + 4);
}

TEST_F(EquipmentStats, HealingIsStrengthenedDivertedOrLetThrough) {
    const struct {
        Brought Effect;
        std::vector<std::string> Statuses;
        int HP, ES;
    } cases[]{
        {{"RecoveryMore", 50}, {}, 15, 0},
        {{"HpToShd"}, {}, 0, 10},
        {{"TraumaLife", 40}, {}, 10, 0},
        {{"TraumaLife", 40}, {"Untreatable"}, 4, 0},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.Effect.ID);
        Duel({row.Effect}, {.Hero = {.HP = 500, .MaxES = 50}, .Foe = {.HP = 500}, .OnHero = row.Statuses});
        EXPECT_EQ(Battle().SimulateAddHP(hero, 10), row.HP);
        Heal(hero, 10);
        // A loss is neither strengthened nor diverted, and it leaves the shield alone, so each row
        // ends at 500 + HP - 100.
        Heal(hero, -100);
        Heal(foe, 10);
        EXPECT_EQ(hero->HP, 400 + row.HP);
        EXPECT_EQ(hero->ES, row.ES);
        EXPECT_EQ(foe->HP, 510);
    }
}

TEST_F(EquipmentStats, AHealBecomesShieldOnceAndKeptShieldAddsUpToAll) {
    // The second piece finds the heal already turned aside.
    Duel({{"HpToShd"}, {"HpToShd"}}, {.Hero = {.HP = 500, .MaxES = 50}});
    Heal(hero, 12);
    EXPECT_EQ(std::pair(hero->HP, hero->ES), std::pair(500, 12));

    // One piece keeps 60 percent of 20, which is 12. Two would keep 120 percent, but no more than
    // the 20 there is.
    for (const auto& [pieces, kept] : {std::pair{1, 12}, {2, 20}}) {
        Duel(std::vector<Brought>(pieces, {"ShdKeepScale", 60}), {.Hero = {.ES = 20}});
        EndTurn();
        EXPECT_EQ(hero->ES, kept) << pieces;
    }
}

TEST_F(EquipmentStats, EnergyPaysForALossOfTenHealth) {
    const struct {
        int P0, Energy, Lost, EnergyLeft;
    } cases[]{{3, 10, 0, 6}, {3, 4, 0, 0}, {3, 2, 4, 0}, {3, 0, 10, 0}, {5, 10, 0, 8}, {0, 10, 0, 10}};
    // Each point of energy pays for P0 health, rounded up: at 3, a loss of 10 costs 4 energy, and
    // 2 energy cover 6 and leave 4 to lose. A P0 of 0 cancels the loss for free. Neither the
    // simulation nor the foe's loss may spend energy.
    for (const auto& row : cases) {
        Duel({{"EnergyHP", row.P0}});
        SetEnergy(row.Energy);
        EXPECT_EQ(Battle().SimulateAddHP(hero, -10), -row.Lost);
        Heal(foe, -10);
        Heal(hero, -10);
        EXPECT_EQ(std::pair(Lost(hero), Battle().Energy), std::pair(row.Lost, row.EnergyLeft));
    }
}

TEST_F(EquipmentStats, TurnsRestoreHealthAndShield) {
    Duel({{"StartAddHP", 10}, {"StartAddShd", 10}, {"ShdOnce"}, {"ShdKeepScale", 60}},
         {.Hero = {.HP = 20, .MaxHP = 55, .MaxES = 50}, .Foe = {.ES = 50}});
    // A tenth of 55 is 5.5, of which 5 is healed. ShdOnce fills the shield at the start only: the
    // next turn keeps 60 percent of 50 and adds 5.
    EXPECT_EQ(std::pair(hero->HP, hero->ES), std::pair(25, 50));
    EndTurn();
    EXPECT_EQ(std::pair(hero->HP, hero->ES), std::pair(30, 30 + 5));
    EXPECT_EQ(foe->ES, 0);
}

TEST_F(EquipmentStats, TheWeakDieAtTheTurnsEndAndOnlySurvivorsRecover) {
    hero = AddHero({.HP = 310});
    auto weak = AddHero({.HP = 300});
    foe = AddEnemy({.HP = 100});
    Bring({"EndRisk"});
    Bring({"BattleEndRecover"});
    // At 300 of 1000 health the second hero dies here, while 310 is enough to survive. The victory
    // then heals the living hero in full and does not revive the dead one.
    EndTurn();
    Attack(hero, foe);
    EXPECT_EQ(Result(), WinInfo::Win);
    EXPECT_EQ(hero->HP, 1000);
    EXPECT_TRUE(weak->IsDead());
}

TEST_F(EquipmentStats, EveryEnchantmentSurvivesASaveAtEveryLevel) {
    const EquipFactory& factory = EquipFactory::Instance();
    // The seed runs on across levels and enchantments, so no two pieces share one.
    for (int seed = 1; const auto& [id, row] : Data().EnchantAttrs) {
        for (int level = row.StartLevel; level <= row.MaxEffectEnchantLevel(); ++level) {
            const EquipPtr piece = factory.CreateEquip("CodeofDarkness");
            const auto enchantment = factory.CreateEnchantAttr(id, seed++);
            enchantment->SetLevel(level);
            piece->SetEnchantAttr(enchantment);
            WriteBuffer written;
            piece->Serialize(written);
            RingBuffer stored(written.Data());

            const auto read = Equip::Deserialize(stored)->EnchantAttrs.at(row.type);
            // This must stop the test, since the next line reads through the pointer.
            ASSERT_TRUE(read) << id;
            EXPECT_EQ(std::tuple(read->ID, read->P0, read->EnchantLevel()), std::tuple(id, enchantment->P0, level));
        }
    }
}

} // namespace
} // namespace Quorin
