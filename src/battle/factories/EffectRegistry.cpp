/*
 * Decodes skill ranges digit by digit and registers the rules' own skills with their parameters.
 */
#include "battle/factories/EffectRegistry.h"

#include "battle/damage/CounterAttack.h"
#include "battle/pve/CardATK.h"

namespace Quorin {

Distances DecodeRange(int digits) {
    Distances distances;
    // Zero or a negative number never enters the loop and gives no distances.
    for (int distance = 1; digits > 0; digits /= 10, ++distance) {
        if (digits % 10 != 0) distances.push_back(distance);
    }
    return distances;
}

EffectRegistry::EffectRegistry() {
    Skills.Add<CounterAttack>("CounterAttack").Param("FinalDamageFact", &CounterAttack::FinalDamageFact);
    Skills.Add<CardATK>("CardATK").Param("ATK", &CardATK::ATK);
}

} // namespace Quorin
