#pragma once

#include "battle/frames/Buff.h"
#include "data/TileType.h"

namespace Quorin {

/// Its owner can stand on every kind of tile.
class Fly final : public BuffWithOwner {
public:
    using BuffWithOwner::BuffWithOwner;

    TileType StandableTilesBefore{};

    void OnAttached() override;
    void OnDetached() override;
};

/// A trait that unit tables may list; no rule reads it.
class Agility final : public BuffWithOwner {
public:
    using BuffWithOwner::BuffWithOwner;
};

} // namespace Quorin
