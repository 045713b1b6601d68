#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace Quorin {

class Image;

/// A backdrop that dissolves from one picture into the next.
class CrossFade final : public Behaviour {
public:
    static constexpr float Duration = 0.7f;

    Image *CurBg = nullptr, *NotCurBg = nullptr;

    /// The first picture shows at once.
    void Show(const std::string& spriteKey);
};

/// Fills its parent.
Node& CrossFadeLayout(CrossFade& view);

} // namespace Quorin
