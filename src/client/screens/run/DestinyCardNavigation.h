#pragma once

#include <memory>

#include "client/shell/views/UIContent.h"

namespace Quorin {

class DestinyCard;

/// Decides which screen follows a step of a run. It never hides its caller.
class DestinyCardNavigation final : public INetworkModule {
public:
    static const DestinyCardNavigation Instance;

    /// What opens the next screen; empty when the card's event leads nowhere. `card` may be null between routes.
    Action NavigationByDestinyCard(const std::shared_ptr<DestinyCard>& card, UITypeForTransit& type) const;
    /// For callers that show the change in their own way.
    Action NavigationByDestinyCard(const std::shared_ptr<DestinyCard>& card) const;

    /// Finishes the current card, then runs `onNavigation` and opens what follows. If that is the next card, a
    /// `transitFilter` that says no does without the cover.
    void FinishCard(Action onNavigation = {}, std::function<bool()> transitFilter = {}) const;
};

} // namespace Quorin
