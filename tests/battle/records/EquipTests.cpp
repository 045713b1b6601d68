/*
 * Follows a piece of equipment from its table row through enchanting, saving, sorting and battle
 * use to its displayed text. Small tables and a registry of do-nothing buffs replace the game's
 * own, which makes each value traceable to a cell. The factory creates pieces from a row and
 * attributes from the registry, while reading a saved piece goes through Equip itself. Enchantment
 * values are rolled from a seed, so a test can repeat the roll with SRandom.
 */
#include "battle/map/BattleMap.h"
#include "battle/pve/BattleModes.h"
#include "battle/records/EquipAttr.h"
#include "battle/records/EquipFactory.h"
#include "battle/text/DisplayText.h"
#include "battle/units/Boss.h"
#include "battle/units/Hero.h"
#include "data/GameData.h"
#include "data/HeroInfo.h"
#include "framework/bytes/RingBuffer.h"
#include "framework/bytes/WriteBuffer.h"
#include "support/common/CapturedLog.h"
#include "support/common/FailureOf.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Quorin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class ProbeBuff final : public EquipAttrBuff {};

AssetStore EquipmentTables() {
    AssetStore assets;
    // Cells are split by * and lists within a cell by &, so Keen&15 is an attribute with its
    // value. Trailing cells may be left out, as for Axe. The run of stars in Ring leaves its stats
    // and enchantment slots blank.
    assets.Override("Config/equipNew",
                    "ID*eType*Lv*MaxHP*ATK*RES*Enc*EncOP*EnchantAttrs1*EnchantAttrs2\n"
                    "Sword*Weapon*2*30*5*-3*1*1&1&0&1*Keen&15*Heavy&-2\n"
                    "Axe*Weapon*2\nKnife*Weapon*1\nMail*Armor*2\nRing*Trinket*1******Unknown*Keen");
    assets.Override("Config/enchantattr",
                    "id,enable,p0min,p0max,lv1UpLimiet,lv2UpLimiet,lv3UpLimiet,StartLevel\n"
                    "Sharp,1,5,900,100,200,200,1\nTough,0,5,9,0,0,0,3");
    return assets;
}

EquipRegistry Probes() {
    EquipRegistry registry;
    registry.AddAttr<ProbeBuff>("Keen");
    registry.AddAttr<ProbeBuff>("Heavy");
    registry.AddEnchant<ProbeBuff>("Sharp", EnchantAttrType::Attack);
    registry.AddEnchant<ProbeBuff>("Tough", EnchantAttrType::Defence);
    // Registered without a row in the table, the reverse of Unknown, which has a cell in Ring but
    // no registration.
    registry.AddEnchant<ProbeBuff>("Rowless", EnchantAttrType::Special);
    return registry;
}

class Equipment : public testing::Test {
protected:
    EquipPtr EnchantedSword(int seed, int level) {
        EquipPtr sword = factory.CreateEquip("Sword");
        // The level is set once the enchantment is in the piece; slot 0 is where an Attack
        // enchantment goes.
        sword->SetEnchantAttr(factory.CreateEnchantAttr("Sharp", seed));
        sword->EnchantAttrs[0]->SetLevel(level);
        return sword;
    }

    static EquipPtr Read(const WriteBuffer& written) {
        RingBuffer reader(written.Data());
        return Equip::Deserialize(reader);
    }

    static std::unique_ptr<BattleMap> Field() {
        return std::make_unique<BattleMap>(10, 6, [](int, int) { return TileType::Ground; });
    }

    // The factory and DisplayText are not handed the tables or texts but find them on their own.
    // Members are built in the order declared, so the tables exist before the factory does.
    GameData data{EquipmentTables()};
    EquipFactory factory{Probes()};
    ClientConfig texts;
    CapturedLog log;
};

