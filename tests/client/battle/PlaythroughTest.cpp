/*
 * Plays whole battles on the stage and looks for places where it disagrees with the rules. A rig
 * such as `Supply` or `Champions` hooks into the events of the battle to bring out skills or bring
 * down a boss. `Play` then begins the battle, notes who uses skills, and expects no mismatches
 * after each turn and after an undo. The tests choose the setups so that the listed heroes,
 * monsters, elites and bosses all get their battles.
 */
#include <fmt/ranges.h>

#include <set>

#include "battle/factories/QuorinFactory.h"
#include "battle/factories/WarriorFactory.h"
#include "battle/map/ItemOnMap.h"
#include "battle/messages/CommandCheck.h"
#include "battle/pve/BattleModes.h"
#include "battle/pve/PatternSkill.h"
#include "battle/units/Boss.h"
#include "battle/units/Hero.h"
#include "data/ClientConfig.h"
#include "data/GameData.h"
#include "support/client/ClientTest.h"
#include "support/client/StagedBattle.h"

namespace Quorin {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// Sees to it that skills are used: each turn brings full energy, skills are cheap, and the hand has the pattern of the
/// hero who will go first.
void Supply(BattlePVE& battle) {
    battle.CalculateFireSkillCost.Add(&battle, [](Warrior*, ActiveSkill*, Percents& cost) { cost.push_back(-70); });
    battle.BeforeStartNextRound2.Add(&battle, [&battle](int team) {
        const auto heroes = battle.Map().GetAllHerosOfTeam(Teams::Player);
        // The event also comes for the enemy's turn. The check for living heroes protects the
        // modulo below from a division by zero.
        if (team != Teams::Player || heroes.empty()) return;
        battle.ForceAddEN(battle.MaxEnergy);
        battle.ForceAddCardUsage(battle.MaxCardUsage);
        // The heroes still on the map take turns by round number: with four of them, round 5
        // serves the one at index 1.
        const PatternSkill* pattern = heroes[static_cast<std::size_t>(battle.RoundNum) % heroes.size()]->PatternSkill();
        if (!pattern) return;

        BattleCards hand;
        for (const std::string_view type : pattern->CardsPattern()) hand.push_back(battle.BCF->Create(type));
        // The old hand is copied behind the pattern before it is removed, so no card is lost and
        // the pattern's cards come first.
        hand.insert(hand.end(), battle.AvailableCards.begin(), battle.AvailableCards.end());
        battle.RemoveBattleCards(battle.AvailableCards);
        battle.AddBattleCards(hand);
    });
}

/// Heroes who live to see all that a boss can do, and then bring it down.
void Champions(BattlePVE& battle) {
    Supply(battle);
    // `MaxHP` is multiplied first and `HP` then takes the result, so the heroes start with full
    // health.
    for (Hero* hero : battle.Heros) hero->HP = hero->MaxHP *= 100;
    battle.BeforeStartNextRound2.Add(&battle, [&battle] {
        // Past this check the battle must be a `PVEBoss`: the cast to a reference throws
        // `std::bad_cast` for any other, so this rig goes with boss battles only.
        if (battle.RoundNum < 8) return;
        // Each of Sakia's forms feels one type of damage only.
        const std::string& form = dynamic_cast<PVEBoss&>(battle).Boss2Kill->State;
        // Set again in each round from the eighth on, because the boss may have changed its form
        // since the last one.
        for (Hero* hero : battle.Heros) {
            hero->ATK = hero->POW = 3000;
            hero->AttackType = form == "Sakia-Dragon" ? "chaos" : form == "Sakia-Shadow" ? "magic" : "physic";
        }
    });
}

class Playthrough : public ClientTest {
protected:
    /// Compares after every turn, and after an undo in the third.
    void Play(const StagedBattle::Setup& setup, int turns) {
        SCOPED_TRACE(fmt::format("{} {} {}", setup.Type, setup.Boss, fmt::join(setup.Heroes, " ")));
        staged.Begin(setup);
        NoteSkills();
        staged.Fight();
        for (int turn = 1; turn <= turns && !staged.Battle().Finished; ++turn) {
            if (turn == 2) ThrowAnItem();
            // An undo needs something to take back, so it is left out if no hero could be
            // commanded, and also if the command has ended the battle.
            if (turn == 3 && staged.CommandNextHero()) {
                staged.Settle();
                if (staged.Battle().Finished) break;
                staged.Undo();
                NoteSkills();
                ASSERT_THAT(staged.Mismatches(), IsEmpty()) << "after the undo";
            }
            staged.PlayTurn();
            // A failed assertion leaves only `Play`, so the calling test goes on with its next
            // battle.
            ASSERT_THAT(staged.Mismatches(), IsEmpty()) << "after turn " << turn;
        }
        EXPECT_THAT(TakeErrors(), IsEmpty());
        // The exchange empties the list, so the next battle does not answer for these warnings.
        EXPECT_THAT(std::exchange(game.Logged.Warnings, {}), Not(Contains(HasSubstr("no animation"))));
    }

