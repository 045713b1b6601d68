#include "battle/frames/Buff.h"

#include <stdexcept>
#include <typeinfo>

#include "battle/frames/Capabilities.h"
#include "battle/rules/Battle.h"
#include "battle/units/Warrior.h"

namespace Quorin {

bool Buff::IsOwnersTeam(int team) const {
    return Owner && Owner->Team == team;
}

void PermanentBattleBuff::OnDetached() {
    throw std::logic_error("not implemented yet");
}

void ISkillWithReplace::ReplaceBuff() {
    // The library's cast walks the class tree by name; the remembered one costs a lookup.
    const Buff* self = CachedCast<Buff>(this);
    if (!self) throw std::bad_cast();
    self->Battle().RemoveBuffByID(self->Owner, ReplaceBuffID());
}

} // namespace Quorin