TEST_F(Equipment, IsBuiltFromItsRow) {
    // EncOP 1&1&0&1 opens slots 0, 1 and 3, and Sharp fills slot 0. The exchange offers Axe alone:
    // Knife is of a lower level and Mail of another type.
    EXPECT_THAT(EnchantedSword(1, 1)->EmptyEnchantSlot(), ElementsAre(1, 3));
    EXPECT_THAT(factory.CanExchangeTo(*factory.CreateEquip("Sword")), ElementsAre("Axe"));
    EXPECT_EQ(FailureOf([&] { factory.CreateEquip("Spoon"); }), "no such equipment: Spoon");

    const EquipPtr ring = factory.CreateEquip("Ring");
    EXPECT_EQ(ring->EnchantLevel(), 7);
    EXPECT_EQ(factory.CreateEquip("Sword")->EnchantLevel(), 2);
    EXPECT_FALSE(EquipFactoryEx::CanExchange(*ring));
    EXPECT_THAT(ring->EmptyEnchantSlot(), IsEmpty());
    // An unregistered attribute is logged and left out, and the piece is still made.
    EXPECT_EQ(ring->Attrs.size(), 1u);
    EXPECT_THAT(log.Messages, ElementsAre("type doesn't exist : Unknown"));
}

// The loader reads each row's type, enchantment slots and attributes once; a row whose cells do not read must
// still load and fail only when a piece of it is made, as it did when every piece read its row anew.
TEST(EquipmentRows, ACellThatDoesNotReadFailsOnlyWhereAPieceIsMade) {
    AssetStore assets = EquipmentTables();
    assets.Override("Config/equipNew",
                    "ID*eType*Lv*EnchantAttrs1*EnchantAttrs2\n"
                    "Sword*Weapon*2*Keen&15*Heavy&-2\nHat*Crown*1\nCharm*Trinket*1*Keen&lots\n");
    GameData data{assets};
    EquipFactory factory{Probes()};

    const EquipPtr first = factory.CreateEquip("Sword");
    const EquipPtr second = factory.CreateEquip("Sword");
    ASSERT_EQ(second->Attrs.size(), 2u);
    EXPECT_EQ(std::tuple(second->Attrs[0]->ID, second->Attrs[0]->P0, second->Attrs[1]->P0), std::tuple("Keen", 15, -2));
    // Each piece has attributes of its own: taking a piece back removes the buffs of its own attributes.
    EXPECT_NE(first->Attrs[0], second->Attrs[0]);

    EXPECT_THAT(FailureOf([&] { factory.CreateEquip("Hat"); }), testing::HasSubstr("Crown"));
    EXPECT_THAT(FailureOf([&] { factory.CreateEquip("Charm"); }), testing::HasSubstr("lots"));
}

TEST_F(Equipment, AnEnchantmentRollsFromItsSeedWithinItsLevel) {
    // The upper bound is exclusive, so 901 allows the row's maximum of 900. Setting a level rolls
    // again from the same seed within narrower limits: 5 to 100 at level 0, 100 to 200 at level 2.
    // At level 3 both limits are 200.
    EXPECT_EQ(factory.CreateEnchantAttr("Sharp", 42)->P0, SRandom(42).Next(5, 901));
    EXPECT_EQ(EnchantedSword(42, 0)->EnchantAttrs[0]->P0, SRandom(42).Next(5, 101));
    EXPECT_EQ(EnchantedSword(42, 2)->EnchantAttrs[0]->P0, SRandom(42).Next(100, 201));
    EXPECT_EQ(EnchantedSword(42, 3)->EnchantAttrs[0]->P0, 200);
    // A bool in place of a seed asks for a fixed value, the minimum for false and the maximum for
    // true, and no roll takes place. Tough gives 0 either way, despite its row's 5 to 9.
    EXPECT_EQ(factory.CreateEnchantAttr("Sharp", false)->P0, 5);
    const auto preset = factory.CreateEnchantAttr("Sharp", true);
    EXPECT_EQ(std::tuple(preset->P0, preset->SrandSeed, preset->EnchantLevel()), std::tuple(900, 0, 1));
    EXPECT_EQ(factory.CreateEnchantAttr("Tough", true)->P0, 0);

    const auto valueless = factory.CreateEnchantAttr("Tough", 42);
    valueless->SetLevel(5);
    EXPECT_EQ(valueless->P0, 0);
    EXPECT_EQ(valueless->EnchantLevel(), 3);

    // Both give null, but only the registered name without a row is logged.
    EXPECT_EQ(factory.CreateEnchantAttr("Unregistered", 1), nullptr);
    EXPECT_EQ(factory.CreateEnchantAttr("Rowless", 1), nullptr);
    EXPECT_THAT(log.Messages, ElementsAre(StartsWith("Rowless构造异常,构造函数")));
}

