#pragma once

#include "engine/animation/AnimationTrack.h"
#include "engine/scene/Graphic.h"

namespace Quorin {

/// Shows a skeleton with its origin on the node's pivot, in the world or on a canvas. `Color` tints it.
/// It plays only while it is active and enabled.
class SkeletonView : public Graphic {
public:
    explicit SkeletonView(SkeletonRef data = nullptr);

    const SkeletonRef& Data() const { return Track.Data(); }
    /// Starts afresh even with the same data: no animation, skin or override, and no subscriber on the track.
    void SetData(SkeletonRef data);
    bool HasAnimation(std::string_view name) const { return Data() && Data()->FindAnimation(name); }
    /// In seconds; 0 when there is no such animation.
    float Duration(std::string_view animation) const { return Data() ? Data()->Duration(animation) : 0; }

    /// `SetSkin` replaces the skins worn, `AddSkin` puts one on top. Without such a skin: false, and no change.
    bool SetSkin(std::string_view name);
    bool AddSkin(std::string_view name);

    void Draw(Painter& painter, const Rect& rect) override;

    AnimationTrack Track;
    /// Of the figure alone, not of the node's children. A negative x makes it face left.
    Vector2 FigureScale{1, 1};
    /// Shown in place of the part named "picture".
    TextureRef TextureOverride;

protected:
    void OnUpdate(float deltaTime) override { Track.Advance(deltaTime); }
    void OnDestroy() override { Track.Clear(); }

private:
    void DrawPart(Painter& painter, const SkeletonData::Part& part, Quorin::Color color) const;

    SkeletonData::Skin skin;
};

} // namespace Quorin
