#include "skills/statuses/OverTimeStatuses.h"

#include "battle/Effect.h"

namespace Quorin {

void Burning::OnAttached() {
    ReplaceBuff();
    DotDamageDebuff::OnAttached();
}

void Regeneration::OnAttached() {
    ListenOnOwnTurn(Battle().AfterActionDone, [this] {
        if (!Owner->IsDead()) Battle().AddHP(Owner, Layers() * (Owner->MaxHP / 10));
    });
    CountDownBuff::OnAttached();
}

} // namespace Quorin