TEST_F(Equipment, SurvivesSavingAndCloning) {
    const EquipPtr sword = EnchantedSword(42, 2);
    EXPECT_TRUE(sword->SetUID(12));
    EXPECT_FALSE(sword->SetUID(13));
    WriteBuffer written;
    sword->Serialize(written);

    // Saved are the ID, the UID number and, for each slot, the enchantment's ID, seed and level;
    // an empty slot takes four zero bytes. The value is not among them: reading rolls it again
    // from seed 42 at level 2.
    EXPECT_EQ(written.Data(),
              (Bytes{5,   0,  0, 0, 'S', 'w', 'o', 'r', 'd', 12, 0, 0, 0, 5, 0, 0, 0, 'S', 'h', 'a', 'r',
                     'p', 42, 0, 0, 0,   2,   0,   0,   0,   0,  0, 0, 0, 0, 0, 0, 0, 0,   0,   0,   0}));
    EXPECT_EQ(Read(written)->UID, "Sword12");
    EXPECT_EQ(Read(written)->EnchantAttrs[0]->P0, sword->EnchantAttrs[0]->P0);

    const EquipPtr copy = Equip::Clone(*sword);
    EXPECT_FALSE(copy->UID);
    EXPECT_NE(copy->EnchantAttrs[0], sword->EnchantAttrs[0]);
    EXPECT_EQ(copy->EnchantAttrs[0]->P0, sword->EnchantAttrs[0]->P0);
}

TEST_F(Equipment, ReadingDropsRetiredEnchantmentsAndPutsTheRestInTheirOwnSlots) {
    WriteBuffer written;
    written.Write("Sword");
    written.Write(1);
    // Tough is written first yet ends up in slot 1, as the kind of enchantment decides the slot.
    // The seed and level of Retired must still be read past, or Sharp would be read from the wrong
    // place.
    for (const char* id : {"Tough", "Retired", "Sharp"}) {
        written.Write(id);
        written.Write(7);
        written.Write(3);
    }
    written.Write(std::nullopt);

    const EquipPtr sword = Read(written);
    EXPECT_EQ(sword->EnchantAttrs[0]->ID, "Sharp");
    EXPECT_EQ(sword->EnchantAttrs[1]->ID, "Tough");
    EXPECT_THAT(log.Messages, ElementsAre("delete enchantattr Retired,because it is remove on csv"));
}

TEST_F(Equipment, APresetEnchantmentGetsItsValueBackAfterASave) {
    const EquipPtr sword = factory.CreateEquip("Sword");
    // A preset is saved with seed 0, which cannot bring back its 900 by a roll. Restoring does
    // that, and leaves an enchantment rolled from a real seed at its value.
    sword->SetEnchantAttr(factory.CreateEnchantAttr("Sharp", true));
    WriteBuffer written;
    sword->Serialize(written);

    const EquipPtr read = Read(written);
    read->RestorePresetEnchantments();
    EXPECT_EQ(read->EnchantAttrs[0]->P0, 900);

    const EquipPtr rolled = EnchantedSword(42, 3);
    rolled->RestorePresetEnchantments();
    EXPECT_EQ(rolled->EnchantAttrs[0]->P0, 200);
}

TEST_F(Equipment, SortsByTypeThenLevelThenAge) {
    std::vector<EquipPtr> pieces;
    for (const char* id : {"Ring", "Sword", "Mail", "Axe", "Knife"}) {
        pieces.push_back(factory.CreateEquip(id));
        pieces.back()->SetUID(static_cast<int>(pieces.size()));
    }
    std::vector<std::string> ids;
    // Higher levels come first within a type. Axe and Sword are both weapons of level 2, and Axe
    // leads because its UID is the later one, 4 against 2.
    for (const EquipPtr& piece : EquipExt::SortEquip(pieces)) ids.push_back(piece->ID);
    EXPECT_THAT(ids, ElementsAre("Axe", "Sword", "Knife", "Mail", "Ring"));
}

