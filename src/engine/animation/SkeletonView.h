#pragma once

#include "engine/animation/AnimationTrack.h"
#include "engine/render/Painter.h"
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
    /// A part as it is to be drawn this frame.
    struct Placed {
        Quorin::Painter Painter;
        const SkeletonData::Part* Part;
        Quorin::Color Color;
    };
    const Sprite* PictureOf(const SkeletonData::Part& part);

    SkeletonData::Skin skin;
    /// Kept from frame to frame.
    std::vector<Placed> placed;
    /// Where each part paints opaque, in the order drawn, and the part of each.
    std::vector<Painter::Quadrilateral> cores;
    std::vector<std::size_t> owners;
    std::vector<Rect> coreBounds;
    /// Of the cores of later parts, those that may reach the part being drawn.
    std::vector<Painter::Quadrilateral> hidden;
    Sprite overridden;
};

} // namespace Quorin
