/*
 * Compares what the hero panels show with what a hero has in battle: numbers in skill
 * descriptions, the active skill's cost, the card pattern and the marks for equipment. The fixture
 * loads the English texts and builds heroes with runes, equipment pieces and skills without an
 * owner. ShownAndInBattle works out cost and pattern twice, from a HeroInfo alone and from a hero
 * added to a battle, and the tests demand that both agree. Skill values are tuned before that
 * call, since both halves depend on them.
 */
#include "battle/text/DisplayValues.h"

#include "battle/factories/QuorinFactory.h"
#include "battle/factories/SkillFactory.h"
#include "battle/factories/WarriorFactory.h"
#include "battle/pve/PatternSkill.h"
#include "battle/records/Equip.h"
#include "battle/records/EquipAttr.h"
#include "data/ClientConfig.h"
#include "data/GameData.h"
#include "support/battle/Skirmish.h"

namespace Quorin {
namespace {

using namespace DisplayValues;

class DisplayValuesTest : public BattleTest {
protected:
    DisplayValuesTest() { texts.Init("en"); }

    static HeroInfo WithRunes(const std::vector<std::size_t>& slots, const std::string& id = "Delroy") {
        // Uses the highest level because a hero loses the runes of levels it does not have. The
        // flags are then written directly, by slot.
        HeroInfo hero(id, HeroInfo::MaxLv);
        for (const std::size_t slot : slots) hero.Runes[slot] = true;
        return hero;
    }
    static EquipPtr Piece(EquipType type, int atk, int arm, const std::vector<std::string>& attrs = {}) {
        const auto piece = std::make_shared<Equip>();
        piece->EquipType = type;
        piece->ATK = atk;
        piece->ARM = arm;
        // The attributes get the value 0, so what the tests see comes from their IDs.
        for (const std::string& id : attrs) piece->AddAttr(std::make_shared<EquipAttr>(id, 0, nullptr));
        return piece;
    }
    // The skill has no warrior to ask for attributes or runes; the functions under test get those
    // as arguments.
    static std::unique_ptr<Skill> Made(const std::string& id) { return SkillFactory::Instance().CreateUnowned(id); }

    /// What the panels show of a hero's active and pattern skills, and what the hero has in battle.
    struct Price {
        // Stays 0 without an active skill, as the pattern stays empty without a pattern skill, so
        // a hero lacking either still compares equal on both sides.
        int Cost = 0;
        std::vector<std::string> Pattern;
        bool operator==(const Price&) const = default;
        // GoogleTest finds this function through its argument type and uses it to print a readable
        // price when a comparison fails.
        friend void PrintTo(const Price& price, std::ostream* out) {
            *out << "cost " << price.Cost << ", pattern " << testing::PrintToString(price.Pattern);
        }
    };
    std::pair<Price, Price> ShownAndInBattle(const HeroInfo& info) {
        Price shown;
        for (const auto& skill : GetBornSkill(info)) {
            if (const auto* active = As<ActiveSkill>(skill.get())) shown.Cost = GetActiveSkillCost(*active, info);
            // Without a value the pattern found for an earlier skill stays. If several skills give
            // a cost or a pattern, the last one counts.
            if (const auto pattern = ShowPattern(As<PatternSkill>(skill.get()), info.Runes)) shown.Pattern = *pattern;
        }
        // This runs many times within one test, so the battle is cleared before the next hero
        // joins. Tuned skill values have to survive it, as callers set them beforehand.
        Reset();
        std::vector<std::string> worn;
        const WarriorConfig& row = Data().Heros.At(info.ID);
        for (std::size_t slot = 0; slot < row.Runes.size(); ++slot) {
            // HeroInfo marks runes by slot while the battle takes their IDs, so the hero's table
            // row translates one into the other. Reading with at throws if the row names more
            // runes than HeroInfo has slots.
            if (info.Runes.at(slot)) worn.push_back(row.Runes[slot]);
        }
        const auto hero = AddHero({.ID = info.ID, .Runes = worn});
        Price inBattle;
        // Asks the live skill for its cost, so that changes made by runes in battle are included.
        if (const ActiveSkill* active = hero->GetDefaultActiveSkill()) inBattle.Cost = active->FireCost();
        if (const auto* pattern = hero->GetBuffSkill<PatternSkill>()) {
            const CardPattern cards = pattern->CardsPattern();
            inBattle.Pattern.assign(cards.begin(), cards.end());
        }
        return {shown, inBattle};
    }

