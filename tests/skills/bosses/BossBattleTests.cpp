// The game's own bosses, played by their own behaviours against heroes too tough to die.

#include "data/GameData.h"
#include "skills/bosses/WorldDevastators.h"
#include "support/battle/Skirmish.h"

namespace Quorin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Fixture for one boss at a time: `Meet` sets it up and starts recording, `Casts` plays rounds and
// reads the record, and `Strike` measures single blows. The boss's own skills and those of its
// parts go into separate lists, so the order expected of one does not depend on the other.
class Bosses : public BattleTest {
protected:
    /// The boss's anchor is (5, 3), and its ATK and POW are 100.
    void Meet(const std::string& id, RunTerms run = {}) {
        // A test may call `Meet` several times, once per boss or form, so the battle starts afresh
        // and `boss` is pointed at the new unit.
        Reset({.Type = "Boss", .Run = std::move(run)});
        boss = AddBoss({.ID = id, .At = Cell{5, 3}, .MaxHP = 1000, .ATK = 100, .POW = 100, .ARM = 0, .RES = 0});
        casts.clear();
        Watch(&BattlePVE::OnBeforeFireSkill, [this](Warrior*, ActiveSkill* skill) {
            (Is<BossPart>(skill->Owner) ? partCasts : casts).push_back(skill->ID);
        });
    }
    /// Strikes for 100 at any distance, and nothing moves or stuns it.
    Actor<Hero> AddChampion(Cell at, const std::string& attackType = "physic") {
        // The attack type decides which stat is left at 0: "physic" keeps ATK, "magic" keeps POW,
        // and any other type, such as "chaos", has 100 in both.
        return AddHero({.At = at,
                        .MaxHP = 100000,
                        .ATK = attackType == "magic" ? 0 : 100,
                        .POW = attackType == "physic" ? 0 : 100,
                        .AttackType = attackType,
                        .Range = Distances{1, 2, 3, 4, 5, 6, 7, 8, 9},
                        .Skills = {"Unstoppable", "NewBorn"}});
    }
    /// What the boss itself casts in the next rounds.
    std::vector<std::string> Casts(int rounds = 1) {
        // Both lists are emptied before the rounds are played, so they hold these rounds alone;
        // `partCasts` can still be read after the call.
        casts.clear();
        partCasts.clear();
        EndTurn(rounds);
        return casts;
    }
    /// The health that one blow takes.
    int Strike(Unit hero, Unit target) {
        // Readied first, so that a unit can strike more than once in the same turn. The result is
        // the change in HP alone: what a shield absorbs does not show in it.
        const int before = target->HP;
        Ready(hero);
        Attack(hero, target);
        return before - target->HP;
    }
    // Goes by ID, which also reaches the parts and helpers that the battle placed itself and a
    // boss that has come back as a new unit. Of several with the same ID only the first falls.
    void Destroy(std::string_view id) {
        Arrange([&] { Battle().Force2Die(Battle().Map().GetByType<Warrior>(id).at(0)); });
    }
    int Count(std::string_view id) { return std::ssize(Battle().Map().GetByType<Warrior>(id)); }

    Actor<BossNpc> boss;
    std::vector<std::string> casts, partCasts;
};

TEST_F(Bosses, ArktosScattersACrowdAndSmellsBlood) {
    Meet("Arktos");
    auto hero = AddChampion({4, 3});
    EXPECT_THAT(Casts(), ElementsAre("HungryCrows"));
    EXPECT_THAT(partCasts, ElementsAre("Pecking", "TalonStrikeBird"));
    AddChampion({4, 2});
    EXPECT_THAT(Casts(), ElementsAre("WingStrike"));

    Destroy("ArktosTalons");
    std::vector<bool> critical;
    Watch(&BattlePVE::AfterDamaged, [&](AttackerWrap*, TargetWrap& hit) {
        if (hit.Target == hero) critical.push_back(hit.Has(Flag::CriticalAttack));
    });
    // Health of 310 and 300 out of 1000 lies on either side of the limit: at 31 percent no hit is
    // critical, at 30 percent every one is.
    for (const int health : {310, 300}) {
        boss->HP = health;
        critical.clear();
        EndTurn();
        // `Each` accepts an empty list, so the list must also be shown not to be empty; otherwise
        // a round without any hit on the hero would pass.
        EXPECT_THAT(critical, testing::AllOf(testing::Not(IsEmpty()), testing::Each(health == 300)));
    }
    Destroy("ArktosBeak");
    // The health was last set to 300, where hits were critical a moment ago. Without the beak
    // there is one hit left on the hero, and it is an ordinary one.
    critical.clear();
    EndTurn();
    EXPECT_THAT(critical, ElementsAre(false));
}

