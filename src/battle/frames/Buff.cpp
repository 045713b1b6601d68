#include "battle/frames/Buff.h"

#include <stdexcept>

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
    const auto& self = dynamic_cast<const Buff&>(*this);
    self.Battle().RemoveBuffByID(self.Owner, ReplaceBuffID());
}

} // namespace Quorin