    ClientConfig texts;
};

TEST_F(DisplayValuesTest, EachSkillFillsInItsOwnFormula) {
    auto& skills = GameData::Instance().Skills;
    skills.Set("Crescent", {{"A", 25}});
    // Without a rune, 20 plus 50% of ATK 40 plus 100% of POW 100 gives 140. The rune in slot 1
    // switches to the columns ending in 1: 1 + 40 + 50 = 91.
    skills.Set("ShieldRobot", {{"A", 20}, {"X", 50}, {"Y", 100}, {"A1", 1}, {"X1", 100}, {"Y1", 50}});
    const WarriorConfig attrs{.MaxHP = 300, .ATK = 40, .POW = 100, .ARM = 30, .RES = 10};
    const struct {
        std::string ID;
        std::vector<std::size_t> Runes;
        std::string Shown;
    } cases[] = {
        {"TearOfStars", {}, "50"},  {"SpikedSkin", {}, "12"},
        {"SpikedSkin", {0}, "4"},   {"ShieldRobot", {}, "140"},
        {"ShieldRobot", {1}, "91"}, {"ShieldBash", {}, "60"},
        {"Crescent", {}, "25"},     {"Crescent", {1}, "12"},
        {"Eclipse", {0}, "X"},      {"PureTide", {}, "150"},
        {"PureTide", {1}, "X"},     {"WildStance", {}, "25"},
        {"BloodThirst", {}, "180"}, {"DanceOfButterflySingle", {}, "50"},
        {"Artisan", {}, "{0}"},
    };
    for (const auto& [id, runes, shown] : cases) {
        // The description is nothing but the placeholder, so the result is exactly the value put
        // in.
        texts.skillDesc.Set(id, {.Desc = "{0}"});
        EXPECT_EQ(DescWithAttrs(*Made(id), attrs, WithRunes(runes)), shown) << id;
    }
}

TEST_F(DisplayValuesTest, NoShippedDescriptionKeepsItsPlaceholderWhateverTheRunes) {
    for (const char* language : {"en", "cn"}) {
        texts.Init(language);
        for (const std::string& id : QuorinFactory::WarriorFactory().GetHeroIDs()) {
            for (unsigned runes = 0; runes < 16; ++runes) {
                HeroInfo hero(id, HeroInfo::MaxLv);
                // The four low bits of the counter are the four slots, so 0 to 15 covers every
                // combination; 5, binary 0101, sets slots 0 and 2.
                for (std::size_t slot = 0; slot < 4; ++slot) hero.Runes[slot] = (runes >> slot & 1) != 0;
                for (const auto& skill : GetBornSkill(hero))
                    ASSERT_THAT(DescWithHeroEquipRune(*skill, hero), testing::Not(testing::HasSubstr("{0}")))
                        << skill->ID;
            }
        }
    }
}

TEST_F(DisplayValuesTest, RunesChangeTheShownCostAndPatternAsInBattle) {
    struct Case {
        std::string Hero;
        std::vector<std::size_t> Slots;
        int Cost;
        std::vector<std::string> Pattern;
    };
    // Costs of 40 in the table, but for the single-target potion's 10; the patterns are the skills' own.
    const Case cases[] = {
        {"Kiko", {}, 40},
        {"Kiko", {0}, 0},
        {"Kiko", {2}, 20},
        {"Kiko", {0, 2}, 0},
        {"Nyssa", {1}, 50},
        {"Fizwick", {0, 1}, 50},
        {"Fizwick", {0}, 10},
        {"Nicole", {0}, 100},
        {"Asimov", {2}, 25},
        {"Sylvie", {0}, 20},
        {"Alrik", {1}, 100},
        {"Ophelia", {1}, 100},
        // The rune takes health instead, and the panel says so.
        {"Enoch", {0}, 0},
        {"Faye", {1}, 40},
        {"Delroy", {}, 0, {"ES", "ATK"}},
        {"Delroy", {0}, 0, {"ES"}},
        {"Kaede", {3}, 0, {"ATK"}},
        {"Isolde", {}, 0, {"EN", "PT", "EN"}},
        {"Isolde", {3}, 0, {"PT"}},
        {"Oakhart", {1}, 0, {"ES", "PT"}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(::testing::Message() << row.Hero << " with " << testing::PrintToString(row.Slots));
        for (const std::string& skill : *Data().Heros.At(row.Hero).Skills) {
            // Only skills whose row has a FireCost are tuned, so a skill without a cost is not
            // given one. The empty default covers a skill that has no row.
            if (Data().Skills.GetOr(skill, {}).Contains("FireCost")) Tune(skill, {{"FireCost", 40}});
        }
        // A rune can put another skill in place of the hero's own, as slot 1 does for Faye, so
        // these are tuned by name.
        for (const char* skill : {"DanceOfButterflySingle", "MysteriousPotionAOE"}) Tune(skill, {{"FireCost", 40}});
        Tune("MysteriousPotionSinge", {{"FireCost", 10}});
        const auto [shown, inBattle] = ShownAndInBattle(WithRunes(row.Slots, row.Hero));
        // The fixed values catch a mistake that panel and battle share; the last comparison
        // catches the two drifting apart.
        EXPECT_EQ(shown.Cost, row.Cost);
        EXPECT_EQ(shown.Pattern, row.Pattern);
        EXPECT_EQ(shown, inBattle);
    }
    EXPECT_EQ(GetBornSkill(WithRunes({1}, "Faye")).back()->ID, "DanceOfButterflySingle");
}

TEST_F(DisplayValuesTest, EveryHeroIsShownTheCostAndPatternThatItsRunesGiveInBattle) {
    for (const std::string& id : QuorinFactory::WarriorFactory().GetHeroIDs()) {
        for (unsigned runes = 0; runes < 16; ++runes) {
            HeroInfo hero(id, HeroInfo::MaxLv);
            for (std::size_t slot = 0; slot < 4; ++slot) hero.Runes[slot] = (runes >> slot & 1) != 0;
            const auto [shown, inBattle] = ShownAndInBattle(hero);
            // Stops at the first mismatch and names the hero and the rune bits, instead of
            // repeating one fault for many combinations.
            ASSERT_EQ(shown, inBattle) << id << " with runes " << runes;
        }
    }
}

TEST_F(DisplayValuesTest, EquipmentThatForbidsOtherPiecesLeavesThemOutOfTheSums) {
    const HeroInfo hero("Delroy");
    // The expected sums are built on the hero's own values, so they hold when the table changes.
    const WarriorConfig own = WarriorFactoryEx::Cfg(hero);
    const EquipPtr sword = Piece(EquipType::Weapon, 10, 0, {"NoArmor", "MaxHP"});
    const EquipPtr mail = Piece(EquipType::Armor, 0, 7, {"AttackArmor"});
    const EquipPtr charm = Piece(EquipType::Trinket, 1, 0, {"NoWeapon"});

    // The sword's NoArmor leaves out the mail, both its 7 ARM and its AttackArmor. The null stands
    // for an empty place and adds nothing.
    EXPECT_EQ(EquipValueAttrs({sword, nullptr, mail}, hero), (EquipBonus{.ATK = 10}));
    // The charm's NoWeapon leaves out the sword, and with it the ban on armor, so the mail counts
    // again. Its AttackArmor adds the whole armor to ATK: 1 from the charm, 7 from the mail and
    // the hero's own ARM.
    EXPECT_EQ(EquipValueAttrs({sword, mail, charm}, hero), (EquipBonus{.ATK = 1 + 7 + own.ARM, .ARM = 7}));

    const auto marks = ExtValueByEquip(hero, {sword, mail, charm});
    // The first mark is for health, which falls to 1, so it shows the loss from the hero's own
    // maximum.
    EXPECT_EQ(marks[0], fmt::format("<color=#926DA4>({})</color>", 1 - own.MaxHP));
    // A mark with nothing to show keeps its color tags and is not an empty string.
    EXPECT_EQ(marks[1], "<color=#926DA4></color>");
    EXPECT_EQ(marks[4], "<color=#55A600>(+7)</color>");
}

} // namespace
} // namespace Quorin