TEST_F(Bosses, ElisaHidesBehindHerMaidsUntilTheMirrorBreaks) {
    Meet("Elisa");
    auto hero = AddChampion({4, 2});
    Begin();
    EXPECT_EQ(Count("GhostMaid"), 1);
    EXPECT_EQ(Strike(hero, boss), 0);
    Destroy("GhostMaid");
    EXPECT_EQ(Strike(hero, boss), 100);

    boss->HP = 600;
    EXPECT_THAT(Casts(3), ElementsAre("BloodPlague", "BloodNova", "SummonMaids", "Catastrophe"));
    // The same two stuns are given before and after the mirror breaks, so the mirror is what
    // decides whether the channeling holds.
    for (int i = 0; i < 2; ++i) Give(boss, "Stun");
    EXPECT_TRUE(boss->IsChanneling());

    Destroy("ElisaMirror");
    EXPECT_EQ(Count("GhostMaid"), 1);
    // A maid stands here as she did at the start, when the same blow took 0; with the mirror gone
    // she no longer keeps it from the boss.
    EXPECT_EQ(Strike(hero, boss), 100);
    for (int i = 0; i < 2; ++i) Give(boss, "Stun");
    EXPECT_FALSE(boss->IsChanneling());
}

TEST_F(Bosses, TylansCriticalBlowsFreeSpectersWhileTheLanternBurns) {
    Meet("Tylan");
    auto hero = AddChampion({0, 0});
    EXPECT_THAT(Casts(), ElementsAre("Cleave"));
    EXPECT_THAT(partCasts, ElementsAre("Hunting", "Ripper"));
    EXPECT_TRUE(Has(hero, "HuntingMark"));
    EXPECT_EQ(Count("Specter"), 2) << "one for the hound's bite, one for the axe";

    Destroy("TylanLantern");
    boss->HP = 100;
    EXPECT_THAT(Casts(3), ElementsAre("DeadHowling", "DeadHowling", "Cleave"));
    // Still the two from the first round: three more rounds without the lantern have added none.
    EXPECT_EQ(Count("Specter"), 2);
}

TEST_F(Bosses, CthulAnswersHowManyStandAgainstIt) {
    Meet("Cthul");
    auto hero = AddChampion({0, 2});
    EXPECT_THAT(Casts(), ElementsAre("Prey"));
    EXPECT_THAT(partCasts, ElementsAre("TentacleBash", "Bite"));
    // The hero was placed at (0, 2), so it has been pulled four cells along its row.
    EXPECT_EQ(hero->Pos(), (Cell{4, 2}));
    AddChampion({4, 1});
    EXPECT_THAT(Casts(), ElementsAre("Venom"));
    AddChampion({4, 3});
    EXPECT_THAT(Casts(), ElementsAre("BlackFog"));
}

TEST_F(Bosses, AmirSaudRaisesStormAfterStormWhileHisFistsFightOn) {
    Meet("AmirSaud");
    auto mage = AddChampion({0, 0}, "magic");
    EXPECT_THAT(Casts(2), ElementsAre("SandStrom"));
    // In two rounds the boss itself casts once, while its two parts cast in both, which makes four
    // entries in the same order each round.
    EXPECT_THAT(partCasts, ElementsAre("ShockwaveHammer", "RockThrow", "ShockwaveHammer", "RockThrow"));
    EXPECT_EQ(Strike(mage, boss), 50);
    // The physical blow takes its full 100 while the scarab stands, so the halving to 50 concerns
    // the mage's magic alone.
    EXPECT_EQ(Strike(AddChampion({0, 1}), boss), 100);
    Destroy("AmirSaudScarab");
    EXPECT_EQ(Strike(mage, boss), 100);

    boss->HP = 290;
    EXPECT_THAT(Casts(2), ElementsAre("SummonKillactus", "SandStrom"));
    EXPECT_EQ(Count("Killactus"), 2);
}

