#pragma once

#include "client/shell/views/UIContent.h"

namespace Quorin {

class Graphic;

/// Its descendants show, and stop the pointer, only outside its rectangle; or everywhere, while it is disabled.
class Hole final : public Behaviour {
public:
    /// The dark overlay, larger than any screen.
    Graphic* HoleImage = nullptr;

    /// `margin` is in reference pixels.
    void Cover(const Rect& onScreen, float margin = 0) const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Darkens and blocks the screen but for one hole, which stays where it was put.
class HoleImageSet final : public UIContent {
public:
    Hole *UIHole = nullptr, *MapHole = nullptr;

    void SetHole(const Node* target);
    void SetHole(const Behaviour& target) { SetHole(&target.GetNode()); }
    void SetMapHole(Vector2 worldPosition);
    void HideHole();
};

Node& HoleLayout(Hole& hole);
Node& HoleImageSetLayout(HoleImageSet& view);

} // namespace Quorin
