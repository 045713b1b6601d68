/*
 * Keeps one shared observer that ignores reports, built on first use.
 */
#include "battle/rules/BattleObserver.h"

namespace Quorin {

BattleObserver& BattleObserver::None() {
    static BattleObserver none;
    return none;
}

} // namespace Quorin
