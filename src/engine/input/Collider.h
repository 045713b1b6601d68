#pragma once

#include "engine/scene/Behaviour.h"

namespace Quorin {

/// Makes its node's rectangle something that can be pointed at in the world. See `IColliderHandler`.
class Collider final : public Behaviour {
public:
    bool Contains(Vector2 screenPoint) const;

protected:
    void OnCreate() override;
};

} // namespace Quorin
