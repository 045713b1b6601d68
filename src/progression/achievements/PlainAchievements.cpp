/*
 * Defines the achievements that one look at a single event can decide, as a table of type, test
 * and reset point. Each event is packed into a small struct, and the struct a test takes also
 * settles the check point at which the manager calls it. `Plain` joins a table row to the
 * `Achievement` interface: its overrides build the struct and run the test if it fits. No progress
 * is gathered here, so `Done` is all there is to save.
 */
#include "progression/achievements/PlainAchievements.h"

#include <algorithm>
#include <variant>

#include "battle/factories/WarriorFactory.h"
#include "battle/map/BattleMap.h"
#include "battle/rules/Battle.h"
#include "battle/units/Hero.h"
#include "data/ConfigManager.h"
#include "framework/FC.h"
#include "progression/profile/PlayerManager.h"
#include "progression/requests/ClientCore.h"
#include "skills/bosses/BossChannels.h"

namespace Quorin::Achievements {
namespace {

// What each check point tells.

struct GameEnd {
    const PlayerInfo& Run;
};
/// No achievement here is reached by a defeat.
struct Victory {
    const PlayerInfo& Run;
    const std::string& BattleType;
    const HeroHPPercents& HP;
};
// Like the other event structs it borrows what it points to, and is good for the length of one
// check.
struct AttackEnd {
    const Warrior* Attacker;
    AllTargets Targets;
    const Skill* With;

    // Counts the hits whose target is dead by the time of the check, so it has to run after the
    // damage is dealt.
    auto Dead() const {
        return std::ranges::count_if(Targets, [](const TargetWrap* hit) { return hit->Target->IsDead(); });
    }
};
struct Arrival {
    const Battle& In;
};
struct NewItem {
    const PlayerInfo& Run;
    const ITrialElem& Item;
};
struct CardUsed {
    const std::string& Type;
};
struct Raise {
    const Player& Profile;
};

// A test is a plain function pointer told apart by its parameter type. The first alternative
// stands for no test at all and is what a row gets by default. The order of the types must match
// `CheckPoints`.
template <class... Occasions>
using TestOf = std::variant<std::monostate, bool (*)(const Occasions&)...>;

struct Row {
    AchievementType Type;
    TestOf<GameEnd, Victory, AttackEnd, Arrival, NewItem, CardUsed, Raise> Test{};
    A_ResetPoint Reset = A_ResetPoint::None;
};

/// By the alternative of `Row::Test`.
constexpr A_CheckPoint CheckPoints[] = {
    A_CheckPoint::None,       A_CheckPoint::GameEnd,       A_CheckPoint::BattleEnd,   A_CheckPoint::AttackEnd,
    A_CheckPoint::AddWarrior, A_CheckPoint::GetItemInGame, A_CheckPoint::UseCardFunc, A_CheckPoint::Raise,
};

// Heroes and summoned units count together, so four heroes need six summoned ones; others on the
// team do not count. The arriving unit is not looked at, so it counts once the map lists it.
bool HasTenFighters(const Arrival& e) {
    const auto fights = [](const Warrior* unit) { return Is<Hero>(unit) || WarriorFactoryEx::IsSummoned(unit); };
    return std::ranges::count_if(e.In.Map().GetAllWarriorsOfTeam(Teams::Player), fights) >= 10;
}

// Searches all the equipment of the run and ignores `Item`, so a new piece counts once it is in
// `AllEquips`. Levels are compared for equality, so another level does not stand in for 7 or 5.
bool HasBestOfEachKind(const NewItem& e) {
    const auto has = [&](EquipType type, int lv) {
        return std::ranges::any_of(e.Run.AllEquips,
                                   [&](const EquipPtr& p) { return p->EquipType == type && p->Lv == lv; });
    };
    return has(EquipType::Weapon, 7) && has(EquipType::Armor, 7) && has(EquipType::Potion, 5);
}

// All four must be in the party, in whatever order.
bool HasTheFourOfDestiny(const Victory& e) {
    const std::string four[] = {"Morchil", "Ancel", "Alrik", "Delroy"};
    return std::ranges::all_of(four, [&](const std::string& id) { return FC::Contains(e.Run.HeroIdInParty, id); });
}

bool OverkillsTheAssassin(const AttackEnd& e) {
    for (const TargetWrap* hit : e.Targets) {
        // The first hit on that unit decides, and later ones are not looked at. The damage must
        // exceed its full health: against 100, a total of 100 fails and 101 passes.
        if (hit->Target->ID == "AssassinElite") return hit->Damages.TotalDamage.Sum() > hit->Target->MaxHP;
    }
    return false;
}

// Each faction is asked about on its own against the same profile, so this does not add up the
// costs of all. One answer other than `FactionAffordable` fails the test.
bool CanRaiseEveryFaction(const Raise& e) {
    return std::ranges::all_of(EnumValues<FactionEnum>(), [&](FactionEnum faction) {
        return ClientCore::Instance().PlayerManager().CheckFactionUPGrage(EnumName(faction), e.Profile) ==
               PlayerManager::FactionAffordable;
    });
}

bool HasEveryOfficer(const Raise& e) {
    return std::ranges::all_of(ConfigManager::Instance().AwardCardsDic.Keys(),
                               [&](const std::string& id) { return FC::Contains(e.Profile.GetUnLockOfficers(), id); });
}

bool BeatsABossBare(const Victory& e) {
    // Empty slots are null entries, so the player is bare when there are as many nulls as slots.
    return e.BattleType == "Boss" && std::ranges::count(e.Run.Equipped(), nullptr) == PlayerInfo::EquipSlotNum;
}

/// Null unless this is the last battle of a hard-core profile.
const HardCoreInfo* HardCoreFinale(const Victory& e) {
    // A victory brings the run but not the profile, which is why it is fetched here. The pointer
    // returned lies inside that profile and must not be kept.
    const Player* me = ClientCore::Instance().Me.get();
    return e.Run.GameMode == GameMode::LastBattle && me && me->HardCoreInfo ? &*me->HardCoreInfo : nullptr;
}

using enum AchievementType;

// A type without a row is left to the tracked achievements. The plus before a lambda makes it a
// function pointer, and its parameter type then picks the alternative of `Test`: one that takes a
// `Victory` is checked at the end of a battle.
constexpr Row Rows[] = {
    {Adventurer}, // The end of the tutorial finishes it.
    {Rookie, +[](const GameEnd& e) { return e.Run.GameCleared(); }},
    {DoubleUp, +[](const AttackEnd& e) { return e.Attacker->Team == Teams::Player && e.Dead() > 1; }},
    {LegionCommander, HasTenFighters},
    {Artifacts, HasBestOfEachKind},
    {DuelOfDestiny, HasTheFourOfDestiny},
    {Warband, +[](const NewItem& e) { return dynamic_cast<const HeroInfo*>(&e.Item) && e.Run.AllHeros.size() >= 20; }},
    {BestCommander,
     +[](const GameEnd& e) {
         // Clearing at `SufferingLv` 10 is enough; 9 is not.
         return e.Run.GameCleared() && e.Run.Difficulty == Difficulty::Suffering && e.Run.SufferingLv >= 10;
     },
     A_ResetPoint::GameStart},
    {DungeonConqueror, +[](const GameEnd& e) { return e.Run.GameCleared() && e.Run.Difficulty >= Difficulty::Hard; },
     A_ResetPoint::GameStart},
    {LetsSolo, +[](const Victory& e) { return e.Run.PartySize() == 1; }},
    {Survival, +[](const Victory& e) { return e.Run.PartySize() == 4 && std::ranges::count(e.HP, 0) == 3; }},
    {EyesForEyes, OverkillsTheAssassin},
    {Invincible, +[](const AttackEnd& e) { return dynamic_cast<const CatastropheBuff*>(e.With) && e.Dead() == 0; }},
    {ProbationaryMerchant, +[](const GameEnd& e) { return e.Run.ConsumeNum >= 100; }},
    {Mercenary, +[](const CardUsed& e) { return e.Type == "Tavern"; }},
    {PerfectJourney, CanRaiseEveryFaction},
    {SocialButterfly, HasEveryOfficer},
    {HeartOfGold, +[](const Victory& e) { return e.BattleType == "Protect"; }},
    {OneWithNothing, BeatsABossBare},
    {Blitzkrieg, +[](const Victory& e) { return HardCoreFinale(e) && HardCoreFinale(e)->GameDay < 20; }},
    {Breaker, +[](const Victory& e) { return HardCoreFinale(e) != nullptr; }},
};

// Holds no state beyond the inherited flag, so one class serves the whole table.
class Plain final : public Achievement {
public:
    explicit Plain(const Row& row) : row(row) {}

