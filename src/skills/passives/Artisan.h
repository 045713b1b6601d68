#pragma once

#include "battle/frames/Buff.h"

namespace Quorin {

/// Feeds the team energy each turn; with its rune, also whenever a bomb robot is destroyed.
class Artisan final : public BuffWithOwner {
public:
    using BuffWithOwner::BuffWithOwner;

    int EN2Add = 0;
    bool Recycle = false;

    void OnAttached() override;
};

} // namespace Quorin
