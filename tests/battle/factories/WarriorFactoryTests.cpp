/*
 * Checks how units are made from their table rows: how numbers are scaled, which skills, runes and
 * footing a unit is born with, what a boss carries over from an earlier attempt, and which IDs the
 * factory lists. Each test edits the rows first and then asks the factory. The factory keeps some
 * of what it has looked up; difficulty rows must follow later edits, while the lists for a kind of
 * terrain stay as first made.
 */
#include "battle/SmallWorld.h"
#include "data/HeroInfo.h"

namespace Quorin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::ThrowsMessage;
using IDs = std::vector<std::string>;

class BuiltUnits : public SmallWorld {
protected:
    WarriorFactory& factory = QuorinFactory::WarriorFactory();
};

IDs SkillIDs(const Warrior* unit) {
    IDs ids;
    for (const Skill* skill : unit->AllSkills()) ids.push_back(skill->ID);
    return ids;
}

TEST_F(BuiltUnits, MonstersAreScaledByDifficultyAndModeInSinglePrecision) {
    Data().Npcs["Rat"].MaxHP = Data().Elites["Ogre"].MaxHP = 90;
    Data().Npcs["Rat"].ARM = Data().Elites["Ogre"].ARM = 3;
    Data().Config.DifficultyInfoDic["Hard"] = {.NomalMult = 130, .EliteMult = 200};
    Data().Config.DifficultyInfoDic["Suffering3"] = {.NomalMult = 300};
    Data().Config.BattleFixedDic[4] = {.ValueScale = "50"};
    using enum GameMode;
    // Health starts at 90 and ARM at 3. At 130 percent the exact health is 117, but single
    // precision falls just short and is cut to 116; ARM 3.9 becomes 3. Difficulty scales team 2
    // only and not in LastBattle, and Suffering with level 3 reads the row Suffering3. A challenge
    // scales team 1 as well: 50 percent gives 45 and 1. POW stays 1 throughout.
    const struct {
        std::string_view ID;
        int Team;
        RunTerms Run;
        int HP, ARM;
    } cases[] = {
        {"Rat", 2, {Faction, Difficulty::Hard}, 116, 3},
        {"Ogre", 2, {Faction, Difficulty::Hard}, 180, 6},
        {"Rat", 1, {Faction, Difficulty::Hard}, 90, 3},
        {"Rat", 2, {Faction, Difficulty::Suffering, 3}, 270, 9},
        {"Rat", 2, {LastBattle, Difficulty::Hard}, 90, 3},
        {"Rat", 1, {.GameMode = Fixed, .Difficulty = Difficulty::Hard, .FixedModeIndex = 4}, 45, 1},
    };
    for (const auto& c : cases) {
        Reset({.Run = c.Run});
        const Npc* npc = factory.CreateNpc(c.ID, Battle(), c.Team);
        EXPECT_THAT((std::array{npc->HP, npc->MaxHP, npc->ARM, npc->POW, npc->RES}),
                    ElementsAre(c.HP, c.HP, c.ARM, 1, 0));
    }

    // The row found last is kept from one unit to the next, and must follow the table as it changes.
    Reset({.Run = {Faction, Difficulty::Hard}});
    Data().Config.DifficultyInfoDic.At("Hard").NomalMult = 200;
    EXPECT_EQ(factory.CreateNpc("Rat", Battle(), 2)->MaxHP, 180);
    // The whole table is replaced here, so a pointer to the former row would no longer hold; 90 at
    // 50 percent must give 45.
    Data().Config.DifficultyInfoDic = {{"Hard", {.NomalMult = 50}}};
    EXPECT_EQ(factory.CreateNpc("Rat", Battle(), 2)->MaxHP, 45);
}

TEST_F(BuiltUnits, AreBornWithTheirSkillsRunesAndFooting) {
    auto& knight = Data().Heros["Knight"];
    // Artisan is what the Recycle rune acts on; a hero with the rune but without the skill cannot
    // be made.
    knight.Skills = IDs{"Artisan", "Mend"};
    knight.Runes = {"Missing", "Missing", "Recycle"};
    knight.MovingType = Data().Npcs["Rat"].MovingType = "InFly";
    Data().Npcs["Rat"].NoCounterAttack = 1;
    const auto info = std::make_shared<HeroInfo>("Knight");
    // Only the rune in slot 2 is switched on. The two called Missing are never looked up while
    // their slots are off, so the hero can be made.
    info->Runes[2] = true;

    const Hero* hero = factory.CreateHero(info, Battle());
    EXPECT_THAT(SkillIDs(hero), ElementsAre("Artisan", "CounterAttack", "Mend"));
    EXPECT_THAT(hero->RuneState(), ElementsAre(false, false, true, false));
    EXPECT_EQ(hero->StandableTiles, TileType::All);
    const Npc* rat = factory.CreateNpc("Rat", Battle(), 2);
    EXPECT_THAT(SkillIDs(rat), ElementsAre());
    // The same MovingType gives a monster narrower footing than a hero, who may stand on every
    // tile.
    EXPECT_EQ(static_cast<int>(rat->StandableTiles), 0x7000000);
    EXPECT_THAT(SkillIDs(factory.CreateNpc("Wolf", Battle(), 2)), ElementsAre("CounterAttack"));

    // Once its slot is on, the unknown rune is looked up and making the hero fails.
    info->Runes[0] = true;
    EXPECT_THAT([&] { factory.CreateHero(info); }, ThrowsMessage<std::runtime_error>("no such a rune: Missing"));
    EXPECT_THAT([&] { factory.CreateNpc("Imp", Battle(), 2); },
                ThrowsMessage<std::runtime_error>("no such a npc: Imp"));
}