    // Listens to the battle that is current at the time of the call, so it is called again after
    // an undo. Noting a user twice changes nothing in a set.
    void NoteSkills() {
        const auto note = [this](const Warrior* user) { usedSkill.insert(user->ID); };
        staged.Battle().AfterFireSkill.Add(this, note);
        staged.Battle().AfterFireSkillAt.Add(this, note);
        staged.Battle().OnPatternSkillFired.Add(this, [note](const PatternSkill* skill) { note(skill->Owner); });
    }

    void ThrowAnItem() {
        ItemOnMap* item = nullptr;
        // The last item found is the one thrown; if there is none, the pointer stays null and
        // nothing is thrown.
        staged.Battle().Map().ForeachObjs<ItemOnMap>([&](int, int, ItemOnMap* found) { item = found; });
        // At whoever stands on the first foe's cell, which for a boss may be one of its parts, if the room allows it.
        const Cell cell = staged.Battle().Map().GetAllWarriorsOfTeam(Teams::Enemy).at(0)->Pos();
        Warrior* target = staged.Battle().Map().GetAt(cell.X, cell.Y);
        if (item && CommandCheck(staged.Battle(), Teams::Player).UseItem2(item, target, cell))
            staged.Room().UseItem2(item, target, cell.X, cell.Y);
        staged.Settle();
    }

    StagedBattle staged{game};
    std::set<std::string> usedSkill;
};

TEST_F(Playthrough, EveryHeroWithAndWithoutRunes) {
    const auto ids = QuorinFactory::WarriorFactory().GetHeroIDs();
    for (std::size_t first = 0; first < ids.size(); first += 4) {
        std::vector<std::string> party;
        // The modulo fills up the last party from the start of the list: with ten ids the third
        // party gets indexes 8, 9, 0 and 1.
        for (std::size_t slot = 0; slot < 4; ++slot) party.push_back(ids[(first + slot) % ids.size()]);
        Play({.Type = "Elite", .Heroes = party, .Rig = Supply}, 6);
        // Long enough that each hero is handed his pattern more than once, however the summons move.
        Play({.Type = "Boss", .Boss = "Tylan", .Heroes = party, .Runes = true, .Rig = Supply}, 9);
    }
    // A superset, since whoever uses a skill is noted and the set may hold more than heroes.
    EXPECT_THAT(usedSkill, testing::IsSupersetOf(ids));
}

TEST_F(Playthrough, EveryMonsterAndElite) {
    WarriorFactory& factory = QuorinFactory::WarriorFactory();
    std::set<std::string> unmet;
    for (const auto& [env, lines] : ClientConfig::Instance().mapLineColor) {
        for (const std::string& id : factory.AvailableNpcsOnMapType(env)) unmet.insert(id);
        for (const std::string& id : factory.AvailableElitesOnMapType(env)) unmet.insert(id);
    }
    // An empty set would end the loop below at once and let the test pass without a battle.
    ASSERT_GT(unmet.size(), 40u);

    // Asks for a battle with at least one unit not met before; without one, a pass would take
    // nothing out of `unmet`.
    const auto bringsANewOne = [&](BattlePVE& battle) {
        return !battle.Map().GetAllWarriors([&](Warrior* unit) { return unmet.contains(unit->ID); }).empty();
    };
    while (!unmet.empty()) {
        const StagedBattle::Setup setup{.Type = "Elite", .Rig = Supply, .Suits = bringsANewOne};
        staged.Begin(setup);
        const Warriors met = staged.Battle().Map().GetAllWarriors();
        // Copied as strings, because `Play` begins the battle anew and the pointers in `met`
        // belong to this one. They leave `unmet` only after `Play`, whose own begin consults the
        // set again.
        std::vector<std::string> ids;
        for (const Warrior* unit : met) ids.push_back(unit->ID);

        SCOPED_TRACE(fmt::format("{}", fmt::join(ids, " ")));
        Play(setup, 5);
        for (const std::string& id : ids) unmet.erase(id);
    }
}

TEST_F(Playthrough, EveryBossToItsEnd) {
    for (const auto& [id, row] : GameData::Instance().Bosses) {
        // Thirty turns are a limit and not a fixed length, as `Play` stops once the battle is
        // finished.
        Play({.Type = "Boss", .Boss = id, .Heroes = {"Barlok", "Vesper", "Enoch", "Melissa"}, .Rig = Champions}, 30);
        EXPECT_TRUE(staged.Battle().Finished) << id;
    }
}

TEST_F(Playthrough, OtherKindsOfBattleAndNoCloseUps) {
    Play({.Type = "Protect"}, 8);
    Play({.Type = "Escape", .Heroes = {"Barlok"}}, 8);
    staged.Queue().PlayBattleAni = false;
    Play({.Type = "Normal", .Rig = Supply}, 8);
}

} // namespace
} // namespace Quorin
