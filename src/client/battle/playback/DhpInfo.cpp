/*
 * Splits hits into coloured numbers, hit by hit, with colours matched by index to the order of
 * `Dhps()`.
 */
#include "client/battle/playback/DhpInfo.h"

namespace Quorin {

std::vector<DamageNumber> DamageNumbers(const std::vector<DhpInfo>& damages) {
    using enum TextMeshUpAni::BattleNumsColor;
    constexpr std::array colors{Red, Blue, Yellow};

    std::vector<DamageNumber> numbers;
    for (const DhpInfo& hit : damages) {
        const auto values = hit.Dhps();
        for (std::size_t type = 0; type < values.size(); ++type) {
            // Physic 12, Magic 0, Chaos 3 give a red 12 and a yellow 3.
            if (values[type] > 0) numbers.push_back({hit, values[type], colors[type]});
        }
        if (hit.Physic + hit.Magic + hit.Chaos == 0) numbers.push_back({hit, 0, Red});
    }
    return numbers;
}

} // namespace Quorin
