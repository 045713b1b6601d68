// Heroes, monsters and bosses are complete and have their texts.

#include "datacheck/Checker.h"

namespace Quorin {
namespace {

// A template because warriors and bosses have different config types that share these two fields.
// Boss parts go through it too.
template <class Config>
void CheckStats(const Row& row, const Config& unit) {
    row.OneOf("AttackType", unit.AttackType, {"physic", "magic", "chaos"});
    row.Expect(unit.MaxHP > 0, "MaxHP must be positive");
}

void CheckWarrior(const Row& row, const WarriorConfig& unit) {
    CheckStats(row, unit);
    // An empty MovingType is accepted, while AttackRange below must be present, whatever its
    // value.
    row.OneOf("MovingType", unit.MovingType, {"OnGround", "InFly", ""});
    row.Expect(unit.AttackRange.has_value(), "AttackRange is required");
}

void CheckHero(const Checker& check, const Row& row, const WarriorConfig& hero) {
    CheckWarrior(row, hero);
    row.Expect(hero.CardTypes.size() == 2, "a hero has two CardTypes");
    for (const std::string& card : hero.CardTypes) row.OneOf("a card type", card, {"ATK", "ES", "PT", "EN"});
    row.Expect(hero.Runes.empty() || hero.Runes.size() == 4, "a hero has four Runes, or none");

    check.HasText(row, row.Key, &ClientConfig::heroDesc, "heros");
    check.ForEachLanguage([&](const std::string& folder, const ClientConfig& texts) {
        // Surplus descriptions pass. A hero without Runes needs no entry, since a missing one
        // counts as empty and 0 >= 0 holds.
        row.Expect(texts.runeDesc.GetOr(row.Key, {}).size() >= hero.Runes.size(), folder + "runeDesc lacks a rune");
    });
}

void CheckBoss(const Checker& check, const Row& row, const BossOrPartConfig& boss) {
    CheckStats(row, boss);
    row.Expect(boss.Width > 0 && boss.Height > 0, "Width and Height must be positive");
    // An empty table passes, but an absent one ends the check here, because the code below
    // dereferences Subs, also inside the lambda for the texts.
    if (!row.Expect(boss.Subs.has_value(), "Subs is required, if only {}")) return;
    for (const auto& [partID, part] : *boss.Subs) CheckStats(row, part);
    // State is checked only if the boss lists any states.
    if (boss.BossStates && !boss.BossStates->Empty()) row.Refers(boss.State, *boss.BossStates, "its BossStates");

    check.ForEachLanguage([&](const std::string& folder, const ClientConfig& texts) {
        const BossDesc* desc = texts.bossDesc.Find(row.Key);
        // Guards the use of `desc` below. The return leaves only the lambda, so the other language
        // is still checked.
        if (!row.Expect(desc && desc->Main, "has no Main text in " + folder + "boss")) return;
        for (const auto& [partID, part] : *boss.Subs) row.Refers(partID, desc->Subs, "its Subs in " + folder + "boss");
    });
}

} // namespace

void CheckUnits(Checker& check) {
    const GameData& data = check.Data;
    const auto checkMonster = [&](const Row& row, const WarriorConfig& monster) {
        CheckWarrior(row, monster);
        // Runs for both tables, so a key present in both is reported once under each.
        row.Expect(!data.Npcs.Contains(row.Key) || !data.Elites.Contains(row.Key), "is both a monster and an elite");
        check.HasText(row, row.Key, &ClientConfig::npcDesc, "npcs");
    };
    check.ForEach("Config/heros", data.Heros, std::bind_front(CheckHero, std::cref(check)));
    check.ForEach("Config/npcs", data.Npcs, checkMonster);
    check.ForEach("Config/elite", data.Elites, checkMonster);
    check.ForEach("Config/boss", data.Bosses, std::bind_front(CheckBoss, std::cref(check)));
    check.ForEach("Config/faction", data.Config.FactionInfoDic, [&](const Row& row, const FactionInfo& faction) {
        for (const std::string& hero : faction.GetAllHeros()) row.Refers(hero, data.Heros, "Config/heros");
    });
    // Walks the enum rather than the table, since a faction without a row would never turn up in
    // the loop above.
    for (const FactionEnum faction : EnumValues<FactionEnum>()) {
        check.At("Config/faction").Refers(EnumName(faction), data.Config.FactionInfoDic, "the table");
    }
}

} // namespace Quorin
