#include "skills/statuses/Mobility.h"

#include <utility>

#include "battle/units/Warrior.h"

namespace Quorin {

void Fly::OnAttached() {
    StandableTilesBefore = std::exchange(Owner->StandableTiles, TileType::All);
}

void Fly::OnDetached() {
    Owner->StandableTiles = StandableTilesBefore;
}

} // namespace Quorin
