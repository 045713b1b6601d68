#pragma once

#include "engine/scene/Behaviour.h"

namespace Quorin {

class Image;

/// The two digits on a round's banner. The HUD lays the banner out, and binds them.
class SetRoundForAni final : public Behaviour {
public:
    Image* Num1 = nullptr;
    Image* Num2 = nullptr;
    /// Cleared by a new number; the HUD sets it again when the banner has gone.
    bool AniFinished = true;

    int Round() const { return round; }
    /// Ignored until `AniFinished`.
    void SetRound(int value);

private:
    int round = 0;
};

} // namespace Quorin