TEST_F(BuiltUnits, ABossKeepsTheWoundsOfTheLastAttempt) {
    auto& golem = Data().Bosses["Golem"];
    golem.State = "Stone";
    golem.BossStates = Table<int>{{"Stone", 400}, {"Iron", 500}, {"Gold", 600}};
    golem.BossStatesSkill = {{"Stone", {"Mend"}}, {"Iron", {"Bolt"}}};
    golem.Subs->At("Tail").Skills = {"Mend"};

    const BossNpc* fresh = factory.CreateBoss("Golem", Battle(), 2, run.get());
    EXPECT_THAT(SkillIDs(fresh),
                ElementsAre("CounterAttack", "ImmuneStun", "ImmuneFreeze", "ImmuneSleep", "GetAngerAtRounds", "Mend"));
    EXPECT_EQ(fresh->Subs.size(), 2u);
    // A boss met for the first time writes the health of its states from the table into the run,
    // where later attempts find it.
    EXPECT_EQ(run->BossStatesHp, golem.BossStates);

    run->BossHpInfos = {{{"Golem", 33}, {"Horn", 0}, {"Tail", 12}}};
    // Stone is used up, so the boss wakes in Iron with 120 and fights with that state's skill
    // Bolt. The 33 saved for Golem does not count while there are states, and Gold, missing from
    // the run, takes its 600 from the table.
    run->BossStatesHp = {{{"Stone", 0}, {"Iron", 120}}};
    const BossNpc* wounded = factory.CreateBoss("Golem", Battle(), 2, run.get());
    EXPECT_EQ(wounded->State, "Iron");
    EXPECT_EQ(wounded->HP, 120);
    EXPECT_EQ(wounded->BossStates.At("Gold"), 600);
    EXPECT_EQ(wounded->GetDefaultActiveSkill()->ID, "Bolt");
    ASSERT_EQ(wounded->Subs.size(), 1u);
    const BossPart* tail = wounded->Subs[0];
    // The wound lowers only the current health; the maximum still comes from the row.
    EXPECT_EQ(tail->HP, 12);
    EXPECT_EQ(tail->MaxHP, 40);
    EXPECT_THAT(WarriorFactoryEx::GetAllSkills(tail), ElementsAre(tail->GetDefaultActiveSkill()));

    // Without states the saved health of the boss itself counts again.
    golem.BossStates.reset();
    EXPECT_EQ(factory.CreateBoss("Golem", Battle(), 2, run.get())->HP, 33);
}

TEST_F(BuiltUnits, AreListedByTheirRows) {
    Data().Heros["Kayle"].Skills = IDs{"Mend"};
    Data().Heros["Unfinished"].Skills = IDs{};
    Data().Heros["IronKayle"].MaxHP = 99;
    EXPECT_THAT(factory.GetHeroIDs(), ElementsAre("Knight", "Mage", "IronKayle"));
    // The row of IronKayle says 99, yet it passes a filter for 200, so the filter is not shown
    // that row.
    EXPECT_THAT(factory.GetHeroIDs([](const auto& row) { return row.MaxHP == 200; }), ElementsAre("Mage", "IronKayle"));

    Data().Npcs["Wolf"].CantSetToMap = 1;
    EXPECT_THAT(factory.AvailableNpcsOnMapType("Snow"), ElementsAre("Rat", "Yeti"));
    EXPECT_THAT(factory.AvailableNpcsOnMapType("Grass"), ElementsAre("Rat"));
    Data().Elites["Ogre"].Maps = Data().Elites["Troll"].Maps = IDs{"Snow"};
    const IDs& noElites = factory.AvailableElitesOnMapType("Grass");
    EXPECT_THAT(noElites, IsEmpty()) << "the elites are listed apart";
    // The change comes after the list for Grass was made, so it has no effect. Rows must be set
    // before the first question about a terrain.
    Data().Elites["Troll"].Maps.reset();
    EXPECT_EQ(&factory.AvailableElitesOnMapType("Grass"), &noElites) << "an empty list is kept as well";
    EXPECT_THAT(noElites, IsEmpty());
    Data().Bosses["Idol"].AI = "";
    EXPECT_THAT(factory.GetBossTypes(), ElementsAre("Golem"));

    HeroInfo kayle("IronKayle");
    EXPECT_EQ(WarriorFactoryEx::Cfg(kayle).MaxHP, 99);
    kayle.Runes[3] = true;
    // The fourth rune raises 99 by half to 148.5, which is cut to 148.
    EXPECT_EQ(WarriorFactoryEx::Cfg(kayle).MaxHP, 148);
}

} // namespace
} // namespace Quorin
