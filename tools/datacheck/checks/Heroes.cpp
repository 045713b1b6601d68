// The roster fits together, and each kit finds in the tables what its rules take for granted.

#include <algorithm>

#include "battle/Effect.h"
#include "battle/factories/SkillFactory.h"
#include "data/HeroInfo.h"
#include "datacheck/Checker.h"

namespace Quorin {
namespace {

using IDs = std::vector<std::string>;

/// IronKayle's second life, who is never recruited and wears his runes.
constexpr std::string_view Pilot = "Kayle";

// A hero without a skill list carries nothing. Comparing with a string_view lets callers pass
// literals and strings alike.
bool Carries(const WarriorConfig& hero, std::string_view skill) {
    return hero.Skills && std::ranges::count(*hero.Skills, skill) > 0;
}

// Counts the heroes that pass the test, leaving out the Pilot, whose borrowed runes would
// otherwise give each of them a second wearer. The && turns the result of the test into true or
// false, so a test may return a count: a hero that matches twice still adds 1.
template <class Test>
int CountRecruits(const Checker& check, Test test) {
    int count = 0;
    for (const auto& [id, hero] : check.Data.Heros) count += id != Pilot && test(hero);
    return count;
}

/// A rune throws when its hero lacks the skill that it acts on.
void TryRunes(const std::string& id) {
    // The highest level and every rune switched on make one pass cover the hero's whole set.
    // Removal comes after preparation, so that undoing the runes is tried as well as applying
    // them.
    const auto record = std::make_shared<HeroInfo>(id, HeroInfo::MaxLv);
    record->Runes.fill(true);
    Hero* hero = QuorinFactory::WarriorFactory().CreateHero(record);
    hero->Prepare4Battle();
    hero->RemoveAllRune();
}

void CheckHero(const Checker& check, const Row& row, const WarriorConfig& hero) {
    // Sums over all factions and over repeats within one, so a hero listed twice by the same
    // faction counts as 2 and fails just like one shared by two factions. The Pilot must come to
    // 0.
    int factions = 0;
    for (const auto& [id, faction] : check.Data.Config.FactionInfoDic) {
        factions += static_cast<int>(std::ranges::count(faction.GetAllHeros(), row.Key));
    }
    row.Expect(factions == (row.Key == Pilot ? 0 : 1), fmt::format("is in {} factions", factions));

    // An empty State means that the hero has no forms to look up.
    if (!hero.State.empty()) row.Refers(hero.State, check.Data.States, "Config/states");
    // The comparison is with the whole list of distances: {1} passes, {1, 2} doesn't.
    if (Carries(hero, "Charge")) row.Expect(hero.AttackRange == Distances{1}, "only an adjacent Charge pushes");
    if (Carries(hero, "CommandersWill")) row.Expect(hero.State == "BarlokSpearmen", "must start as BarlokSpearmen");
    if (Carries(hero, "EMP616")) row.Expect(hero.MaxES > 0, "MaxES is the cannon's health");
    for (const std::string& id : hero.Skills.value_or(IDs())) {
        // Passives may do without a row, so only active skills are held to the table.
        if (!Is<ActiveSkill>(SkillFactory::Instance().CreateUnowned(id).get())) continue;
        row.Refers(id, check.Data.Skills, "Config/skills");
    }
    TryRunes(row.Key);
}

void CheckRoster(const Checker& check) {
    check.ForEach("Config/heros", check.Data.Heros, std::bind_front(CheckHero, std::cref(check)));

    const Row table = check.At("Config/heros");
    // Starts from the registered runes, so one that no hero wears is found too: 0 and 2 wearers
    // are both reported. CheckUnitEffects covers the other direction, from a hero's list to the
    // classes.
    for (const auto& entry : SkillFactory::Instance().Classes.Runes.Classes()) {
        const std::string& rune = entry.first;
        const int wearers =
            CountRecruits(check, [&](const auto& hero) { return std::ranges::count(hero.Runes, rune); });
        table.Expect(wearers == 1, fmt::format("the rune {} has {} heroes", rune, wearers));
    }
    // Two would follow up each other's attacks without end, or overwrite each other's share of a blow.
    for (const std::string skill : {"FireSupport", "Symbiosis"}) {
        // None is allowed here, unlike with the runes, because the trouble begins with the second
        // hero.
        table.Expect(CountRecruits(check, [&](const auto& hero) { return Carries(hero, skill); }) <= 1,
                     "only one hero may have " + skill);
    }
}

void CheckSkillNumbers(const Checker& check) {
    // A missing row or parameter reads as 0. The requirements for a fixed number below all expect
    // more than that, so a deleted row fails them instead of slipping through.
    const auto value = [&](const char* id, const char* parameter) {
        return check.Data.Skills.GetOr(id, {}).GetOr(parameter, 0);
    };
    const auto require = [&](const char* id, const char* parameter, int expected, std::string_view why) {
        check.At("Config/skills", id)
            .Expect(value(id, parameter) == expected, fmt::format("{} must be {}: {}", parameter, expected, why));
    };
    require("Tactician", "ImplType", 1, "its runes start from the free cards");
    require("DragonsDescent", "FireCost", 50, "its rune's undo writes that back");
    require("MysteriousPotionSinge", "FireCost", 10, "its rune's undo writes that back");
    for (const char* id : {"PiercingShot", "Tigersclaw"}) require(id, "Range", 1, "a longer step would skip cells");
    // The expected number is read from WarsongBuff and not fixed, so its values can be tuned
    // freely as long as both other rows follow. If A is 20 there, WarsongSingle and WarsongAOE
    // need 20 too.
    for (const char* parameter : {"A", "X", "Y"}) {
        for (const char* id : {"WarsongSingle", "WarsongAOE"}) {
            require(id, parameter, value("WarsongBuff", parameter), "its text shows what the channel deals");
        }
    }

    check.ForEach("Config/skills", check.Data.Skills, [](const Row& row, const auto&) {
        const auto skill = SkillFactory::Instance().CreateUnowned(row.Key);
        // Stays null for a monster's skill and for one that takes no range, and both are left
        // alone. Emptiness is tested before front(), which needs an element.
        const auto* aimed = Is<NpcActiveSkill>(skill.get()) ? nullptr : As<ISkillWithRange>(skill.get());
        if (aimed) row.Expect(!aimed->Range.empty() && aimed->Range.front() > 0, "needs a Range, without 0");
    });
}

// The first group must leave ATK and POW at 0, as the numbers come from the skill; the two Barlok
// forms merely have to exist. A missing form fails the same check, since the null test guards the
// reads after it.
void CheckForms(const Checker& check) {
    for (const char* id : {"Lania", "Lionia", "Tortonia", "Unicornia", "Nicolelf", "Nicoledragon"}) {
        const StateConfig* form = check.Data.States.Find(id);
        check.At("Config/states", id)
            .Expect(form && form->ATK == 0 && form->POW == 0, "is needed, and leaves ATK and POW to its skill");
    }
    for (const char* id : {"BarlokSpearmen", "BarlokArcher"}) {
        check.At("Config/states").Refers(id, check.Data.States, "the table");
    }
}

// These units have to exist whether or not a table names them. The two rules on movement and
// placement bind only an ally with an AI; one without it passes both.
void CheckAllies(const Checker& check) {
    for (const char* id : {"EMP616", "FastEMP616", "Attacker", "Defender", "Vendor", "EnochCoffin"}) {
        const Row row = check.At("Config/npcs", id);
        const WarriorConfig* ally = check.Data.Npcs.Find(id);
        // Leaves out the remaining rules for a missing ally, as they read its row.
        if (!row.Expect(ally, "is needed")) continue;
        row.Expect(!ally->AI || ally->MoveRange == 0, "its walk would spend the player's cards");
        row.Expect(!ally->AI || ally->CantSetToMap != 0, "would be placed among the monsters");
    }
}

} // namespace

void CheckHeroes(Checker& check) {
    CheckRoster(check);
    CheckSkillNumbers(check);
    CheckForms(check);
    CheckAllies(check);
}

} // namespace Quorin
