// Every unit has its pictures, and a skeleton whose animations keep a battle's playback moving.

#include <algorithm>

#include "datacheck/Checker.h"
#include "engine/animation/SkeletonData.h"
#include "engine/assets/MediaIndex.h"
#include "framework/Files.h"

namespace Quorin {
namespace {

using Kind = MediaIndex::Kind;
using Names = std::vector<std::string>;

/// The states that a hero's skill can put it in.
const std::map<std::string, Names> statesOfSkill{
    {"CommandersWill", {"BarlokSpearmen", "BarlokArcher"}},
    {"DragonsDescent", {"Nicolelf", "Nicoledragon"}},
    {"WildStance", {"Lania", "Lionia", "Tortonia", "Unicornia"}},
};

/// The names, besides the usual one, under which a skill's blows are played: its channel's, or a special one.
const std::map<std::string, Names> blowsOfSkill{
    {"AuraOfRegrowth", {"AuraOfDoom"}}, {"Catastrophe", {"CatastropheBuff"}},
    {"EarthquakeBoss", {"Earthquake"}}, {"Elegy", {"ElegyBuff"}},
    {"FireBreathLion", {"FireBreath"}}, {"IceNova", {"IceNovaBuff"}},
    {"LavaBurst", {"LavaBurstBuff"}},   {"SandStrom", {"SandStromBuff"}},
    {"Starfall", {"StarfallBuff"}},     {"WarsongSingle", {"WarsongSingle", "WarsongBuff"}},
};

Names Lookup(const std::map<std::string, Names>& table, const Names& skills) {
    Names found;
    for (const std::string& skill : skills) {
        if (table.contains(skill)) std::ranges::copy(table.at(skill), std::back_inserter(found));
    }
    return found;
}

void ExpectPicture(const Checker& check, const Row& row, const std::string& key) {
    row.Expect(check.Media.Find(Kind::Picture, key), "has no picture " + key);
}

/// The animations that play no effects of their own.
const Names withoutCues{"idle", "hurt", "die", "directMove", "Anger", "AngerIdle"};

/// One skeleton of a unit. What it lacks is reported for the unit's row.
class Figure {
public:
    Figure(const Checker& check, const Row& row, const std::string& folder, const std::string& state) : row(row) {
        const std::string key = fmt::format("{}/{}/{}", folder, row.Key, state.empty() ? row.Key : state + "/" + state);
        const MediaIndex::Entry* entry = check.Media.Find(Kind::Skeleton, key);
        if (!entry) throw std::runtime_error("has no skeleton " + key);
        data = SkeletonData::Parse(key, Files::ReadText(entry->File).value_or(""));

        for (const char* name : {"idle", "hurt", "die"}) ExpectNoBlow(name);
        for (const char* name : {"attack", "skill"}) ExpectBlow(name);
        ExpectEffectCues("passive");
        ExpectEvent("directMove", "suibian", 1);
        // Any other animation stands in for an attack, a skill or a passive, and arms the same handlers.
        for (const SkeletonData::Animation& animation : data.Animations) {
            if (std::ranges::find(withoutCues, animation.Name) == withoutCues.end()) ExpectEffectCues(animation.Name);
        }
    }

    void ExpectEvent(const std::string& name, std::string_view event, int times) const {
        const SkeletonData::Animation* animation = data.FindAnimation(name);
        if (!row.Expect(animation, fmt::format("{} has no animation \"{}\"", data.Key, name))) return;
        const auto count = std::ranges::count(animation->Events, event, &SkeletonData::TimedEvent::Name);
        row.Expect(count == times,
                   fmt::format("{} \"{}\" raises \"{}\" {} times, not {}", data.Key, name, event, count, times));
    }

    /// Damage numbers are paired with "bloodAt" one to one, so a missing or stray one shifts all that follow.
    void ExpectBlow(const std::string& name) const {
        ExpectEvent(name, "attackAt", 1);
        ExpectEvent(name, "bloodAt", 1);
        ExpectEffectCues(name);
    }

    void ExpectNoBlow(const std::string& name) const {
        ExpectEvent(name, "attackAt", 0);
        ExpectEvent(name, "bloodAt", 0);
    }

    void ExpectSkin(const std::string& name) const {
        row.Expect(data.FindSkin(name), fmt::format("{} has no skin \"{}\"", data.Key, name));
    }

private:
    /// Without these, the handlers armed for this animation would fire in a later one.
    void ExpectEffectCues(const std::string& name) const {
        ExpectEvent(name, "preattackAt", 1);
        ExpectEvent(name, "FSAt", 1);
    }

    const Row& row;
    SkeletonData data;
};

void CheckHero(const Checker& check, const Row& row, const WarriorConfig& hero) {
    for (const char* key : {"Hero/Image/{}", "Hero/Icon/{}", "Hero/Icon/{}S"}) {
        ExpectPicture(check, row, fmt::format(fmt::runtime(key), row.Key));
    }
    const Names skills = hero.Skills.value_or(Names{});
    Names states = Lookup(statesOfSkill, skills);
    states.push_back(hero.State);
    for (const std::string& state : states) {
        const Figure figure(check, row, "HeroAni", state);
        for (const std::string& name : Lookup(blowsOfSkill, skills)) figure.ExpectBlow(name);
        if (row.Key == "Lania") figure.ExpectEvent("skill", "figure_shift", 1);
    }
}

void CheckMonster(const Checker& check, const Row& row, const WarriorConfig& monster) {
    ExpectPicture(check, row, "Npc/" + row.Key);
    const Figure figure(check, row, "NpcAni", monster.State);
    for (const std::string& name : Lookup(blowsOfSkill, monster.Skills.value_or(Names{}))) figure.ExpectBlow(name);
}

void CheckBossForm(const Checker& check, const Row& row, const BossOrPartConfig& boss, const std::string& state) {
    ExpectPicture(check, row, "Boss/" + row.Key + (row.Key == "Sakia" ? state : ""));
    const Figure figure(check, row, "BossAni", state);
    figure.ExpectNoBlow("Anger");
    figure.ExpectNoBlow("AngerIdle");
    figure.ExpectSkin("base");

    // A part has no figure: the boss performs its skills.
    Names skills = boss.Skills;
    for (const auto& [partID, part] : boss.Subs.value()) {
        figure.ExpectSkin(partID);
        std::ranges::copy(part.Skills, std::back_inserter(skills));
    }
    for (const std::string& name : skills) figure.ExpectBlow(name);
    for (const std::string& name : Lookup(blowsOfSkill, skills)) figure.ExpectBlow(name);
}

void CheckBoss(const Checker& check, const Row& row, const BossOrPartConfig& boss) {
    CheckBossForm(check, row, boss, boss.State);
    if (!boss.BossStates) return;
    for (const auto& [state, health] : *boss.BossStates) CheckBossForm(check, row, boss, state);
}

} // namespace

void CheckFigures(Checker& check) {
    check.ForEach("Config/heros", check.Data.Heros, std::bind_front(CheckHero, std::cref(check)));
    check.ForEach("Config/npcs", check.Data.Npcs, std::bind_front(CheckMonster, std::cref(check)));
    check.ForEach("Config/elite", check.Data.Elites, std::bind_front(CheckMonster, std::cref(check)));
    check.ForEach("Config/boss", check.Data.Bosses, std::bind_front(CheckBoss, std::cref(check)));
    // Its figure stands in for any that fails to load.
    check.At("Config/npcs").Refers(std::string("Hog"), check.Data.Npcs, "the table");
}

} // namespace Quorin
