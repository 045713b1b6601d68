/*
 * Puts units, items, tiles and the run's gear into both battles. A unit starts as a table row,
 * shipped or made up, with the test's changes applied; the row is stored in Data, the factories
 * build the unit from it once per side, and its current condition is set last. What the run brings
 * is only queued on each side's run, which must happen before Deploy, because the run is applied
 * while the battle is being prepared.
 */
#include "battle/factories/MapItemFactory.h"
#include "battle/factories/SkillFactory.h"
#include "battle/map/EscapePort.h"
#include "battle/records/EquipAttr.h"
#include "battle/records/EquipFactory.h"
#include "data/HeroInfo.h"
#include "framework/Assert.h"
#include "support/battle/SkirmishState.h"

namespace Quorin {
namespace {

// Sets only fields that warrior and boss rows have in common.
template <class Config>
Config MadeUpRow() {
    Config row;
    row.AttackType = "physic";
    row.MaxHP = 1000;
    row.ATK = 100;
    return row;
}

WarriorConfig MadeUpWarrior() {
    auto row = MadeUpRow<WarriorConfig>();
    row.AttackRange = {{1}};
    row.MoveRange = 3;
    row.CardTypes = {"PT", "PT"};
    row.CantSetToMap = 1;
    return row;
}

template <class Config>
void ApplyStats(const UnitSetup& unit, Config& row) {
    // HP alone can raise the maximum but not lower it: on a row of 1000, an HP of 1500 gives 1500
    // and an HP of 300 leaves 1000. A given MaxHP is taken as it is.
    row.MaxHP = unit.MaxHP.value_or(std::max(row.MaxHP, unit.HP.value_or(0)));
    row.MaxES = unit.MaxES.value_or(std::max(row.MaxES, unit.ES.value_or(0)));
    row.ATK = unit.ATK.value_or(row.ATK);
    row.POW = unit.POW.value_or(row.POW);
    row.ARM = unit.ARM.value_or(row.ARM);
    row.RES = unit.RES.value_or(row.RES);
    row.AttackType = unit.AttackType.value_or(row.AttackType);
    // Three cases: no value keeps the row's AI, an empty one removes it, and any other replaces
    // it.
    if (unit.AI) row.AI = unit.AI->empty() ? std::nullopt : unit.AI;
}

void Apply(const UnitSetup& unit, WarriorConfig& row) {
    ApplyStats(unit, row);
    if (unit.Range) row.AttackRange = unit.Range;
    row.MoveRange = unit.MoveRange.value_or(row.MoveRange);
    // The list is optional in the row and must exist before anything is appended.
    if (!row.Skills) row.Skills.emplace();
    row.Skills->insert(row.Skills->end(), unit.Skills.begin(), unit.Skills.end());
    if (unit.Card) row.CardTypes = {*unit.Card, *unit.Card};
    if (unit.Flies) row.MovingType = *unit.Flies ? "InFly" : "OnGround";
    if (unit.Counters) row.NoCounterAttack = !*unit.Counters;
}

/// The factory raises a monster's attack and power to 1, which would spoil round figures.
template <class Config>
void KeepZeros(Warrior* monster, const Config& row) {
    // Looks at the row after the test's changes, so only a zero that was really meant is put back.
    if (row.ATK == 0) monster->ATK = 0;
    if (row.POW == 0) monster->POW = 0;
}

void SetCondition(Warrior* warrior, const UnitSetup& unit) {
    warrior->HP = unit.HP.value_or(warrior->HP);
    warrior->ES = unit.ES.value_or(warrior->ES);
    // If the test does not say, a unit from the tables keeps its counterattack and a made-up one
    // loses it. The buff is removed from the unit, so this runs after the factory has built it.
    if (!unit.Counters.value_or(!unit.ID.empty())) warrior->Battle().RemoveBuffByID(warrior, "CounterAttack");
}

std::string IDOf(const UnitSetup& unit, std::string_view kind, int& madeUp) {
    if (!unit.ID.empty()) return unit.ID;
    // One counter serves all kinds: a hero followed by two enemies gives Hero1, Enemy2 and Enemy3.
    // A unit with a given name does not advance it.
    return unit.Named.empty() ? fmt::format("{}{}", kind, ++madeUp) : unit.Named;
}

} // namespace

Cell Skirmish::CellFor(const UnitSetup& unit, int team) {
    // A given cell is used without asking whether it is taken. Otherwise the search goes down the
    // column: with (3,1) and (3,2) occupied, an enemy gets (3,3).
    if (unit.At) return *unit.At;
    Cell cell{team == Teams::Player ? 2 : 3, 1};
    while (Battle().Map().OccupantAt(cell.X, cell.Y)) ++cell.Y;
    return cell;
}

Actor<Hero> Skirmish::AddHero(const UnitSetup& unit) {
    const WarriorFactory& warriors = QuorinFactory::WarriorFactory();
    HeroInfo info(IDOf(unit, "Hero", state->MadeUp), HeroInfo::MaxLv);
    // Each hero of an ID starts from the row as it was before any was added. The changed row then stays in the
    // table, for the rules that build a hero anew.
    if (!unit.ID.empty() && !state->HeroRows.Contains(unit.ID)) {
        state->HeroRows.Add(unit.ID, warriors.GetHeroCfg(unit.ID));
    }
    WarriorConfig row = unit.ID.empty() ? MadeUpWarrior() : state->HeroRows.At(unit.ID);
    Apply(unit, row);
    row.Runes.resize(HeroInfo::RuneSlots);
    for (const std::string& rune : unit.Runes) {
        // The rune is created only to learn its slot. The row stores its ID there and the hero's
        // info marks the slot as filled; of two runes for one slot, the later one stays in the
        // row.
        const int slot = warriors.CreateHeroRune(rune)->SlotIndex;
        row.Runes.at(slot) = rune;
        info.Runes.at(slot) = true;
    }
    // Must come before CreateHero, which is given the hero's info but not the row.
    Data().Heros.Set(info.ID, row);

    // Chosen once, outside the closure, so the hero stands on the same cell in both battles.
    const Cell cell = CellFor(unit, Teams::Player);
    return OnBothSides<Hero>([&] {
        // Each side gets its own copy of the info, so changes to one party do not leak into the
        // other.
        Hero* hero = warriors.CreateHero(TheRun().Party.emplace_back(std::make_shared<HeroInfo>(info)), Battle());
        // The hero's index follows the party's: the third member goes to index 2. A hero beyond
        // the battle's slots makes at() throw.
        Battle().Heros.at(TheRun().Party.size() - 1) = hero;
        hero->Prepare4Battle();
        SetCondition(hero, unit);
        Battle().AddWarriorAt(cell.X, cell.Y, hero);
        // A hero who joins after the start needs the move ranges worked out again.
        if (Battle().AllPrepared()) Battle().ResetMoveRange();
        return hero;
    });
}

Unit Skirmish::AddEnemy(const UnitSetup& unit) {
    return AddNpc(unit, Teams::Enemy);
}

Unit Skirmish::AddAlly(const UnitSetup& unit) {
    return AddNpc(unit, Teams::Player);
}

Unit Skirmish::AddNpc(const UnitSetup& unit, int team) {
    const WarriorFactory& warriors = QuorinFactory::WarriorFactory();
    const std::string id = IDOf(unit, team == Teams::Player ? "Ally" : "Enemy", state->MadeUp);
    // Kept unchanged beside the working copy, to be put back once the unit has been built.
    const WarriorConfig plain = unit.ID.empty() ? MadeUpWarrior() : warriors.GetNpcConfig(id);
    WarriorConfig row = plain;
    Apply(unit, row);
    // Decides where the row is written: an ID known among the elites stays there, and all others,
    // made-up ones included, go to Npcs.
    auto& table = Data().Elites.Contains(id) ? Data().Elites : Data().Npcs;
    table.Set(id, row);

    const Cell cell = CellFor(unit, team);
    const Unit added = OnBothSides<Warrior>([&] {
        Npc* npc = warriors.CreateNpc(id, Battle(), team);
        KeepZeros(npc, row);
        SetCondition(npc, unit);
        auto* protect = dynamic_cast<PVEProtectNpc*>(&Battle());
        // Only the first ally on each side is taken, and it is set before the unit enters the map.
        if (protect && team == Teams::Player && !protect->Warrior2Protect) protect->Warrior2Protect = npc;
        Battle().AddWarriorAt(cell.X, cell.Y, npc);
        return npc;
    });
    // The next unit of this ID starts from the shipped row again. A made-up row stays in the
    // table.
    if (!unit.ID.empty()) table.Set(id, plain);
    return added;
}

Actor<BossNpc> Skirmish::AddBoss(const UnitSetup& unit) {
    const WarriorFactory& warriors = QuorinFactory::WarriorFactory();
    const std::string id = IDOf(unit, "Boss", state->MadeUp);
    auto row = MadeUpRow<BossOrPartConfig>();
    row.Width = row.Height = 2;
    row.Subs.emplace();
    // Replaces the made-up row as a whole, so its size, stats and empty list of parts apply only
    // without an ID.
    if (!unit.ID.empty()) row = warriors.GetBossCfg(id);
    ApplyStats(unit, row);
    row.Skills.insert(row.Skills.end(), unit.Skills.begin(), unit.Skills.end());
    Data().Bosses.Set(id, row);

    // A boss of height 2 gets row max(2, 1) = 2, and one of height 4 gets row 3.
    const Cell anchor = unit.At.value_or(Cell{3, std::max(2, row.Height - 1)});
    return OnBothSides<BossNpc>([&] {
        BossNpc* boss = warriors.CreateBoss(id, Battle(), Teams::Enemy);
        KeepZeros(boss, row);
        SetCondition(boss, unit);
        auto* bossBattle = dynamic_cast<PVEBoss*>(&Battle());
        if (bossBattle && !bossBattle->Boss2Kill) bossBattle->Boss2Kill = boss;
        // Parts go on the map before the body, each at the anchor plus its own offset: with the
        // anchor at (3,2), a part with Dx 1 and Dy 0 lands on (4,2).
        for (BossPart* part : boss->Subs) Battle().AddWarriorAt(anchor.X + part->Dx, anchor.Y + part->Dy, part);
        Battle().AddWarriorAt(anchor.X, anchor.Y, boss);
        return boss;
    });
}

Actor<ItemOnMap> Skirmish::AddItem(std::string_view id, Cell at) {
    return OnBothSides<ItemOnMap>([&] {
        ItemOnMap* item = MapItemFactory::Create(id, Battle());
        Battle().AddObjAt(at.X, at.Y, item);
        return item;
    });
}

void Skirmish::AddExit(Cell at) {
    Arrange([&] {
        auto* port = Battle().Make<EscapePort>(&Battle());
        port->ID = "EscapePort";
        port->Filter = [](Warrior* unit) { return unit->Team == Teams::Player; };
        Battle().AddObjAt(at.X, at.Y, port);
    });
}

void Skirmish::SetTile(Cell at, TileType tile) {
    Arrange([&] { Battle().Map().SetTile(at.X, at.Y, tile); });
}

EquipPtr Skirmish::Wear(EquipPtr piece) {
    // The run is applied during Deploy, so a piece added later would have no effect.
    FC::Assert(!Current().Running, "equipment is put on before the battle starts");
    // Both runs hold the same piece, unlike the run's effects, which are made once per side.
    Arrange([&] { TheRun().Equipped.push_back(piece); });
    return piece;
}

EquipPtr Skirmish::Wear(const std::string& equipID) {
    return Wear(QuorinFactory::EquipFactory().CreateEquip(equipID));
}

EquipPtr Skirmish::WearAttr(const std::string& attrID, int p0) {
    auto piece = std::make_shared<Equip>();
    piece->AddAttr(std::make_shared<EquipAttr>(attrID, p0, QuorinFactory::EquipFactory().Registry.Attrs.At(attrID)));
    return Wear(piece);
}

EquipPtr Skirmish::WearEnchant(const std::string& enchantID, int p0) {
    const auto enchantment = QuorinFactory::EquipFactory().CreateEnchantAttr(enchantID, true);
    FC::Assert(enchantment != nullptr, "no class or no row for the enchantment " + enchantID);
    // Overwrites whatever value the factory gave, so the test's figure is the one that counts.
    enchantment->P0 = p0;
    auto piece = std::make_shared<Equip>();
    piece->SetEnchantAttr(enchantment);
    return Wear(piece);
}

void Skirmish::AddRunEffect(const std::string& effectID, int level) {
    FC::Assert(!Current().Running, "the run's effects are added before the battle starts");
    Arrange([&] {
        // Created inside the closure, so the two sides never share an effect's state.
        auto effect = QuorinFactory::SkillFactory().CreateBattleEffect(effectID);
        FC::Assert(effect != nullptr, "no such a battle effect: " + effectID);
        effect->Lv = level;
        Current().Run->Effects.push_back(std::move(effect));
    });
}

void Skirmish::AddRunBuff(const std::string& battleBuffID) {
    FC::Assert(!Current().Running, "the run's buffs are added before the battle starts");
    // Only the ID is stored. An unknown one is noticed when the battle is prepared, not here.
    Arrange([&] { Current().Run->Buffs.push_back(battleBuffID); });
}

} // namespace Quorin
