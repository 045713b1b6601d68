#pragma once

#include "battle/Forward.h"
#include "client/shell/views/NetworkedView.h"

namespace Quorin {

/// The boss's health, beneath its body.
class BossBloodBar final : public Behaviour {
public:
    Node* BarRect = nullptr;
    Image* bar3 = nullptr;
    Node* Sign = nullptr;
    Text* value = nullptr;

    BossNpc* GetBoss() const { return boss; }
    /// The bar starts full.
    void SetBoss(BossNpc* newBoss);
    /// Does nothing for a boss that is dead or off the map.
    void SetBar(int hp, const BossNpc* shown);

private:
    BossNpc* boss = nullptr;
};

Node& BossBloodBarLayout(BossBloodBar& view);

} // namespace Quorin
