/*
 * Lays a screen-wide blocking node at order -1, beneath the other views.
 */
#include "client/battle/input/ForbidMapOp.h"
#include "engine/ui/Builders.h"

namespace Quorin {

Node& ForbidMapOpLayout(ForbidMapOp&) {
    return Ui::Screen().Blocking().Order(-1);
}

} // namespace Quorin
