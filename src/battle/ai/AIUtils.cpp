#include "battle/ai/AIUtils.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "battle/ai/Behaviours.h"
#include "battle/ai/BossBehaviours.h"
#include "battle/units/Warrior.h"
#include "framework/Assert.h"
#include "framework/BrenkSort.h"

namespace Quorin::AIUtils {
namespace {

struct AIType {
    std::string_view Name;
    std::function<void()> WarriorAI::*Hook;
    void (*Act)(WarriorAI&);
};

constexpr std::array AITypes{
    AIType{"NormalNpcMonster", &WarriorAI::ActFirst, [](WarriorAI& ai) { NormalNpcMonster(ai); }},
    AIType{"Dumb", nullptr, nullptr},
    AIType{"EMP616", &WarriorAI::ActLast, EMP616},
    AIType{"FastEMP616", &WarriorAI::ActLast, FastEMP616},
    AIType{"Arktos", &WarriorAI::ActFirst, Arktos},
    AIType{"Elisa", &WarriorAI::ActFirst, Elisa},
    AIType{"Tylan", &WarriorAI::ActFirst, Tylan},
    AIType{"Cthul", &WarriorAI::ActFirst, Cthul},
    AIType{"AmirSaud", &WarriorAI::ActFirst, AmirSaud},
    AIType{"Reagar", &WarriorAI::ActFirst, Reagar},
    AIType{"Hakyo", &WarriorAI::ActFirst, Hakyo},
    AIType{"Yan", &WarriorAI::ActFirst, Yan},
    AIType{"Sakia", &WarriorAI::ActFirst, Sakia},
};

/// `top` for the first of the ranking, and one less for each place below, down to 0.
int RankBonus(const WarriorAI* ai, std::span<WarriorAI* const> ranking, int top) {
    return std::max(top - static_cast<int>(std::ranges::find(ranking, ai) - ranking.begin()), 0);
}

/// A team's units, ranked in room on the stack: a team is a handful, and its order is worked out every turn.
class Ranking {
public:
    explicit Ranking(std::span<WarriorAI* const> ais) {
        if (ais.size() <= room.size()) {
            ranked = std::span(room).first(ais.size());
        } else {
            more.resize(ais.size());
            ranked = more;
        }
        std::ranges::copy(ais, ranked.begin());
    }
    Ranking(const Ranking&) = delete;
    Ranking& operator=(const Ranking&) = delete;
    std::span<WarriorAI*> Ranked() const { return ranked; }

private:
    /// Written before it is read, so not cleared first.
    std::array<WarriorAI*, 16> room;
    std::vector<WarriorAI*> more;
    std::span<WarriorAI*> ranked;
};

/// A team's units beside their scores, in room on the stack as `Ranking` is.
class Scored {
public:
    template <class Score>
    Scored(std::span<WarriorAI* const> ais, const Score& score) {
        if (ais.size() <= room.size()) {
            scored = std::span(room).first(ais.size());
        } else {
            more.resize(ais.size());
            scored = more;
        }
        std::ranges::transform(ais, scored.begin(), [&](WarriorAI* ai) { return std::pair(score(ai), ai); });
    }
    Scored(const Scored&) = delete;
    Scored& operator=(const Scored&) = delete;
    std::span<std::pair<int, WarriorAI*>> Ranked() const { return scored; }

private:
    /// Written before it is read, so not cleared first.
    std::array<std::pair<int, WarriorAI*>, 16> room;
    std::vector<std::pair<int, WarriorAI*>> more;
    std::span<std::pair<int, WarriorAI*>> scored;
};

} // namespace

WarriorAI& Build(WarriorAI& ai, std::string_view type) {
    const auto found = std::ranges::find(AITypes, type, &AIType::Name);
    FC::Assert(found != AITypes.end(), [&] { return "no such type of ai: " + std::string(type); });
    if (found->Hook) ai.*found->Hook = [&ai, act = found->Act] { act(ai); };
    return ai;
}

void Resort(std::vector<WarriorAI*>& ais) {
    // More than half the turns of the enemy's team have one unit acting.
    if (ais.size() < 2) return;
    const Ranking hp(ais);
    const Ranking atk(ais);
    const auto byHp = BrenkSort(hp.Ranked(), [](const WarriorAI* ai) { return -ai->Owner->HP; });
    const auto byAtk = BrenkSort(atk.Ranked(), [](const WarriorAI* ai) { return -(ai->Owner->ATK + ai->Owner->POW); });
    // The sort compares every pair, so each score is worked out once beforehand rather than at every comparison: the
    // same keys leave the same order.
    Scored scored(ais, [&](const WarriorAI* ai) { return AIActionScore(ai, byHp, byAtk); });
    BrenkSort(scored.Ranked(), &std::pair<int, WarriorAI*>::first);
    std::ranges::transform(scored.Ranked(), ais.begin(), &std::pair<int, WarriorAI*>::second);
}

int AIActionScore(const WarriorAI* ai, std::span<WarriorAI* const> byHp, std::span<WarriorAI* const> byAtk) {
    const Warrior& unit = *ai->Owner;
    const bool hitsNeighbours = std::ranges::count(unit.AttackRange, 1) > 0;
    return (hitsNeighbours ? 3 : 1) + 2 * unit.MoveRange + RankBonus(ai, byHp, 4) + RankBonus(ai, byAtk, 2);
}

} // namespace Quorin::AIUtils
