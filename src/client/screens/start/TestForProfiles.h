#pragma once

#include "engine/scene/Behaviour.h"

namespace Quorin {

class AvPlayer;

/// For developers who watch the memory: A loads and plays the film, and S ends and frees it.
class TestForProfiles final : public Behaviour {
private:
    void OnUpdate(float deltaTime) override;

    Weak<AvPlayer> avPlayer;
};

} // namespace Quorin
