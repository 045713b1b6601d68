// Every status lasts, has layers that fit, and is described as it behaves.

#include <algorithm>
#include <array>

#include "battle/factories/SkillFactory.h"
#include "battle/frames/DotDamageDebuff.h"
#include "datacheck/Checker.h"

namespace Quorin {
namespace {

/// The statuses that are neither helpful nor harmful, and so cannot be told from other count-downs by their class.
constexpr std::array NeutralStatuses{"ImmortalBarriering", "ImmortalCalling", "ArcaneMark",  "Intergrowth",
                                     "AssassinMark",       "DuelBuff",        "RagnarokBuff"};

bool IsStatus(const CountDownBuff& buff) {
    return Is<ISkillBuffOrDebuff>(&buff) || std::ranges::count(NeutralStatuses, buff.ID) > 0;
}

void CheckStatus(const Checker& check, const Row& row, const CountDownBuff& status) {
    row.Expect(status.RoundNum >= 1, "needs RoundNum");
    if (const auto* layered = As<ISkillWithOverlays>(&status)) {
        // The row's own number, since some classes clamp what they are given.
        const int layers = check.Data.Skills.GetOr(row.Key, {}).GetOr("Layers", layered->Layers());
        row.Expect(layers >= 1 && layers <= layered->MaxOverlays,
                   fmt::format("Layers is 1 to {}", layered->MaxOverlays));
    }

    check.HasText(row, row.Key, &ClientConfig::buffDesc, "buffDesc");
    if (const auto* dot = As<DotDamageDebuff>(&status)) {
        const std::string share = fmt::format("{}%", dot->Percent);
        check.ForEachLanguage([&](const std::string& folder, const ClientConfig& texts) {
            const std::string text = texts.buffDesc.GetOr(row.Key, {}).GetOr("Desc", "");
            check.At(folder + "buffDesc", row.Key).Expect(text.find(share) != std::string::npos, "must say " + share);
        });
    }
}

} // namespace

void CheckStatuses(Checker& check) {
    const SkillFactory& skills = SkillFactory::Instance();
    check.ForEach("Config/skills", skills.Classes.Skills.Classes(), [&](const Row& row, const auto&) {
        const auto skill = skills.CreateUnowned(row.Key);
        const auto* status = As<CountDownBuff>(skill.get());
        if (status && IsStatus(*status)) CheckStatus(check, row, *status);
    });
}

} // namespace Quorin
