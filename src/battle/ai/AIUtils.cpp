#include "battle/ai/AIUtils.h"

namespace Quorin::AIUtils {

// No behaviours exist yet: every unit stands still, in the order it was placed.

WarriorAI& Build(WarriorAI& ai, std::string_view) {
    return ai;
}

void Resort(std::vector<WarriorAI*>&) {}

} // namespace Quorin::AIUtils
