#pragma once

#include "client/shell/views/UIExt.h"
#include "progression/profile/Refusal.h"
#include "progression/requests/Reply.h"

namespace Quorin {

/// Whether a change to the party or its equipment went through. If a challenge forbade it, the player is told so; any
/// other refusal shows `otherTip`, if there is one.
inline bool ChangeAccepted(const Reply<>& reply, const std::string& otherTip = {}) {
    if (reply) return true;
    UIExt::ShowRefusal(reply.Reason, reply.Reason == Refusal::FixModeLimit ? "fixedModeBanAction" : otherTip);
    return false;
}

} // namespace Quorin
