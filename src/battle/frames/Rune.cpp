/*
 * Builds a rune's key from its owner and slot, so `Owner` must be set before `ID` is called.
 */
#include "battle/frames/Rune.h"

#include <stdexcept>

namespace Quorin {

std::string Rune::ID() const {
    return Owner->ID + "Rune" + std::to_string(SlotIndex);
}

void Rune::ThrowMissingSkill() const {
    throw std::runtime_error(Owner->ID + " lacks the skill that " + ID() + " acts on");
}

} // namespace Quorin