TEST_F(Bosses, ReagarAlternatesAndEruptsOnce) {
    Meet("Reagar");
    AddChampion({4, 2});
    EXPECT_THAT(Casts(), ElementsAre("FireBreathLion"));
    EXPECT_THAT(partCasts, ElementsAre("FireRain", "TalonStrikeLion"));
    boss->HP = 500;
    EXPECT_THAT(Casts(), ElementsAre("Explosion"));
    boss->HP = 499;
    // At exactly 500 of 1000 LavaBurst did not come; at 499 it does, once. It takes the third
    // round, where FireBreathLion would have been due, so the fourth is Explosion again and the
    // fifth FireBreathLion.
    EXPECT_THAT(Casts(3), ElementsAre("LavaBurst", "Explosion", "FireBreathLion"));
}

TEST_F(Bosses, HakyosNovaCannotBeBrokenThroughHisShield) {
    Meet("Hakyo");
    AddChampion({0, 0});
    EXPECT_THAT(Casts(3), ElementsAre("IceSpear", "IceSpear", "IceNova"));
    EXPECT_EQ(Count("Cryophoenix"), 3);
    // One tenth for each of the three phoenixes, truncated before it is multiplied: a MaxES of 125
    // would give 3 * 12 = 36, not 37.
    EXPECT_EQ(boss->ES, 3 * (boss->MaxES / 10));

    // The shield of 1 has to come first: the channeling survives that pass and is broken in the
    // one with 0, after which there would be nothing left to hold.
    for (const int shield : {1, 0}) {
        boss->ES = shield;
        for (int i = 0; i < 2; ++i) Give(boss, "Freeze");
        EXPECT_EQ(boss->IsChanneling(), shield > 0);
    }
}

TEST_F(Bosses, YanCallsAHogAndEatsIt) {
    Meet("Yan");
    auto hero = AddChampion({4, 2});
    EXPECT_THAT(Casts(), ElementsAre("HerdRush"));
    EXPECT_THAT(partCasts, ElementsAre("TalonStrike"));
    EXPECT_EQ(Strike(hero, boss), 50);

    AddChampion({4, 3});
    boss->HP = 600;
    EXPECT_THAT(Casts(3), ElementsAre("SummonThornedHog", "Feast", "EarthquakeBoss"));
    // The feast gives 250 on top of the 600 set above, and the hog is gone from the map.
    EXPECT_EQ(boss->HP, 850);
    EXPECT_EQ(Count("ThornedHog"), 0);
}

TEST_F(Bosses, EveryBossRagesOnceInItsRoundAndCanBeBeaten) {
    Tune("GetAngerAtRounds", {{"AtRound", 2}});
    for (const std::string& id : QuorinFactory::WarriorFactory().GetBossTypes()) {
        SCOPED_TRACE(id);
        Meet(id);
        AddChampion({0, 0});
        std::vector<int> rounds;
        Watch(&BattlePVE::OnBossGetAngerAni, [&] { rounds.push_back(Battle().RoundNum); });
        EndTurn(3);
        EXPECT_THAT(rounds, ElementsAre(2));
        EXPECT_TRUE(Has(boss, "Anger"));

        // A boss with several forms has to fall once for each of them, and the battle may not be
        // decided before the last. One without forms counts 0 and is given a single life.
        for (int life = std::max<int>(1, boss->BossStates.Count()); life > 0; --life) {
            EXPECT_EQ(Result(), WinInfo::NotEnd);
            Destroy(id);
        }
        EXPECT_EQ(Result(), WinInfo::Win);
    }
}

TEST_F(Bosses, TheBishopKeepsThemCalm) {
    // Rage is due in the first round, so a single turn is enough to show that it stays away.
    Tune("GetAngerAtRounds", {{"AtRound", 1}});
    Meet("Yan", {.AwardCardID = "Bishop"});
    AddChampion({0, 0});
    EndTurn();
    EXPECT_FALSE(Has(boss, "Anger"));
}

TEST_F(Bosses, RageTriplesBlowsAndFinishesTheWounded) {
    auto sound = AddHero({.HP = 3100, .MaxHP = 10000});
    auto wounded = AddHero({.HP = 3000, .MaxHP = 10000});
    auto raging = AddBoss({.Skills = {"Anger"}});
    // 3100 of 10000 is just above 30 percent, so the blow of 100 is merely tripled to 300; the
    // other hero, at exactly 30 percent, loses all of its 3000.
    EXPECT_EQ(Strike(raging, sound), 300);
    EXPECT_EQ(Strike(raging, wounded), 3000);
}

