#pragma once

#include <functional>

#include "battle/map/Cell.h"
#include "engine/render/Geometry.h"

namespace Quorin {

/// Where the dial's parts go, in pixels from the hero's cell: on a quarter circle, with each button inside one of the
/// eight cells around, so that it covers nothing that the player may want to tap.
struct DialSeating {
    /// What it costs to cover a cell.
    enum Cost {
        Free = 0,
        OverPath = 2,
        /// Figures are taller than a cell: the unit that the hero may strike, below, has its head here.
        OverTargetsHead = 2,
        OverName = 3,
        OverFriend = 5,
        OverCards = 12,
        OverEnemy = 30,
        /// A unit that the hero may strike.
        OverTarget = 40
    };
    /// Of the picture of the arc, whose middle points to the right.
    static constexpr float ArcRadius = 128;

    /// `costOf` is given the step from the hero's cell.
    static DialSeating Choose(const std::function<Cost(Cell step)>& costOf);

    Vector2 Skill, Passive, Complete;
    /// Of the arc's middle.
    float Degrees = 0;
    float Radius = 0;
};

} // namespace Quorin
