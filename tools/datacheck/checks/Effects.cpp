// Every ID that a table names has a class, and every class can be made with its row of the skill table.

#include "battle/Effect.h"
#include "battle/ai/AIUtils.h"
#include "battle/factories/MapItemFactory.h"
#include "battle/factories/SkillFactory.h"
#include "battle/records/EquipFactory.h"
#include "datacheck/Checker.h"

namespace Quorin {
namespace {

using IDs = std::vector<std::string>;

// Looks only for a registration, so an ID is reported without making its skill. That is enough
// where an ID is merely named, as for the rows of the skill table or the buffs that a state
// removes.
void ExpectSkills(const Row& row, const IDs& ids) {
    for (const std::string& id : ids)
        row.Refers(id, SkillFactory::Instance().Classes.Skills.Classes(), "the registered skills");
}

// Stricter than ExpectSkills: the effect is made and its class tested, because an ID that is about
// to be put on a unit has to yield a Buff and not just any registered skill.
void ExpectBuffs(const Row& row, const IDs& ids) {
    for (const std::string& id : ids) {
        row.Expect(Is<Buff>(SkillFactory::Instance().CreateUnowned(id).get()), id + " is no buff");
    }
}

// The built AI is dropped and nothing is reported here, so a bad name shows up only if Build
// itself objects to it. An absent or empty name means that there is nothing to build.
void ExpectAI(const std::optional<std::string>& name) {
    WarriorAI ai{nullptr};
    if (name && !name->empty()) AIUtils::Build(ai, *name);
}

void CheckSkill(const Row& row, Skill& skill) {
    // Classes without a row are left out, since the pass over the registered classes in
    // CheckEffects also makes skills that no table configures. Equal numbers pass: RoundNum 3 with
    // MaxRoundNum 3 is fine, with MaxRoundNum 2 it is reported.
    if (const auto* status = As<CountDownBuff>(&skill); status && SkillFactory::Cfg(skill.ID)) {
        row.Expect(status->MaxRoundNum >= status->RoundNum, "MaxRoundNum below RoundNum cuts a renewed status short");
    }
    if (const auto* monsterSkill = As<NpcActiveSkill>(&skill)) {
        row.Expect(monsterSkill->FireCost() == 0, "a monster's skill with a FireCost waits for the player's energy");
    }
}

/// An active or pattern skill always shows; a passive only when it has a text.
void CheckSkillTexts(const Checker& check, const Row& row, const IDs& ids, bool ofHero) {
    for (const std::string& id : ids) {
        const auto skill = SkillFactory::Instance().CreateUnowned(id);
        // Passives are skipped before the text is looked up, because a missing text is legitimate
        // for them and must not be reported.
        if (!Is<ActiveSkill>(skill.get()) && !Is<PatternSkill>(skill.get())) continue;
        if (ofHero) {
            check.HasText(row, id, &ClientConfig::skillDesc, "skillDesc");
        } else {
            check.HasText(row, id, &ClientConfig::npcSkillDesc, "npcSkillDesc");
        }
    }
}

// The unit tables differ in shape: Skills, Maps and AI may be absent on a hero or monster, and
// value_or turns an absent list into an empty one, so the loops simply do nothing. A boss has
// skills in three places: its own, those of its forms and those of its parts.
void CheckUnitEffects(const Checker& check) {
    const GameData& data = check.Data;
    check.ForEach("Config/heros", data.Heros, [&](const Row& row, const WarriorConfig& hero) {
        CheckSkillTexts(check, row, hero.Skills.value_or(IDs()), true);
        // A rune's position in the list must match the SlotIndex of its class: the second ID needs
        // SlotIndex 1. The null test comes first because an unknown ID may yield no rune to ask.
        // The slot advances after a failure too, so one bad rune doesn't make the following ones
        // look misplaced.
        for (int slot = 0; const std::string& id : hero.Runes) {
            const auto rune = SkillFactory::Instance().Classes.Runes.Create(id);
            row.Expect(rune && rune->SlotIndex == slot, fmt::format("\"{}\" is no rune of slot {}", id, slot));
            ++slot;
        }
    });
    const auto checkMonster = [&](const Row& row, const WarriorConfig& monster) {
        CheckSkillTexts(check, row, monster.Skills.value_or(IDs()), false);
        // The returned ID is not used; the call is made for the lookup alone.
        for (const std::string& environment : monster.Maps.value_or(IDs())) MapItemFactory::MapId(environment);
        ExpectAI(monster.AI);
    };
    check.ForEach("Config/npcs", data.Npcs, checkMonster);
    check.ForEach("Config/elite", data.Elites, checkMonster);
    check.ForEach("Config/boss", data.Bosses, [&](const Row& row, const BossOrPartConfig& boss) {
        CheckSkillTexts(check, row, boss.Skills, false);
        for (const auto& [form, ids] : boss.BossStatesSkill) CheckSkillTexts(check, row, ids, false);
        if (boss.Subs) {
            for (const auto& [id, part] : *boss.Subs) CheckSkillTexts(check, row, part.Skills, false);
        }
        ExpectAI(boss.AI);
    });
    check.ForEach("Config/states", data.States, [](const Row& row, const StateConfig& state) {
        // Removal needs no more than a known ID, while adding makes the effect, hence the two
        // different checks.
        ExpectSkills(row, state.Buffs2Remove);
        ExpectBuffs(row, state.Buffs2Add);
    });
}

void CheckEquipmentEffects(const Checker& check, const EquipRegistry& registry) {
    check.ForEach("Config/equipNew", check.Data.Equips, [&](const Row& row, const EquipConfig& piece) {
        // Making the piece is itself the test, and the result is discarded.
        EquipFactory::Instance().CreateEquip(row.Key);
        check.HasText(row, row.Key, &ClientConfig::equipDesc, "equipDesc");
        for (const auto& [id, value] : piece.Attrs()) {
            row.Refers(id, registry.Attrs, "the registered attributes");
            check.HasText(row, id, &ClientConfig::equipFuncDesc, "equipFuncDesc");
        }
        // An empty string stands for no upgrade and is passed over; any other ID must be a row of
        // this same table.
        for (const std::string& next : piece.LvUpEquip()) {
            if (!next.empty()) row.Refers(next, check.Data.Equips, "Config/equipNew");
        }
    });
    check.ForEach("Config/enchantattr", check.Data.EnchantAttrs, [&](const Row& row, const EnchantAttrInfo& info) {
        check.HasText(row, row.Key, &ClientConfig::enchantAttrsDesc, "enchantAttrsDesc");
        // Leaves early because the next step reads the registry's entry for this key, which has to
        // exist.
        if (!row.Refers(row.Key, registry.Enchantments, "the registered enchantments")) return;
        row.Expect(registry.Enchantments.At(row.Key).AttrType == info.EnchantAttrType(),
                   "is registered as another type");
    });
}

} // namespace

// Tables and registries are compared here mostly from the table's side: a row must have its class.
// CheckEquipment goes the other way for attributes, enchantments and battle effects.
void CheckEffects(Checker& check) {
    const GameData& data = check.Data;
    const SkillFactory& skills = SkillFactory::Instance();

    check.ForEach("Config/skills", data.Skills, [](const Row& row, const auto&) { ExpectSkills(row, {row.Key}); });
    // Walks the registered classes instead of the rows, so that a class without a row is made and
    // checked as well.
    check.ForEach("Config/skills", skills.Classes.Skills.Classes(),
                  [&](const Row& row, const auto&) { CheckSkill(row, *skills.CreateUnowned(row.Key)); });
    check.ForEach("Config/battleeffect", data.BattleEffects, [&](const Row& row, const BattleEffectInfo&) {
        row.Refers(row.Key, skills.Classes.BattleEffects.Classes(), "the registered battle effects");
    });
    check.ForEach("Config/NewMapItem", data.MapItems, [&](const Row& row, const MapItemConfig& item) {
        // An empty list passes and an absent one doesn't, so a row has to state that it has no
        // environment.
        row.Expect(item.Env.has_value(), "Env is required, if only []");
        check.HasText(row, row.Key, &ClientConfig::itemDesc, "itemDesc");
        if (!item.Buff.empty()) ExpectBuffs(row, {item.Buff});
    });
    CheckUnitEffects(check);
    CheckEquipmentEffects(check, EquipFactory::Instance().Registry);
}

} // namespace Quorin
