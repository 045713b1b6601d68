// Monsters and bosses carry what their behaviours and passives count on, and every monster skill is in use.

#include <algorithm>
#include <map>

#include "battle/Effect.h"
#include "battle/factories/SkillFactory.h"
#include "datacheck/Checker.h"
#include "skills/bosses/WorldDevastators.h"

namespace Quorin {
namespace {

using IDs = std::vector<std::string>;

/// What each boss behaviour asks its boss for.
const std::map<std::string, IDs> skillsOfAI = {
    {"Arktos", {"WingStrike", "HungryCrows"}},
    {"Elisa", {"Catastrophe", "BloodNova", "SummonMaids"}},
    {"Tylan", {"DeadHowling", "Cleave"}},
    {"Cthul", {"BlackFog", "Prey", "Venom"}},
    {"AmirSaud", {"SummonKillactus", "SandStrom"}},
    {"Reagar", {"LavaBurst", "Explosion", "FireBreathLion"}},
    {"Hakyo", {"IceNova", "IceSpear"}},
    {"Yan", {"SummonThornedHog", "Feast", "EarthquakeBoss", "HerdRush"}},
    {"Sakia", {"WorldDevastators"}},
};

// Skills that Skills() refuses to any monster or boss and allows to a boss's parts.
constexpr std::array partOnly{"BloodHunt",  "SummonSpecters", "MaidsProtection",  "DefensiveDevice",
                              "Protection", "Shell",          "SummonCryophoenix"};

// CheckBestiary requires each of these to be a row of Config/npcs.
constexpr std::array namedByCode{"Vendor",     "EnochCoffin", "OrsaCultist", "Specter", "GhostMaid",
                                 "ThornedHog", "Killactus",   "Cryophoenix", "EMP616",  "FastEMP616",
                                 "Attacker",   "Defender",    "Hog",         "Dummy",   "FireJerboa"};

bool Has(const IDs& ids, std::string_view id) {
    return std::ranges::count(ids, id) > 0;
}

// Makes a skill just to look at its class. The temporary lives until the end of the expression,
// long enough for the pointer taken from it.
bool IsActive(const std::string& id) {
    return Is<ActiveSkill>(SkillFactory::Instance().CreateUnowned(id).get());
}

// Monster and Boss gather every skill they meet in `carried`, and EverySkillIsCarried compares
// that set with what exists. One object must therefore see all the tables before that last call.
class BestiaryCheck {
public:
    explicit BestiaryCheck(const Checker& check) : check(check) {}

    // A missing skill list counts as empty. So does a missing AttackRange, which is a fault only
    // when the monster has an AI.
    void Monster(const Row& row, const WarriorConfig& monster) {
        const IDs skills = monster.Skills.value_or(IDs());
        Skills(row, skills, false);
        row.Expect(std::ranges::none_of(skills, IsActive), "only bosses and their parts ever cast");
        if (monster.AI) row.OneOf("AI", *monster.AI, {"NormalNpcMonster", "Dumb", "EMP616", "FastEMP616"});
        row.Expect(!monster.AI || !monster.AttackRange.value_or(Distances()).empty(), "an AI needs an AttackRange");
    }

    void Boss(const Row& row, const BossOrPartConfig& boss) {
        Skills(row, boss.Skills, false);
        row.Expect(boss.HPBar > 0 && !boss.Map.empty(), "needs HPBar and Map");
        // Expect returns whether the rule held, so the lookup with at() below is reached only for
        // a behaviour that the map has. A boss without an AI skips both.
        if (boss.AI && row.Expect(skillsOfAI.contains(*boss.AI), "AI is no boss behaviour")) {
            for (const std::string& id : skillsOfAI.at(*boss.AI))
                row.Expect(Has(boss.Skills, id), "its AI needs " + id);
        }
        Parts(row, boss);
        // The skill and BossStates need each other: Forms demands the states where the skill is
        // present, and the other branch refuses them where it is not.
        if (Has(boss.Skills, "WorldDevastators")) {
            Forms(row, boss);
        } else {
            row.Expect(!boss.BossStates, "only WorldDevastators can take a boss through its BossStates");
        }
    }

    // Works in the opposite direction to Skills: that wants a text for each carried skill, this
    // wants a carrier for each text, and then for each active NPC skill class. The English texts
    // are enough, since HasText has compared carried skills with both languages.
    void EverySkillIsCarried() const {
        for (const auto& [id, text] : check.English.npcSkillDesc) {
            check.At("ClientConfig/en/npcSkillDesc", id).Expect(carried.contains(id), "no monster carries it");
        }
        for (const auto& [id, made] : SkillFactory::Instance().Classes.Skills.Classes()) {
            // Passive skills are passed over here, so an unused one is noticed only if it has a
            // text.
            if (!Is<NpcActiveSkill>(SkillFactory::Instance().CreateUnowned(id).get())) continue;
            check.At("Config/boss").Expect(carried.contains(id), "no boss or part carries " + id);
        }
    }

private:
    void Skills(const Row& row, const IDs& ids, bool ofPart) {
        for (const std::string& id : ids) {
            // Recorded before the checks, so that a skill that fails them is not also reported as
            // carried by nobody.
            carried.insert(id);
            check.HasText(row, id, &ClientConfig::npcSkillDesc, "npcSkillDesc");
            row.Expect(ofPart || std::ranges::count(partOnly, id) == 0, id + " works only on a boss's part");
        }
        if (Has(ids, "SummonMaidOnStart") || Has(ids, "BloodNova")) {
            row.Expect(Has(ids, "SummonMaids"), "calls maids, and so needs SummonMaids");
        }
    }

