#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace Quorin {

/// Patches of sunlight that drift over the map.
class LightRenderer final : public Behaviour {
public:
    /// In that many seconds the pattern, whose size this is, moves on by itself.
    static constexpr float CYCLE_TIME = 50;
    static constexpr float WIDTH = 16;
    static constexpr float HEIGHT = 9;

    static Node& Layout(LightRenderer& view);

    /// The environments without sun.
    std::vector<std::string> filterMaps{"Palace", "Volcano", "Cave", "Snow"};

    void LightRenderStart(std::string_view envName);

protected:
    void OnStart() override;
    void OnUpdate(float deltaTime) override;

private:
    Vector2 initPosition;
    Vector2 offset;
};

} // namespace Quorin
