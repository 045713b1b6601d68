#pragma once

namespace Quorin {

enum class Ease { Linear, Step, InQuad, OutQuad, InOutQuad, InOutSine, OutCubic, InQuart, OutQuart, OutBack };

/// How far a value has come when the fraction `t` of its time has passed: 0 at 0 and 1 at 1.
float Eased(Ease ease, float t);

} // namespace Quorin