TEST_F(Bosses, BloodHuntBelongsOnAPart) {
    auto hero = AddHero();
    auto foe = AddEnemy({.Skills = {"BloodHunt"}});
    EXPECT_THAT([&] { Battle().Attack(hero, foe, 3, 1); },
                testing::ThrowsMessage<std::runtime_error>("BloodHunt should be a bosspart skill"));
}

TEST_F(Bosses, SakiaTurnsOnlyToFormsThatHaveHealthLeft) {
    struct Case {
        int Dragon, Shadow, BloodMage;
        const char *Start, *Next;
        int Kept;
    };
    // In the first case no other form has health, so the shadow stays and its stored 500 is not
    // overwritten by the current 250. In the second the shadow's 0 is passed over for the blood
    // mage's 200, and the dragon's 250 is stored for its return.
    const Case cases[] = {
        {0, 500, 0, "Sakia-Shadow", "Sakia-Shadow", 500},
        {300, 0, 200, "Sakia-Dragon", "Sakia-BloodMage", 250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Start);
        // Changed before `Meet`, because the boss takes its forms and its starting state from this
        // data when it is created.
        Data().Bosses.At("Sakia").BossStates = {
            {"Sakia-Dragon", c.Dragon}, {"Sakia-Shadow", c.Shadow}, {"Sakia-BloodMage", c.BloodMage}};
        Data().Bosses.At("Sakia").State = c.Start;
        Meet("Sakia");
        AddChampion({0, 0});
        EXPECT_EQ(boss->State, c.Start);
        boss->HP = 250;
        Arrange([&] { As<WorldDevastators>(boss->GetBuffByID("WorldDevastators"))->ChangeToNextState(); });
        EXPECT_EQ(boss->State, c.Next);
        EXPECT_EQ(boss->BossStates.At(c.Start), c.Kept);
        // One side is made a `std::string` because comparing two `const char*` would compare
        // addresses, not text.
        EXPECT_EQ(boss->HP, c.Next == std::string(c.Start) ? 250 : c.BloodMage);
    }
}

class Sakia : public Bosses {
protected:
    Sakia() {
        // With X and Y at 0 the forms' own damage does not grow with the boss's stats, so the
        // tests can count on A alone: 7 for the shadow and 30 for the blood mage.
        Tune("ShadowState", {{"A", 7}, {"X", 0}, {"Y", 0}});
        Tune("BloodMageState", {{"A", 30}, {"X", 0}, {"Y", 0}});
        Data().Bosses.At("Sakia").BossStates = {
            {"Sakia-Dragon", 1000}, {"Sakia-Shadow", 800}, {"Sakia-BloodMage", 600}};
        Meet("Sakia");
        knight = AddChampion({0, 0}, "physic");
        mage = AddChampion({0, 1}, "magic");
        warlock = AddChampion({1, 1}, "chaos");
    }
    // The elements of a braced list are evaluated from left to right, so the blows surely fall in
    // the order knight, mage, warlock.
    std::array<int, 3> StrikeWithAll() { return {Strike(knight, boss), Strike(mage, boss), Strike(warlock, boss)}; }

    Actor<Hero> knight, mage, warlock;
};

TEST_F(Sakia, EachFormHasItsOwnHealthWeaknessAndAnswer) {
    EXPECT_THAT(StrikeWithAll(), ElementsAre(0, 0, 100));
    EXPECT_EQ(Lost(knight), 150) << "the dragon strikes back from afar, twice as hard";
    warlock->POW = warlock->ATK = 5000;
    // Even with 5000 in both stats the blow takes just 200 from the dragon. Together with the
    // first 100 that leaves 700 of 1000, the health it comes back with below.
    EXPECT_EQ(Strike(warlock, boss), 200);
    Give(boss, "Poisoning");
    Give(boss, "ATKInc");

    EndTurn();
    EXPECT_EQ(boss->State, "Sakia-Shadow");
    EXPECT_EQ(boss->HP, 800);
    EXPECT_FALSE(Has(boss, "Poisoning") || Has(boss, "ATKInc") || Has(boss, "DragonsStateTip"));
    EXPECT_TRUE(Has(boss, "ShadowStateTip"));
    EXPECT_THAT(StrikeWithAll(), ElementsAre(0, 100, 0));
    // Three blows were struck and the shadow answered all of them on everyone, even the two that
    // cost it nothing: 3 * 7 for the knight.
    EXPECT_EQ(Lost(knight), 150 + 3 * 7);

    EndTurn();
    EXPECT_EQ(boss->State, "Sakia-BloodMage");
    EXPECT_EQ(Lost(knight), 150 + 3 * 7 + 30);
    EXPECT_THAT(StrikeWithAll(), ElementsAre(100, 0, 0));

    EndTurn();
    EXPECT_EQ(boss->State, "Sakia-Dragon");
    EXPECT_EQ(boss->HP, 700);
    EXPECT_EQ(boss->BossStates.At("Sakia-Shadow"), 700);
    EXPECT_EQ(boss->BossStates.At("Sakia-BloodMage"), 500);
}

