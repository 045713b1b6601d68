/*
 * Finds a weighted index by running sums: with weights 2, 0, 3, a draw of 2 skips the zero weight
 * and gives index 2.
 */
#include "framework/random/Picks.h"

namespace Quorin::FC {

int IndexByWeight(const std::vector<int>& weights, int draw) {
    int sum = 0;
    return IndexOf(weights, [&](int weight) { return draw < (sum += weight); });
}

} // namespace Quorin::FC
