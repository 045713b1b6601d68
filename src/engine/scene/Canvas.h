#pragma once

#include <optional>

#include "engine/scene/Behaviour.h"

namespace Quorin {

inline constexpr Vector2 ReferenceSize{1920, 1080};

/// The top of a piece of user interface: below it lengths are reference pixels and graphics catch the pointer.
class Canvas final : public Behaviour {
public:
    enum class Space {
        /// Covers the screen, above the world and above canvases of a lower order. Layout owns the node's placement.
        Screen,
        /// Stands in the world like any other node, scaled from pixels to world units.
        World,
    };
    enum class Match { Width, Height };

    explicit Canvas(int order = 0) : order(order) {}
    explicit Canvas(Space space) : space(space) {}

    bool IsOnScreen() const { return space == Space::Screen; }
    int Order() const { return order; }

    /// Which side of the screen is as long as the reference size says. Until told, whichever keeps all of it in view.
    void SetMatch(Match side);
    /// Screen pixels per reference pixel.
    float ScaleFactor() const;

protected:
    void OnCreate() override;

private:
    void FitScreen();

    Space space = Space::Screen;
    int order = 0;
    std::optional<Match> match;
};

} // namespace Quorin