    // A part's Dx counts from 0 up and its Dy from 0 down. On a body 3 wide and 2 high, Dx may be
    // 0 to 2 and Dy 0 or -1.
    void Parts(const Row& row, const BossOrPartConfig& boss) {
        if (!boss.Subs) return;
        std::set<std::pair<int, int>> covered;
        for (const auto& [id, part] : *boss.Subs) {
            Skills(row, part.Skills, true);
            row.Expect(!check.Data.Bosses.Contains(id), id + " is both a boss and a part");
            row.Expect(std::ranges::count_if(part.Skills, IsActive) <= 1, id + " can cast only one of its skills");
            row.Expect(part.Dx >= 0 && part.Dx < boss.Width && part.Dy <= 0 && part.Dy > -boss.Height,
                       id + " lies off the body");
            // The set refuses a pair it already holds, which shows that two parts share a cell.
            row.Expect(covered.emplace(part.Dx, part.Dy).second, id + " lies on another part");
        }
        // Counts distinct cells, so a body of 2 by 2 may have parts on three of them at most.
        row.Expect(std::ssize(covered) < boss.Width * boss.Height, "its parts leave no cell at which to attack it");
    }

    void Forms(const Row& row, const BossOrPartConfig& boss) const {
        // Paired by position with WorldDevastators::ListStateName, so the order here must follow
        // that list.
        constexpr std::array formBuffs{"DragonsState", "ShadowState", "BloodMageState"};
        const Table<int> pools = boss.BossStates.value_or(Table<int>());
        // Returning here also guarantees that the table is not empty when its first entry is read
        // further down.
        if (!row.Expect(pools.Count() == std::ssize(formBuffs), "BossStates holds exactly the three forms")) return;

        for (std::size_t i = 0; i < formBuffs.size(); ++i) {
            const std::string form(WorldDevastators::ListStateName[i]);
            row.Refers(form, check.Data.States, "Config/states");
            // A form missing from the table gives 0 and fails the first half, so At is not reached
            // for it.
            row.Expect(pools.GetOr(form, 0) > 0 && pools.At(form) <= boss.MaxHP, form + " needs 1 to MaxHP health");
            row.Expect(Has(boss.BossStatesSkill.GetOr(form, {}), formBuffs[i]), form + " needs " + formBuffs[i]);
        }
        // Otherwise an undo, which finds the forms' health saved in the run, would build a different boss.
        row.Expect(boss.State == pools.begin()->first && boss.MaxHP == pools.begin()->second,
                   "State and MaxHP are those of the first form");
        row.Expect(!boss.Subs || boss.Subs->Empty(), "a form that returns would come without the parts");

        // Looks for this boss on every floor of every fixed battle. The fault is reported at the
        // challenge's row, not the boss's.
        check.ForEach("Config/battleeFixed", check.Data.Config.BattleFixedDic,
                      [&](const Row& challenge, const BattleFixedInfo& info) {
                          for (const auto& [floor, monsters] : info.GetMonstersDic()) {
                              challenge.Expect(!Has(monsters, row.Key), "cannot scale the forms of " + row.Key);
                          }
                      });
    }

    const Checker& check;
    std::set<std::string> carried;
};

} // namespace

void CheckBestiary(Checker& check) {
    const GameData& data = check.Data;
    BestiaryCheck bestiary(check);
    // The object is bound by pointer, so all three passes fill the same `carried`. Bound by value,
    // each would fill a copy and EverySkillIsCarried would find nothing.
    check.ForEach("Config/npcs", data.Npcs, std::bind_front(&BestiaryCheck::Monster, &bestiary));
    check.ForEach("Config/elite", data.Elites, std::bind_front(&BestiaryCheck::Monster, &bestiary));
    check.ForEach("Config/boss", data.Bosses, std::bind_front(&BestiaryCheck::Boss, &bestiary));
    bestiary.EverySkillIsCarried();

    for (const char* id : namedByCode) check.At("Config/npcs").Refers(id, data.Npcs, "the table");
    check.At("Config/elite").Refers("AssassinElite", data.Elites, "the table");
    check.At("Config/NewMapItem").Refers("VitalityFruit", data.MapItems, "the table");
    check.At("Config/boss").Refers("Sakia", data.Bosses, "the table");
    const BossOrPartConfig* yan = data.Bosses.Find("Yan");
    check.At("Config/boss").Expect(yan && yan->Subs && !yan->Subs->Empty(), "an achievement needs \"Yan\", with parts");

    // Compares the A, X and Y of each skill with those of the skill named like it plus "Buff",
    // such as IceNova with IceNovaBuff.
    for (const char* id : {"IceNova", "LavaBurst", "SandStrom"}) {
        const auto strength = [](const std::string& skillID) {
            const auto skill = SkillFactory::Instance().CreateUnowned(skillID);
            const auto* axy = As<ISkillWithAXY>(skill.get());
            // The figures are copied out because the skill is freed when the lambda returns.
            return std::array{axy->A, axy->X, axy->Y};
        };
        const Row row = check.At("Config/skills", id);
        row.Try([&] { row.Expect(strength(id) == strength(row.Key + "Buff"), "shows other figures than it deals"); });
    }
}

} // namespace Quorin
