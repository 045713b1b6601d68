#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/render/Sprite.h"

namespace Quorin {

/// A bone's place relative to its parent.
struct BonePose {
    Vector2 Position;
    float Rotation = 0;
    Vector2 Scale{1, 1};
};

/// A cut-out figure as docs/media.md describes it, in the engine's conventions: y up, degrees anticlockwise, lengths
/// in reference pixels. Bones, slots and parts refer to each other by index.
struct SkeletonData {
    static constexpr int None = -1;

    struct Part {
        std::string Name;
        /// Around the origin of the bone that carries it.
        Rect Area;
        /// Where the picture comes from: a region of the atlas, or an asset of its own.
        Rect AtlasRegion;
        std::string PictureKey;
        /// Filled in by `Assets`. Without a texture the part is invisible.
        Sprite Picture;
    };

    struct Bone {
        int Parent = None;
        BonePose Setup;
    };

    struct Slot {
        int Bone = 0;
        int Part = None;
        Quorin::Color Color;
        bool Additive = false;
    };

    /// From a part to the one shown in its place.
    using Skin = std::map<int, int>;

    struct BoneCurves {
        int Bone = 0;
        Curve<float> X, Y, Rotation, ScaleX, ScaleY;
    };

    struct SlotCurves {
        Curve<float> Alpha, Flash;
        Curve<Quorin::Color> Color;
        Curve<int> Part;
    };

    struct TimedEvent {
        float Time = 0;
        std::string Name;
    };

    struct Animation {
        std::string Name;
        float Duration = 0;
        std::vector<BoneCurves> Bones;
        /// By slot.
        std::map<int, SlotCurves> Slots;
        SlotCurves Figure;
        /// In order of time.
        std::vector<TimedEvent> Events;
    };

    /// Throws when the text is broken or names what it does not define.
    static SkeletonData Parse(std::string key, std::string_view json);

    const Animation* FindAnimation(std::string_view name) const;
    const Skin* FindSkin(std::string_view name) const;
    /// In seconds; 0 when there is no such animation.
    float Duration(std::string_view animation) const;

    /// As the media index has it, without "_SkeletonData.asset".
    std::string Key;
    float Scale = 1;
    std::vector<Part> Parts;
    /// Parents come before their children.
    std::vector<Bone> Bones;
    /// Back to front.
    std::vector<Slot> Slots;
    std::map<std::string, Skin, std::less<>> Skins;
    std::vector<Animation> Animations;
};

using SkeletonRef = std::shared_ptr<const SkeletonData>;

} // namespace Quorin