TEST_F(Sakia, AnExplosionThatTheRagingShadowAnswersEndsWithOneDeath) {
    // The shadow answers the mage's blow by striking everyone, and its rage kills the wounded hero outright; the hero
    // explodes beside the shadow, which answers again and would kill the same hero again, explosion after explosion.
    WearAttr("DieBoom", 10);
    EndTurn();
    ASSERT_EQ(boss->State, "Sakia-Shadow");
    Give(boss, "Anger");
    std::vector<const Warrior*> dying, dead;
    Watch(&BattlePVE::BeforeWarriorDying, [&](Warrior* unit, Warrior*) { dying.push_back(unit); });
    Watch(&BattlePVE::AfterWarriorDead, [&](Warrior* unit, Warrior*, std::string_view) { dead.push_back(unit); });
    // With 100 HP the shadow's 7 alone would not kill, so the first death is the rage's doing. The
    // lists are emptied in each pass because the watchers, set once, keep adding to them.
    for (const int hp : {100, 10}) {
        SCOPED_TRACE(hp);
        // With 10 HP, the second answer takes the rest while the first death is still under way.
        const Unit wounded = AddAlly({.At = Cell{4, 3}, .HP = hp, .MaxHP = 1000});
        dying.clear();
        dead.clear();
        const int shadow = boss->HP;

        EXPECT_EQ(Strike(mage, boss), 100 + 100) << "the blow, and one explosion of 10 % of 1000";
        EXPECT_EQ(boss->HP, shadow - 200);
        EXPECT_TRUE(wounded->IsDead());
        // The cell must be free again, also for the next pass, which places its ally there.
        EXPECT_EQ(UnitAt({4, 3}), nullptr);
        EXPECT_THAT(dying, ElementsAre(wounded.Get()));
        EXPECT_THAT(dead, ElementsAre(wounded.Get()));
    }
}

TEST_F(Sakia, AFallenFormGivesWayToTheFirstThatLivesAndTheRunLearnsNothing) {
    int returns = 0;
    Watch(&BattlePVE::OnBossFormChanged, [&] { ++returns; });
    const SavedHealth saved = TheRun().BossStatesHp;
    // Each hero can now fell the form that is weak to it with one blow, except the dragon, which
    // loses at most 200 at a time.
    knight->ATK = mage->POW = warlock->ATK = warlock->POW = 5000;
    EndTurn();
    Give(boss, "Anger");

    Strike(mage, boss);
    // The form that fell is not the unit that returns, so the new one has to be looked up; `boss`
    // still refers to the old one.
    Unit risen = Find("Sakia");
    EXPECT_EQ(risen->State, "Sakia-Dragon");
    EXPECT_EQ(risen->Pos(), (Cell{5, 3}));
    EXPECT_FALSE(Has(risen, "Anger"));
    EndTurn();
    EXPECT_EQ(risen->State, "Sakia-BloodMage");

    Strike(knight, risen);
    risen = Find("Sakia");
    EndTurn();
    EXPECT_EQ(risen->State, "Sakia-Dragon") << "the last form stays";
    // The dragon's 1000 health takes five blows of 200, and the battle must stay open before each.
    for (int blow = 0; blow < 5; ++blow) {
        EXPECT_EQ(Result(), WinInfo::NotEnd);
        Strike(warlock, risen);
    }
    EXPECT_EQ(Result(), WinInfo::Win);
    // Two forms fell, the shadow and the blood mage. The changes at the end of a turn do not count
    // here.
    EXPECT_EQ(returns, 2);
    EXPECT_EQ(TheRun().BossStatesHp, saved);
}

} // namespace
} // namespace Quorin