    Quorin::AchievementType AchievementType() const override { return row.Type; }
    // The index of the alternative held picks the entry. `LetsSolo` takes a `Victory`, which is
    // alternative 2, hence `BattleEnd`; `Adventurer` has no test, which is 0, hence `None`, and no
    // event reaches it.
    A_CheckPoint CheckPoint() const override { return CheckPoints[row.Test.index()]; }
    A_ResetPoint ResetPoint() const override { return row.Reset; }

    bool CheckOnGameEnd(const Player& p) override { return Passes(GameEnd{p.Run()}); }
    bool CheckOnBattleEnd(const PlayerInfo& run, const std::string& type, WinInfo winner,
                          const HeroHPPercents& hp) override {
        // Anything but a win stops here, so the tests that take a `Victory` need not look at the
        // result.
        return winner == WinInfo::Win && Passes(Victory{run, type, hp});
    }
    bool CheckOnAttackEnd(const Player*, Battle&, int, const AttackerWrap& by, AllTargets targets,
                          Skill* skill) override {
        return Passes(AttackEnd{by.Attacker, targets, skill});
    }
    bool CheckOnAddWarrior(const Player*, Battle& battle, Warrior*) override { return Passes(Arrival{battle}); }
    bool CheckOnGetItemInGame(const PlayerInfo& run, const ITrialElem& item) override {
        return Passes(NewItem{run, item});
    }
    bool CheckOnUseCardFunc(const std::string& cardType) override { return Passes(CardUsed{cardType}); }
    bool CheckOnRaise(const Player& p) override { return Passes(Raise{p}); }

private:
    template <class Occasion>
    bool Passes(const Occasion& occasion) const {
        // Null when the row has no test or one for another event, and then the answer is false. A
        // row for `CardUsed` asked about a `GameEnd` is simply not reached.
        const auto* test = std::get_if<bool (*)(const Occasion&)>(&row.Test);
        return test && (*test)(occasion);
    }

    // Refers into `Rows`, which lives as long as the program; a row built on the spot would leave
    // it dangling.
    const Row& row;
};

} // namespace

std::unique_ptr<Achievement> CreatePlain(AchievementType type) {
    const Row* row = std::ranges::find(Rows, type, &Row::Type);
    // Null is an ordinary answer here: `CreateAchievement` then tries the tracked ones.
    return row == std::end(Rows) ? nullptr : std::make_unique<Plain>(*row);
}

} // namespace Quorin::Achievements