TEST_F(Equipment, TakingAPieceBackUndoesOnlyItsOwnStatsAndBuffs) {
    PVENormal battle(Field(), 1);
    Hero* hero = battle.Make<Hero>(&battle, std::make_shared<HeroInfo>("Al"));
    hero->Team = 1;
    hero->MaxHP = hero->HP = 100;
    battle.AddWarriorAt(0, 0, hero);
    const auto buffValues = [&] {
        std::vector<int> values;
        for (Buff* ground : battle.GroundBuffs) {
            if (auto* buff = As<EquipAttrBuff>(ground); buff && buff->Team == 1) values.push_back(buff->P0());
        }
        return values;
    };

    const EquipPtr sword = EnchantedSword(42, 3);
    const EquipPtr ring = factory.CreateEquip("Ring");
    sword->SetEquipOnPreparingBattle(battle, 1);
    ring->SetEquipOnPreparingBattle(battle, 1);
    // The values are Keen, Heavy and Sharp from the sword, then the ring's Keen, whose cell gives
    // no number. The stats reach the hero at once, so it has to be on the map with its team set
    // beforehand.
    EXPECT_THAT(buffValues(), ElementsAre(15, -2, 200, 0));
    EXPECT_EQ(std::tuple(hero->MaxHP, hero->HP, hero->ATK, hero->RES), std::tuple(130, 130, 5, -3));

    sword->UnSetEquipOnPreparingBattle(battle, 1);
    // The ring's Keen survives although the sword had a Keen too: buffs are removed by the piece's
    // own attributes, not by ID.
    EXPECT_THAT(buffValues(), ElementsAre(0));
    EXPECT_EQ(std::tuple(hero->MaxHP, hero->HP, hero->ATK, hero->RES), std::tuple(100, 100, 0, 0));
}

TEST_F(Equipment, IsDescribedByItsStatsThenItsAttributes) {
    texts.translationTable = {{"最大生命值", "HP"}, {"物理攻击", "ATK"}, {"抵抗", "RES"}};
    texts.equipFuncDesc = {{"Keen", "{0}% keener"}};

    // {0} takes the attribute's value, and an attribute without a text, such as Heavy, shows its
    // ID. Unknown appears for the ring even though no attribute was made for it.
    EXPECT_EQ(DisplayText::EquipFuncDesc(*factory.CreateEquip("Sword")), "HP+30 , ATK+5 , RES-3\n15% keener\nHeavy");
    EXPECT_EQ(DisplayText::EquipFuncDesc(*factory.CreateEquip("Ring")), "Unknown\n0% keener");
    const EquipPtr plain = factory.CreateEquip("Mail");
    // The text uses the piece's current stats, not its row, and leaves out a stat of 0. The line
    // break stays even with no attributes to follow.
    plain->ATK = 5;
    plain->RES = -3;
    EXPECT_EQ(DisplayText::EquipFuncDesc(*plain), "ATK+5 , RES-3\n");
}

using BattleTexts = Equipment;

TEST_F(BattleTexts, TheGoalDependsOnTheKindOfBattle) {
    texts.winCondDesc = {{"win", {{"normal", "all"}, {"boss", "boss"}, {"escape", "by {round}"}}},
                         {"lose", {{"protectNpc", "{npc} falls"}}}};
    texts.bossDesc = {{"Hydra", {.Subs = {{"Head", {"Left Head"}}}}}};

    PVEEscape escape(Field(), 1);
    escape.MaxRound = 8;
    EXPECT_EQ(DisplayText::WinConditionDesc(&escape), "by 8");
    const PVEBoss bossBattle(Field(), 1);
    EXPECT_EQ(DisplayText::WinConditionDesc(&bossBattle), "boss");
    // The tutorial has no goal text and does not fall back to "normal"; a null battle gives an
    // empty text as well.
    const BattleGuide tutorial(Field(), 1);
    EXPECT_EQ(DisplayText::WinConditionDesc(&tutorial), "");
    EXPECT_EQ(DisplayText::WinConditionDesc(nullptr), "");

    PVEProtectNpc protect(Field(), 1);
    // A part is named through its boss: Hydra leads to the list for Head, and the part takes the
    // first name in it. Both IDs must be set before the text is asked for.
    auto* hydra = protect.Make<BossNpc>(&protect, std::nullopt, 2, 2);
    hydra->ID = "Hydra";
    protect.Warrior2Protect = protect.Make<BossPart>(&protect, std::nullopt, hydra, 0, 0);
    protect.Warrior2Protect->ID = "Head";
    EXPECT_EQ(DisplayText::LoseConditionDesc(&protect), "Left Head falls");
}

} // namespace
} // namespace Quorin
