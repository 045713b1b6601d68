/*
 * Runs a boss's turn in two stages: its parts fire their skills first, and then, if it is still
 * able to, the boss fires one of its own. The order of a skill list is its priority, and the last
 * entry is the fallback. Both stages go through `BattlePVE` with the boss as the caster. Sakia
 * uses neither and attacks directly.
 */
#include "battle/ai/BossBehaviours.h"

#include <fmt/format.h>

#include <initializer_list>
#include <stdexcept>

#include "battle/frames/NpcActiveSkill.h"
#include "battle/pve/BattlePVE.h"
#include "battle/units/Boss.h"
#include "framework/collections/Spares.h"

namespace Quorin::AIUtils {
namespace {

enum class WhileChanneling { Wait, CastAnyway };

/// Lets the parts act, and answers whether the boss follows with a skill of its own.
bool OpenTurn(const WarriorAI& ai, WhileChanneling rule = WhileChanneling::Wait) {
    BossNpc* boss = As<BossNpc>(ai.Owner);
    if (!boss) throw std::runtime_error(ai.Owner->ID + " has the AI of a boss, but is none");
    RunPartsAi(boss);
    // Asked after the parts have acted, since their skills may have killed the boss or changed
    // whether it is channeling.
    return !boss->IsDead() && (rule == WhileChanneling::CastAnyway || !boss->IsChanneling());
}

/// The last skill is cast without asking.
void CastFirstAvailable(const WarriorAI& ai, std::initializer_list<std::string_view> preferences) {
    Warrior* boss = ai.Owner;
    for (const std::string_view& id : preferences) {
        // Skills are looked up one at a time, so a missing one throws only when its place in the
        // list is reached.
        auto* skill = As<NpcActiveSkill>(boss->GetActiveSkillByID(id));
        if (!skill) throw std::runtime_error(fmt::format("the AI of {} needs the skill {}", boss->ID, id));
        // This compares addresses, so `id` must stay a reference to the list's own element.
        if (&id == std::prev(preferences.end()) || skill->Available()) {
            boss->Battle().PVE().FireSkill(boss, skill);
            return;
        }
    }
}

} // namespace

void RunPartsAi(BossNpc* boss) {
    // A copy, since a skill may add or take parts, into lent room: a boss runs its parts every turn.
    auto parts = ThreadSpares<std::vector<BossPart*>>().Borrow();
    parts->assign(boss->Subs.begin(), boss->Subs.end());
    for (BossPart* part : *parts) {
        // Asked anew for each part, as the skill of an earlier one may have changed the answer.
        if (boss->IsDead() || part->IsDead() || part->ActionDone) continue;
        if (ActiveSkill* skill = part->GetDefaultActiveSkill()) boss->Battle().PVE().FireSkill(boss, skill);
    }
}

void Arktos(WarriorAI& ai) {
    if (OpenTurn(ai, WhileChanneling::CastAnyway)) CastFirstAvailable(ai, {"WingStrike", "HungryCrows"});
}

void Elisa(WarriorAI& ai) {
    if (!OpenTurn(ai)) return;
    // In rounds 3, 6, 9 and so on the list has a single entry, which is therefore cast without
    // asking whether it is available.
    if (ai.Owner->Battle().RoundNum % 3 == 0) {
        CastFirstAvailable(ai, {"Catastrophe"});
    } else if (ai.Owner->GetActiveSkillByID("BloodPlague")) {
        // Looked up beforehand, since `CastFirstAvailable` throws for a skill that the boss lacks.
        CastFirstAvailable(ai, {"BloodPlague", "BloodNova"});
    } else {
        CastFirstAvailable(ai, {"BloodNova"});
    }
}

void Tylan(WarriorAI& ai) {
    if (OpenTurn(ai)) CastFirstAvailable(ai, {"DeadHowling", "Cleave"});
}

void Cthul(WarriorAI& ai) {
    if (OpenTurn(ai)) CastFirstAvailable(ai, {"BlackFog", "Prey", "Venom"});
}

void AmirSaud(WarriorAI& ai) {
    if (OpenTurn(ai)) CastFirstAvailable(ai, {"SummonKillactus", "SandStrom"});
}

void Reagar(WarriorAI& ai) {
    if (OpenTurn(ai)) CastFirstAvailable(ai, {"LavaBurst", "Explosion", "FireBreathLion"});
}

void Hakyo(WarriorAI& ai) {
    if (OpenTurn(ai)) CastFirstAvailable(ai, {"IceNova", "IceSpear"});
}

void Yan(WarriorAI& ai) {
    if (OpenTurn(ai, WhileChanneling::CastAnyway)) {
        CastFirstAvailable(ai, {"SummonThornedHog", "Feast", "EarthquakeBoss", "HerdRush"});
    }
}

void Sakia(WarriorAI& ai) {
    Warrior* boss = ai.Owner;
    if (boss->IsDead() || boss->ActionDone) return;
    // No walk comes first: the flag on the attack makes up for the distance.
    if (const std::optional<TargetInfo> nearest = boss->Map().FindNearestTarget(boss)) {
        boss->Battle().Attack(boss, nearest->Target, nearest->TarX, nearest->TarY, nullptr, std::nullopt,
                              {Flag::IgnoreAttackRange});
    }
}

} // namespace Quorin::AIUtils
