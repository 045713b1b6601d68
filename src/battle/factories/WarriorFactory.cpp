/*
 * Builds heroes, monsters, elites and bosses from their table rows, and answers questions about
 * those rows. Each unit is made inside its battle first, then given its stats, and then its
 * skills, because making a skill reaches the battle through its owner. Enemy stats pass through a
 * multiplier taken from the difficulty and the run's mode, while a hero's are copied as they
 * stand. A boss also reads the health saved in the run, and may write its forms there. The lists
 * of units for an environment are cached in the factory.
 */
#include "battle/factories/WarriorFactory.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>

#include "battle/factories/IBattleRun.h"
#include "battle/factories/SkillFactory.h"
#include "battle/pve/BattlePVE.h"
#include "battle/units/Boss.h"
#include "battle/units/Hero.h"
#include "data/GameData.h"
#include "data/HeroInfo.h"
#include "framework/Assert.h"
#include "framework/Saturate.h"

namespace Quorin {
namespace {

// Asked anew at each use, so lookups follow whichever `GameData` is current.
const GameData& Data() {
    return GameData::Instance();
}

// Turns a missing row into an error that names the ID, so callers can hold a reference and skip
// the null check.
template <class Row>
const Row& Require(const Row* row, std::string_view complaint, std::string_view id) {
    FC::Assert(row, [&] { return fmt::format("{}{}", complaint, id); });
    return *row;
}

/// A monster's row, else an elite's: an ID in both tables is the monster's. In line, as each copy was: called, it
/// cost the rows asked for in an operation more.
[[gnu::always_inline]] inline const WarriorConfig* FindNpc(std::string_view id) {
    const WarriorConfig* normal = Data().Npcs.Find(id);
    return normal ? normal : Data().Elites.Find(id);
}

bool Flies(const WarriorConfig& config) {
    return config.MovingType == "InFly";
}

// A flier gets three kinds of tile here, whereas a flying hero gets `TileType::All` in
// `CreateHero`.
TileType NpcTiles(const WarriorConfig& config) {
    return Flies(config) ? TileType::LowLand | TileType::Ground | TileType::HighLand : TileType::Ground;
}

/// Asked for every enemy made, summons included: the row found last is kept until the table gains or loses a row.
const DifficultyInfo& DifficultyOf(const Battle& battle) {
    struct Kept {
        std::uint64_t revision = 0;
        Difficulty difficulty{};
        int suffering = 0;
        const DifficultyInfo* row = nullptr;
    };
    // One per thread, so threads that build units do not share or overwrite it. It starts with a
    // null row, which makes the first call look the row up.
    thread_local Kept kept;
    const auto& table = Data().Config.DifficultyInfoDic;
    if (kept.row && kept.revision == table.Revision() && kept.difficulty == battle.Difficulty &&
        kept.suffering == battle.Suffering) {
        return *kept.row;
    }
    // The key is a string built from both values; a hit above avoids building it and searching for
    // it.
    const std::string key = DifficultyInfo::KeyOf(battle.Difficulty, battle.Suffering);
    const DifficultyInfo& row = Require(Data().Config.GetDifficultyInfo(key), "no such a difficulty: ", key);
    kept = {table.Revision(), battle.Difficulty, battle.Suffering, &row};
    return row;
}

// The last battle ignores the multiplier passed in, the fixed mode multiplies it by the
// challenge's own scale, and other modes leave it alone. With 1.5 passed in and a challenge scale
// of 1.2, the results are 1, 1.8 and 1.5. An unknown challenge index throws.
float ScaleForMode(float multiplier, const RunTerms& terms) {
    if (terms.GameMode == GameMode::LastBattle) return 1.0f;
    if (terms.GameMode != GameMode::Fixed) return multiplier;
    const BattleFixedInfo* challenge = Data().Config.GetBattleFixedInfo(terms.FixedModeIndex);
    return multiplier *
           Require(challenge, "no such a challenge: ", std::to_string(terms.FixedModeIndex)).GetValueScale();
}

/// For `WarriorConfig` and `BossOrPartConfig` alike.
template <class Config>
void SetScaledStats(Warrior& unit, std::string_view id, int team, const Config& config, float multiplier) {
    const auto scaled = [multiplier](int value) { return SaturateToInt(multiplier * static_cast<float>(value)); };
    unit.ID = id;
    unit.Team = team;
    unit.AttackType = config.AttackType;
    // Health, attack and power are held to at least 1, so a row's 0 attack becomes 1. The three
    // stats after them have no such floor, and a 0 there stays 0. `HP` starts full; saved wounds
    // are applied by the caller afterwards.
    unit.HP = unit.MaxHP = std::max(scaled(config.MaxHP), 1);
    unit.ATK = std::max(scaled(config.ATK), 1);
    unit.POW = std::max(scaled(config.POW), 1);
    unit.MaxES = scaled(config.MaxES);
    unit.ARM = scaled(config.ARM);
    unit.RES = scaled(config.RES);
}

void SetBearing(Warrior& unit, const WarriorConfig& config) {
    unit.State = config.State;
    // A row without a range gives a default `Distances`, so nothing is left over from the unit's
    // construction.
    unit.AttackRange = config.AttackRange.value_or(Distances{});
    unit.MoveRange = config.MoveRange;
}

// The unit must already belong to a battle, since the skill factory asks its owner for one.
void AddSkill(Warrior& unit, std::string_view id) {
    unit.AddSkill(SkillFactory::Instance().Create(id, &unit));
}

void AddSkills(Warrior& unit, const std::vector<std::string>& ids) {
    for (const std::string& id : ids) AddSkill(unit, id);
}

void AddControlImmunities(Warrior& unit) {
    for (const std::string_view id : {"ImmuneStun", "ImmuneFreeze", "ImmuneSleep"}) AddSkill(unit, id);
}

// `saved` is the run's own record, not a copy. On the first attempt it is empty and receives the
// table's forms, while the boss keeps the state and health it already has.
void SetForms(BossNpc& boss, const Table<int>& forms, SavedHealth& saved) {
    boss.BossStates = forms;
    if (!saved) {
        saved = forms;
        return;
    }
    // A form missing from the record keeps its table value.
    for (auto& [form, hp] : boss.BossStates) hp = saved->GetOr(form, hp);
    // The first form with health left, in table order, becomes the current one. If A is saved at 0
    // and B at 35, the boss starts in B with 35. If none has health left, state and health stay as
    // they were.
    for (const auto& [form, hp] : boss.BossStates) {
        if (hp < 1) continue;
        boss.State = form;
        boss.HP = hp;
        return;
    }
}

// Reads the boss's current state, so it has to run after `SetForms` has chosen it. A state without
// an entry adds nothing.
void AddFormSkills(BossNpc& boss, const BossOrPartConfig& config) {
    const auto* skills = config.BossStatesSkill.Find(boss.State);
    if (!skills) return;
    for (const std::string& id : *skills) {
        FC::Assert(!id.empty(), [&] { return "null skill at bossstate " + boss.State; });
        AddSkill(boss, id);
    }
}

void AddParts(BossNpc& boss, const Table<BossOrPartConfig>& parts, float multiplier, const SavedHealth& saved) {
    for (const auto& [id, config] : parts) {
        // A part missing from the record counts as 0 and is left out, just like one saved at 0.
        // Without a record, the parts are all made at full health.
        if (saved && saved->GetOr(id, 0) < 1) continue;

        auto* part = boss.Battle().Make<BossPart>(&boss.Battle(), std::nullopt, &boss, config.Dx, config.Dy);
        SetScaledStats(*part, id, boss.Team, config, multiplier);
        // Replaces the full health set just above and leaves `MaxHP` at its scaled value. The
        // lookup finds its entry, because a part without one was skipped.
        if (saved) part->HP = saved->At(id);
        part->AttackRange = {1};
        part->SetSetPos(false);
        AddSkills(*part, config.Skills);
        AddControlImmunities(*part);
        boss.Subs.push_back(part);
    }
}

const WarriorFactory::IDs& AvailableOn(const std::string& environment, const Table<WarriorConfig>& table,
                                       std::map<std::string, WarriorFactory::IDs>& cache) {
    // The first request for an environment creates its entry and fills it; later ones return it as
    // it stands, even when empty. Entries of a `std::map` do not move, so a returned reference
    // survives the adding of other environments.
    const auto [entry, isNew] = cache.try_emplace(environment);
    if (!isNew) return entry->second;
    for (const auto& [id, config] : table) {
        // No map list means the unit lives everywhere, but a list that is present and empty means
        // nowhere.
        const bool livesThere = !config.Maps || std::ranges::count(*config.Maps, environment) > 0;
        if (config.AI && config.CantSetToMap == 0 && livesThere) entry->second.push_back(id);
    }
    return entry->second;
}

} // namespace

Hero* WarriorFactory::CreateHero(const std::shared_ptr<HeroInfo>& info, Battle& battle, int team) const {
    if (!info) return nullptr;
    const WarriorConfig& config = Require(Data().Heros.Find(info->ID), "no such a hero: ", info->ID);

    auto* hero = battle.Make<Hero>(&battle, info);
    hero->ID = info->ID;
    hero->Team = team;
    hero->AttackType = config.AttackType;
    hero->HP = hero->MaxHP = config.MaxHP;
    hero->MaxES = config.MaxES;
    hero->ATK = config.ATK;
    hero->POW = config.POW;
    hero->ARM = config.ARM;
    hero->RES = config.RES;
    SetBearing(*hero, config);
    hero->StandableTiles = Flies(config) ? TileType::All : TileType::Ground;

    if (config.Skills) AddSkills(*hero, *config.Skills);
    // A rune's position in the row is also its slot in the hero's record: if only slot 1 is
    // equipped, only `Runes[1]` is made.
    for (int slot = 0; slot < std::ssize(config.Runes); ++slot) {
        if (info->RuneSlotEquipped(slot)) hero->AddRune(battle.Adopt(CreateHeroRune(config.Runes[slot])));
    }
    AddSkill(*hero, "CounterAttack");
    return hero;
}

// The fake battle owns this hero, so the caller must not delete it.
Hero* WarriorFactory::CreateHero(const std::shared_ptr<HeroInfo>& info) const {
    return info ? CreateHero(info, BattlePVE::FakeBattle()) : nullptr;
}

std::unique_ptr<Rune> WarriorFactory::CreateHeroRune(std::string_view id) const {
    return Require(SkillFactory::Instance().Classes.Runes.Find(id), "no such a rune: ", id).Create();
}

Npc* WarriorFactory::CreateNpc(std::string_view id, Battle& battle, int team, IBattleRun* run) const {
    // The run's terms are read further down, so either the argument or the battle's own run must
    // be there.
    if (!run) run = battle.PVE().Run.get();
    // `FindNpc`'s order, spelled out: the scale asks which table the row is of, and a row returned with a flag for
    // it cost the making of every unit more.
    const WarriorConfig* normal = Data().Npcs.Find(id);
    const WarriorConfig& config = Require(normal ? normal : Data().Elites.Find(id), "no such a npc: ", id);

    float multiplier = 1.0f;
    // Units on the player's side skip the difficulty but still pass through `ScaleForMode`, so a
    // fixed challenge scales them too.
    if (team != Teams::Player) {
        const DifficultyInfo& difficulty = DifficultyOf(battle);
        // An ID found in both tables takes the monster's multiplier, to match the row chosen
        // above.
        multiplier = normal ? difficulty.TrueNomalMult() : difficulty.TrueEliteMult();
    }
    multiplier = ScaleForMode(multiplier, run->Terms());

    auto* npc = battle.Make<Npc>(&battle, config.AI);
    SetScaledStats(*npc, id, team, config, multiplier);
    SetBearing(*npc, config);
    npc->StandableTiles = NpcTiles(config);

    if (config.Skills) AddSkills(*npc, *config.Skills);
    if (config.NoCounterAttack == 0) AddSkill(*npc, "CounterAttack");
    return npc;
}

// Unlike `CreateNpc`, this applies the difficulty whatever the team.
BossNpc* WarriorFactory::CreateBoss(std::string_view id, Battle& battle, int team, IBattleRun* run) const {
    if (!run) run = battle.PVE().Run.get();
    const BossOrPartConfig& config = Require(Data().Bosses.Find(id), "no such a boss: ", id);
    // An empty table of parts is allowed, a missing one is not: `AddParts` is given its contents
    // below.
    FC::Assert(config.Subs.has_value(), [&] { return fmt::format("boss {} has no Subs", id); });
    const float multiplier = ScaleForMode(DifficultyOf(battle).TrueBossMult(), run->Terms());
    const SavedHealth& saved = run->SavedBossHp();

    auto* boss = battle.Make<BossNpc>(&battle, config.AI, config.Width, config.Height);
    SetScaledStats(*boss, id, team, config, multiplier);
    // No record at all means a fresh boss at full health, but a record without this boss is an
    // error.
    if (saved) boss->HP = Require(saved->Find(id), "the run has no saved health of ", id);
    boss->AttackRange = {1};
    boss->StandableTiles = TileType::All;
    boss->BossHpLength = config.HPBar;
    boss->State = config.State;
    // Comes after the state and health above, because a boss with saved forms has both replaced
    // here, and before the form skills, which depend on the state.
    if (config.BossStates) SetForms(*boss, *config.BossStates, run->SavedBossStatesHp());

    AddFormSkills(*boss, config);
    AddSkills(*boss, config.Skills);
    AddParts(*boss, *config.Subs, multiplier, saved);
    AddSkill(*boss, "CounterAttack");
    AddControlImmunities(*boss);
    AddSkill(*boss, "GetAngerAtRounds");
    return boss;
}

const WarriorConfig& WarriorFactory::GetHeroCfg(std::string_view id) const {
    return Require(Data().Heros.Find(id), "can not find cfg of ", id);
}

const WarriorConfig& WarriorFactory::GetNpcCfg(std::string_view id) const {
    // An unknown ID asks the elites again, for the complaint of their table.
    const WarriorConfig* config = FindNpc(id);
    return config ? *config : Data().Elites.At(id);
}

const WarriorConfig& WarriorFactory::GetNpcConfig(std::string_view id) const {
    return Require(FindNpc(id), "can not find npc config of ", id);
}

TileType WarriorFactory::GetNpcStandableTiles(std::string_view id) const {
    return NpcTiles(GetNpcCfg(id));
}

const BossOrPartConfig& WarriorFactory::GetBossCfg(std::string_view id) const {
    return Data().Bosses.At(id);
}

const Table<BossOrPartConfig>& WarriorFactory::GetBossConfigDic() const {
    return Data().Bosses;
}

// Looks at the monster table alone, so an elite or an unknown ID gives false.
bool WarriorFactory::IsSummoned(std::string_view id) const {
    const WarriorConfig* config = Data().Npcs.Find(id);
    return config && config->Summoned != 0;
}

// An unknown boss, one without an AI and one whose AI is empty are alike unavailable.
bool WarriorFactory::AvailableBoss(std::string_view id) const {
    const BossOrPartConfig* config = Data().Bosses.Find(id);
    return config && config->AI && !config->AI->empty();
}

WarriorFactory::IDs WarriorFactory::GetHeroIDs(const std::function<bool(const WarriorConfig&)>& filter) const {
    IDs ids;
    for (const auto& [id, config] : Data().Heros) {
        // The filter is asked last, so it is not called for Kayle or for an empty skill list.
        if (config.Skills && (config.Skills->empty() || id == "Kayle" || (filter && !filter(config)))) continue;
        ids.push_back(id);
    }
    return ids;
}

WarriorFactory::IDs WarriorFactory::GetBossTypes() const {
    IDs ids = Data().Bosses.Keys();
    std::erase_if(ids, [this](const std::string& id) { return !AvailableBoss(id); });
    return ids;
}

WarriorFactory::IDs WarriorFactory::GetEliteTypes() const {
    return Data().Elites.Keys();
}

WarriorFactory::IDs WarriorFactory::GetNpcTypes(bool includeElite) const {
    IDs ids = Data().Npcs.Keys();
    // Elites follow the monsters, and an ID in both tables appears twice. The strings are moved
    // out of a temporary list, so the table keeps its own.
    if (includeElite) std::ranges::move(GetEliteTypes(), std::back_inserter(ids));
    return ids;
}

// Monsters and elites have separate caches, since one environment has a different list for each.
const WarriorFactory::IDs& WarriorFactory::AvailableNpcsOnMapType(const std::string& environment) {
    return AvailableOn(environment, Data().Npcs, type2Npcs);
}

const WarriorFactory::IDs& WarriorFactory::AvailableElitesOnMapType(const std::string& environment) {
    return AvailableOn(environment, Data().Elites, elitesDic);
}

} // namespace Quorin
