// The parameters whose default of 0 would leave a skill or status without effect.

#include "battle/factories/SkillFactory.h"
#include "datacheck/Checker.h"

namespace Quorin {
namespace {

using Names = std::initializer_list<const char*>;

/// Calls `expect` with the row of each of those classes that is registered.
void ForSkills(const Checker& check, Names ids, const std::function<void(const Row&, const Table<int>&)>& expect) {
    for (const char* id : ids) {
        if (!SkillFactory::Instance().Classes.Skills.Find(id)) continue;
        // A registered class without a row gets an empty table, so its parameters read as 0 and
        // the check reports them as needed.
        expect(check.At("Config/skills", id), check.Data.Skills.GetOr(id, {}));
    }
}

// The limit is optional: left out, it is the largest int, which no value can exceed. A parameter
// missing from the row reads as 0 and fails like a written 0.
void Require(const Checker& check, const std::string& parameter, Names ids, int most = INT32_MAX) {
    ForSkills(check, ids, [&](const Row& row, const Table<int>& parameters) {
        const int value = parameters.GetOr(parameter, 0);
        row.Expect(value != 0, "needs " + parameter);
        row.Expect(value <= most, fmt::format("{} is at most {}", parameter, most));
    });
}

} // namespace

void CheckSkillRows(Checker& check) {
    Require(check, "ATK", {"CardATK"});
    // The only call with a limit: an ImplType of 3 is refused.
    Require(check, "ImplType", {"Tactician"}, 2);
    Require(check, "EN2Add", {"Artisan"});
    Require(check, "DesPercent", {"Overload"});
    Require(check, "RecoverPercent", {"Nirvana"});
    Require(check, "RecoveyPercent", {"Devour"});
    Require(check, "ReflectPercent", {"ReflectPhysic"});
    Require(check, "AoeLess", {"MetallicSkin", "PrimalAgility", "SelfDefence"});
    Require(check, "SpurtPercent", {"Quake"});
    Require(check, "HP", {"BattleCardPTAddHPBuff"});
    Require(check, "EN", {"BattleCardPTAddENBuff"});

    // Gathers the three numbers with 0 for those left out, so that two rows can be compared in one
    // step.
    const auto formula = [](const Table<int>& row) {
        return std::array{row.GetOr("A", 0), row.GetOr("X", 0), row.GetOr("Y", 0)};
    };
    // One number other than 0 is enough: A 0, X 0 and Y 30 passes, while a row with none of them
    // fails.
    ForSkills(check,
              {"WeaponEnhancement", "ChargesShield", "AuraOfRegrowth", "Charge", "WinterIsComing", "Assassination",
               "Slaughter", "FireBreath", "BladeFlurry", "Suppression", "Siphon", "ArcaneSurge", "GloryofAuland",
               "WarsongBuff", "StarfallBuff", "ElegyBuff", "ShadowState", "BloodMageState", "Crescent"},
              [&](const Row& row, const Table<int>& parameters) {
                  row.Expect(formula(parameters) != std::array{0, 0, 0}, "needs A, X or Y");
              });
    // Elegy is compared with ElegyBuff and Starfall with StarfallBuff. Two rows that both lack the
    // numbers would agree here, but the list above already asks the buffs for them.
    ForSkills(check, {"Elegy", "Starfall"}, [&](const Row& row, const Table<int>& parameters) {
        row.Expect(formula(parameters) == formula(check.Data.Skills.GetOr(row.Key + "Buff", {})),
                   "shows other A, X and Y than its channel deals");
    });
}

} // namespace Quorin
