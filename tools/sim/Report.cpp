/*
 * Gathers the IDs of the effects that battles use, and writes the scores as text tables or one
 * JSON object. Watch notes what a battle holds already and leaves handlers on it for what comes
 * later, so the report must last as long as the battle can call them. Json then lists the
 * registered IDs that were not noted.
 */
#include "sim/Report.h"

#include "battle/Effect.h"
#include "battle/factories/SkillFactory.h"
#include "battle/records/Equip.h"
#include "battle/records/EquipAttr.h"
#include "data/GameData.h"

namespace Quorin::Sim {
namespace {

// An ID can come up more than once, as when two pieces share an attribute; the set in Json drops
// the repeats.
std::vector<std::string> RegisteredIDs() {
    const GameData& data = GameData::Instance();
    const EffectRegistry& registry = SkillFactory::Instance().Classes;
    std::vector<std::string> ids;
    const auto append = [&](const std::vector<std::string>& more) { ids.insert(ids.end(), more.begin(), more.end()); };
    append(registry.Skills.Classes().Keys());
    append(registry.Runes.Classes().Keys());
    append(registry.BattleEffects.Classes().Keys());
    append(data.EnchantAttrs.Keys());
    for (const auto& [id, piece] : data.Equips) append(piece.Attrs().Keys());
    return ids;
}

std::string TableOf(std::string_view title, const std::map<std::string, Report::Score>& scores) {
    std::string text = fmt::format("{:<20} {:>7} {:>6} {:>7}\n", title, "played", "won", "rounds");
    for (const auto& [name, score] : scores) {
        // The factors 100.0 and 1.0 keep the divisions out of whole numbers: 3 played, 1 won and
        // 10 rounds print as 33% and 3.3.
        text += fmt::format("{:<20} {:>7} {:>5.0f}% {:>7.1f}\n", name, score.Played, 100.0 * score.Won / score.Played,
                            1.0 * score.Rounds / score.Played);
    }
    return text;
}

} // namespace

void Report::Score::Add(bool won, int rounds) {
    ++Played;
    Won += won ? 1 : 0;
    Rounds += rounds;
}

void Report::Watch(BattlePVE& battle) {
    const auto noteUnit = [this](Warrior* unit) {
        unit->ForEachSkill([this](const Skill* skill) { NoteUse(skill->ID); });
        const auto* hero = As<Hero>(unit);
        const WarriorConfig* row = hero ? GameData::Instance().Heros.Find(hero->ID) : nullptr;
        if (!row) return;
        for (std::size_t slot = 0; slot < row->Runes.size(); ++slot) {
            // The hero only tells which slots are filled; the rune's ID comes from the same slot
            // of its row.
            if (hero->Runes().at(slot)) NoteUse(row->Runes[slot]);
        }
    };
    std::ranges::for_each(battle.Map().GetAllWarriors(), noteUnit);
    for (const auto& [piece, applied] : battle.Equips) {
        for (const auto& attribute : piece->Attrs) NoteUse(attribute->ID);
        for (const auto& enchantment : piece->EnchantAttrs) {
            if (enchantment) NoteUse(enchantment->ID);
        }
    }
    // The handler keeps its own copy of noteUnit, since the local one is gone once Watch returns.
    battle.AfterAddWarrior.Add(this, [noteUnit](int, int, Warrior* unit) { noteUnit(unit); });
    battle.AfterAddBuff.Add(this, [this](Buff* buff) { NoteUse(buff->ID); });
    battle.AfterFireSkill.Add(this, [this](Warrior*, Skill* skill) { NoteUse(skill->ID); });
    battle.AfterFireSkillAt.Add(this, [this](Warrior*, Skill* skill) { NoteUse(skill->ID); });
}

std::string Report::Tables() const {
    return TableOf("battle", ByBattle) + "\n" + TableOf("hero", ByHero);
}

std::string Report::Json(double seconds) const {
    std::set<std::string> unused;
    // An ID noted in battle but not registered does not show up here.
    for (const std::string& id : RegisteredIDs()) {
        if (!used.Contains(id)) unused.insert('"' + id + '"');
    }
    return fmt::format(
        R"({{"count": {}, "wins": {}, "operations": {}, "seconds": {:.3f}, "errors": {}, "mismatches": {}, "forecasts": {}, "forecast_mismatches": {}, "shields_left_out": {}, "unused": [{}]}})",
        Total.Played, Total.Won, Operations, seconds, Errors, Mismatches, Forecasts, ForecastMismatches, ShieldsLeftOut,
        fmt::join(unused, ", "));
}

} // namespace Quorin::Sim
