// What the runes leave behind when their hero leaves the battle: most give back what they found, a few write a fixed
// value, and those that act on the hero rather than a skill give the hero back its own ways.

#include "effects/heroes/PlainFigures.h"

namespace Quorin {
namespace {

class RuneUndo : public PlainFigures {
protected:
    /// A kit whose active skill costs `cost` in the table.
    Actor<Hero> AddPriced(const std::string& id, const Runes& runes, int cost) {
        const WarriorConfig row = Data().Heros.At(id);
        for (const std::string& skill : *row.Skills) {
            Flatten(skill);
            if (Data().Skills.GetOr(skill, {}).Contains("FireCost")) Tune(skill, {{"FireCost", cost}});
        }
        return AddHero({.ID = id, .Runes = runes});
    }

    void Leave(Unit hero) {
        AddHero();
        AddEnemy();
        Arrange([&] { Battle().RemoveWarrior(hero); });
    }

    static const ActiveSkill& Active(const Warrior* hero) { return *hero->GetDefaultActiveSkill(); }
};

TEST_F(RuneUndo, PricesAreGivenBackOrFixedAndVariantsSwappedBack) {
    struct Case {
        std::string Hero;
        Runes Worn;
        int TableCost;
        std::string During;
        int DuringCost;
        std::string After;
        int AfterCost;
    };
    const Case cases[] = {
        // 15 - 20 stops at 0; the undo gives the 15 back.
        {"Kiko", {"CrystalReload"}, 15, "Splendor", 0, "Splendor", 15},
        // The free hand keeps its price, and so the reload keeps and gives back 0.
        {"Kiko", {"Unpredictable", "CrystalReload"}, 40, "Splendor", 0, "Splendor", 0},
        {"Kiko", {"Unpredictable"}, 40, "Splendor", 0, "Splendor", 0},
        // The dragon always costs 50 again, whatever it cost before.
        {"Nicole", {"ChaosAscension"}, 30, "DragonsDescent", 100, "DragonsDescent", 50},
        {"Asimov", {"Haste"}, 40, "CrossSlash", 25, "CrossSlash", 40},
        {"Enoch", {"BloodSacrifice"}, 40, "BloodThirst", 0, "BloodThirst", 40},
        {"Sylvie", {"CircleofLife"}, 40, "FateConnection", 20, "FateConnection", 40},
        {"Alrik", {"Earthquake"}, 40, "Oblivion", 100, "Oblivion", 40},
        {"Ophelia", {"Misfortune"}, 40, "Ragnarok", 100, "Ragnarok", 40},
        {"Nyssa", {"Shift"}, 30, "DeadlyCaress", 40, "DeadlyCaress", 30},
        // These variants are priced by the rune, not by the table.
        {"Fizwick", {"CorruptingPotion", "Sprayer"}, 40, "MysteriousPotionAOE", 50, "MysteriousPotionSinge", 10},
        // These keep the price of their own row.
        {"Faye", {"ShadowOfButterfly", "NightsWay"}, 40, "DanceOfButterflySingle", 40, "DanceOfButterflyAOE", 40},
        {"Alta", {"Morale", "Requiem"}, 40, "WarsongAOE", 40, "WarsongSingle", 40},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.Hero + " with " + row.Worn.back());
        Clear();
        // A variant that swaps in has a row of its own.
        for (const std::string& skill : {row.During, row.After}) Tune(skill, {{"FireCost", row.TableCost}});
        const auto hero = AddPriced(row.Hero, row.Worn, row.TableCost);
        EXPECT_EQ(std::pair(Active(hero).ID, Active(hero).FireCost()), std::pair(row.During, row.DuringCost));
        Leave(hero);
        EXPECT_EQ(std::pair(Active(hero).ID, Active(hero).FireCost()), std::pair(row.After, row.AfterCost));
        EXPECT_THAT(hero->AllNonNullRunes(), testing::IsEmpty());
    }
}

TEST_F(RuneUndo, OneCardPatternsGiveWayToTheTwoCardOnes) {
    const std::tuple<std::string, std::string, CardPattern, CardPattern> cases[] = {
        {"Kaede", "BladeMaster", {"ATK"}, {"ATK", "ES"}},
        {"Delroy", "Blitz", {"ES"}, {"ES", "ATK"}},
    };
    for (const auto& [id, rune, during, after] : cases) {
        Clear();
        const auto hero = AddKit(id, {rune});
        const std::string passive = rune == "Blitz" ? "ShieldBash" : "BladeFlurry";
        const auto pattern = [&] { return As<PatternSkill>(hero->GetBuffByID(passive))->CardsPattern(); };
        EXPECT_EQ(pattern(), during) << rune;
        const auto* skill = As<PatternSkill>(hero->GetBuffByID(passive));
        Leave(hero);
        EXPECT_EQ(skill->CardsPattern(), after) << rune;
    }
}

TEST_F(RuneUndo, TheLongerReachIsTakenBackAgain) {
    const auto asimov = AddKit("Asimov", {"Finesse"}, {.Range = Distances{1, 2}});
    EXPECT_EQ(asimov->AttackRange, (Distances{1, 2, 3}));
    Leave(asimov);
    EXPECT_EQ(asimov->AttackRange, (Distances{1, 2}));
}

TEST_F(RuneUndo, ASoaringHeroStandsOnRocksAndCliffsUntilHeLeaves) {
    SetTile({2, 1}, TileType::Obstacle);
    SetTile({2, 2}, TileType::HighLand);
    const auto high = AddKit("Alrik", {"Soar"}, {.At = Cell{2, 1}});
    const auto higher = AddKit("Alrik", {"Soar"}, {.At = Cell{2, 2}});
    EXPECT_EQ(UnitAt({2, 1}).Get(), high.Get());
    EXPECT_EQ(UnitAt({2, 2}).Get(), higher.Get());
    Leave(high);
    EXPECT_EQ(high->StandableTiles, TileType::Ground);
    EXPECT_EQ(higher->StandableTiles, TileType::All);
}

TEST_F(RuneUndo, ZealotryLeavesFirstWhenItsHeroDoes) {
    const auto grumm = AddKit("Grumm", {"Zealotry"});
    EXPECT_TRUE(Has(grumm, "ZealotryBuff"));
    std::vector<std::string> removed;
    Watch(&BattlePVE::BeforeBuffRemoved, [&](Buff* buff, Warrior* owner, std::string_view) {
        if (owner == grumm.Get()) removed.push_back(buff->ID);
    });
    Leave(grumm);
    ASSERT_GE(removed.size(), 2U);
    EXPECT_EQ(removed.front(), "ZealotryBuff");
    EXPECT_EQ(std::ranges::count(removed, "ZealotryBuff"), 1);
    EXPECT_THAT(grumm->Buffs(), testing::IsEmpty());
}

} // namespace
} // namespace Quorin
