/*
 * Draws a skeleton as its track poses it. Draw places the bones, settles each slot's part, colour
 * and flash through Animated and Dressed, collects the areas that parts paint opaque, and then
 * draws from back to front without what later parts hide. The lists it uses are members that each
 * call refills. Among them `cores`, `owners` and `coreBounds` run parallel, and `owners` never
 * decreases, which the drawing loop depends on.
 */
#include "engine/animation/SkeletonView.h"

#include "engine/render/Painter.h"

namespace Quorin {
namespace {

/// In the screen's pixels, around a part that later parts may cut.
constexpr float SmallestPartCut = 96 * 96;

struct SlotLook {
    int Part;
    Quorin::Color Color;
    float Flash = 0;
};

// Lays a slot's curves over its look. A channel without keys keeps the value passed in, except
// flash, which falls back to 0.
SlotLook Animated(SlotLook look, const SkeletonData::SlotCurves& curves, float time) {
    // Part indices cannot be blended, so the last key that has been reached wins: with keys at 0.2
    // and 0.5, the first one holds at 0.4. Before the first key the slot keeps its own part, where
    // Sample would already give the key's value.
    for (const auto& key : curves.Part) {
        if (key.Time <= time) look.Part = key.Value;
    }
    const float alpha = std::clamp(Sample(curves.Alpha, time, look.Color.a), 0.0f, 1.0f);
    return {look.Part, Sample(curves.Color, time, look.Color).WithAlpha(alpha), Sample(curves.Flash, time)};
}

// Swaps once only: if a skin maps 3 to 7 and 7 to 9, part 3 becomes 7.
int Dressed(int part, const SkeletonData::Skin& skin) {
    const auto swap = skin.find(part);
    return swap == skin.end() ? part : swap->second;
}

/// From each bone's coordinates to the screen.
std::vector<Affine> PlaceBones(const SkeletonData& data, const std::vector<BonePose>& pose, const Affine& root) {
    std::vector<Affine> placed;
    placed.reserve(pose.size());
    for (std::size_t i = 0; i < pose.size(); ++i) {
        const int parent = data.Bones[i].Parent;
        // A parent comes before its children, so its transform is already in the list.
        const Affine& outer = parent == SkeletonData::None ? root : placed[static_cast<std::size_t>(parent)];
        placed.push_back(outer * Affine::Of(pose[i].Position, pose[i].Rotation, pose[i].Scale));
    }
    return placed;
}

} // namespace

SkeletonView::SkeletonView(SkeletonRef data) {
    CatchesPointer = false;
    SetData(std::move(data));
}

void SkeletonView::SetData(SkeletonRef data) {
    Track.Reset(std::move(data));
    // Skins hold part indices, which have no meaning in other data.
    skin.clear();
    TextureOverride.reset();
}

bool SkeletonView::SetSkin(std::string_view name) {
    // Checked before clearing, so that an unknown name leaves the worn skins as they are.
    if (Data() && Data()->FindSkin(name)) skin.clear();
    return AddSkin(name);
}

bool SkeletonView::AddSkin(std::string_view name) {
    const auto* added = Data() ? Data()->FindSkin(name) : nullptr;
    if (!added) return false;
    // Where two skins swap the same part, the one added last wins.
    for (const auto& [from, to] : *added) skin[from] = to;
    return true;
}

void SkeletonView::Draw(Painter& painter, const Rect&) {
    if (!Data()) return;
    const SkeletonData& data = *Data();
    const Affine root = painter.Transform * Affine::Of({}, 0, FigureScale * (data.Scale * painter.UnitsPerPixel));
    const auto bones = PlaceBones(data, Track.Pose(), root);
    // The determinant is negative when the figure is flipped on one axis, by FigureScale or by the
    // painter's transform. Flips on both axes cancel out and count as not mirrored.
    const auto* mirrored = root.Determinant() < 0 ? data.FindSkin("mirrored") : nullptr;

    // Has no curves, so that without a current entry the slots show their setup look.
    static const SkeletonData::Animation still;
    const auto& animation = Track.Current() ? Track.Current()->Animation() : still;
    const float time = Track.Current() ? Track.Current()->Time() : 0;
    const SlotLook figure = Animated({SkeletonData::None, Color::White}, animation.Figure, time);

    Painter slotPainter = painter;
    placed.clear();
    for (int index = 0; const auto& slot : data.Slots) {
        SlotLook look{slot.Part, slot.Color};
        // The index advances here, ahead of the `continue` below, so that it stays in step with
        // the slots when one is skipped.
        if (const auto curves = animation.Slots.find(index++); curves != animation.Slots.end())
            look = Animated(look, curves->second, time);
        look.Part = Dressed(look.Part, skin);
        // Applied to the part that the worn skins chose: if they swap 3 for 7, the mirrored skin
        // is asked about 7.
        if (mirrored) look.Part = Dressed(look.Part, *mirrored);
        if (look.Part == SkeletonData::None || look.Color.a <= 0) continue;

        // The stronger of the slot's and the figure's flash counts, and at 0 the painter's own
        // flash stays.
        const float flash = std::min(std::max(look.Flash, figure.Flash), 1.0f);
        slotPainter.Transform = bones[static_cast<std::size_t>(slot.Bone)];
        slotPainter.Flash = flash > 0 ? Color::White.WithAlpha(flash) : painter.Flash;
        slotPainter.Additive = painter.Additive || slot.Additive;
        placed.push_back(
            {slotPainter, &data.Parts[static_cast<std::size_t>(look.Part)], look.Color * figure.Color * Color});
    }

    // A part paints over the parts before it: where it is opaque, they are not drawn. Its silhouette, laid over it in a
    // blow, covers them all the same.
    cores.clear();
    owners.clear();
    for (std::size_t index = 0; index < placed.size(); ++index) {
        const Placed& part = placed[index];
        if (const Sprite* picture = PictureOf(*part.Part))
            part.Painter.AddOpaqueCores(*picture, part.Part->Area, part.Color, cores);
        // Gives the cores just added to this part: two from part 0, none from part 1 and one from
        // part 2 make 0, 0, 2.
        owners.resize(cores.size(), index);
    }
    coreBounds.clear();
    for (const Painter::Quadrilateral& core : cores) {
        Rect bounds{core[0], core[0]};
        for (const Vector2 corner : core) bounds = bounds.Union({corner, corner});
        coreBounds.push_back(bounds);
    }
    std::size_t later = 0;
    for (std::size_t index = 0; index < placed.size(); ++index) {
        Placed& part = placed[index];
        const Sprite* picture = PictureOf(*part.Part);
        if (!picture) continue;
        // After the loop below, the cores from `own` up to `later` are this part's, and those from
        // `later` on belong to parts drawn after it. Skipping a part without a picture is
        // harmless, as it added no cores.
        const std::size_t own = later;
        while (later < owners.size() && owners[later] <= index) ++later;
        const Rect bounds = part.Painter.Transform.Bounds(part.Part->Area);
        hidden.clear();
        // A small part costs as much to cut as a large one, and leaves out little.
        if (bounds.Width() * bounds.Height() >= SmallestPartCut)
            for (std::size_t core = later; core < cores.size(); ++core)
                if (!coreBounds[core].Intersection(bounds).Empty()) hidden.push_back(cores[core]);
        part.Painter.Draw(*picture, part.Part->Area, part.Color, hidden);
        // What lies behind the figure, such as a close-up's backdrop, need not be drawn there either.
        part.Painter.NoteCores(std::span(cores).subspan(own, later - own));
    }
    // The picture shown in place of a part is not held past the frame.
    overridden = {};
}

// Null means there is nothing to draw. The override's sprite is made at its first use in a frame
// and shared by all parts named "picture".
const Sprite* SkeletonView::PictureOf(const SkeletonData::Part& part) {
    if (TextureOverride && part.Name == "picture") {
        if (!overridden.Texture) overridden = Sprite::Whole(TextureOverride);
        return &overridden;
    }
    return part.Picture.Texture ? &part.Picture : nullptr;
}

} // namespace Quorin
