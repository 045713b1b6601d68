/*
 * Turns a skeleton's JSON text into SkeletonData and looks up its animations and skins by name.
 * Reader takes parts, bones and slots first and records their names in Names tables, so that skins
 * and animations, read last, can refer to them by index. Vertical positions and angles change sign
 * on the way. A standard exception raised while reading leaves Parse as a runtime_error that
 * carries the skeleton's key.
 */
#include "engine/animation/SkeletonData.h"

#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Quorin {
namespace {

using Json = nlohmann::json;

// A missing member gives a shared null value. Looping over null yields nothing, and looking up a
// name in it finds nothing, so a missing "figure" simply ends as empty curves.
const Json& Optional(const Json& object, const char* name) {
    static const Json nothing;
    const auto found = object.find(name);
    return found == object.end() ? nothing : *found;
}

Color ReadColor(const Json& text) {
    const auto color = Color::Parse(text.get<std::string>());
    if (!color) throw std::runtime_error("bad colour " + text.dump());
    return *color;
}

Ease ReadEase(const Json& name) {
    static const std::map<std::string, Ease> eases{
        {"linear", Ease::Linear}, {"step", Ease::Step},       {"in", Ease::InQuad},
        {"out", Ease::OutQuad},   {"inOut", Ease::InOutSine}, {"back", Ease::OutBack},
    };
    const auto found = eases.find(name.get<std::string>());
    if (found == eases.end()) throw std::runtime_error("no ease " + name.dump());
    return found->second;
}

Rect ReadRect(const Json& box) {
    return Rect::At({box.at(0), box.at(1)}, {box.at(2), box.at(3)});
}
float Plain(const Json& value) {
    return value;
}
/// Files count y downwards and angles clockwise, as drawings do.
float Flipped(const Json& value) {
    return -Plain(value);
}

// Each key is an array of time, value and ease name, and all three must be there. Keys stay in the
// order of the file, which has to be that of time because Sample searches them by halves. The type
// of the curve follows from what `read` returns.
template <class Read>
auto ReadCurve(const Json& channels, const char* name, Read read) {
    Curve<decltype(read(channels))> curve;
    for (const Json& key : Optional(channels, name)) curve.push_back({key.at(0), read(key.at(1)), ReadEase(key.at(2))});
    return curve;
}

/// The indices of the bones, slots or parts read so far.
class Names {
public:
    explicit Names(const char* kind) : kind(kind) {}

    // The index is the count of names before this one. It matches the position in the data's
    // vector because each entry adds its name exactly once as it is read, and a duplicate throws
    // instead of shifting the count.
    void Add(const std::string& name) {
        if (!indices.emplace(name, static_cast<int>(indices.size())).second)
            throw std::runtime_error(fmt::format("two {}s are named \"{}\"", kind, name));
    }
    int Index(const std::string& name) const {
        const auto found = indices.find(name);
        if (found == indices.end()) throw std::runtime_error(fmt::format("no {} \"{}\"", kind, name));
        return found->second;
    }
    // Null stands for no reference, and an absent member arrives here as null through Optional.
    int IndexOrNone(const Json& name) const { return name.is_null() ? SkeletonData::None : Index(name); }

private:
    const char* kind;
    std::map<std::string, int> indices;
};

// Serves for one file only, since its name tables fill up as it reads.
class Reader {
public:
    SkeletonData Read(const Json& file) {
        SkeletonData data;
        data.Scale = file.value("scale", 1.0f);
        for (const Json& part : file.at("parts")) data.Parts.push_back(ReadPart(part));
        for (const Json& bone : file.at("bones")) data.Bones.push_back(ReadBone(bone));
        for (const Json& slot : file.at("slots")) data.Slots.push_back(ReadSlot(slot));
        for (const auto& [name, swaps] : Optional(file, "skins").items()) {
            auto& skin = data.Skins[name];
            // A null target becomes None, so a skin can hide a part as well as swap it. Both names
            // must be among the parts.
            for (const auto& [from, to] : swaps.items()) skin[parts.Index(from)] = parts.IndexOrNone(to);
        }
        for (const auto& [name, animation] : file.at("animations").items())
            data.Animations.push_back(ReadAnimation(name, animation));
        return data;
    }

private:
    SkeletonData::Part ReadPart(const Json& json) {
        SkeletonData::Part part{.Name = json.at("name"), .PictureKey = json.value("picture", "")};
        parts.Add(part.Name);
        if (json.contains("box")) {
            const Rect box = ReadRect(json.at("box"));
            // Negating y swaps the lower and upper edges: a box from y 10 to 30 becomes one from
            // -30 to -10, so that Min stays below Max.
            part.Area = {{box.Min.x, -box.Max.y}, {box.Max.x, -box.Min.y}};
            part.AtlasRegion = ReadRect(json.at("rect"));
        }
        return part;
    }

    SkeletonData::Bone ReadBone(const Json& json) {
        // Looked up before the bone's own name is added, so a parent must come earlier in the file
        // and a bone cannot be its own parent. PlaceBones relies on this order.
        const int parent = bones.IndexOrNone(Optional(json, "parent"));
        bones.Add(json.at("name"));
        return {parent,
                {.Position = {json.value("x", 0.0f), -json.value("y", 0.0f)},
                 .Rotation = -json.value("rotation", 0.0f),
                 .Scale = {json.value("scaleX", 1.0f), json.value("scaleY", 1.0f)}}};
    }

    SkeletonData::Slot ReadSlot(const Json& json) {
        slots.Add(json.at("name"));
        return {.Bone = bones.Index(json.at("bone")),
                .Part = parts.IndexOrNone(json.at("part")),
                .Color = ReadColor(json.value("color", "#ffffff")).WithAlpha(json.value("alpha", 1.0f)),
                .Additive = json.value("additive", false)};
    }

    SkeletonData::SlotCurves ReadSlotCurves(const Json& json) const {
        return {.Alpha = ReadCurve(json, "alpha", Plain),
                .Flash = ReadCurve(json, "flash", Plain),
                .Color = ReadCurve(json, "color", ReadColor),
                .Part = ReadCurve(json, "part", [this](const Json& name) { return parts.IndexOrNone(name); })};
    }

    SkeletonData::Animation ReadAnimation(const std::string& name, const Json& json) const {
        SkeletonData::Animation animation{.Name = name, .Duration = json.at("duration")};
        for (const auto& [bone, curves] : Optional(json, "bones").items()) {
            // The same signs as in ReadBone: y and rotation are negated, x and the scales are not.
            animation.Bones.push_back({bones.Index(bone), ReadCurve(curves, "x", Plain),
                                       ReadCurve(curves, "y", Flipped), ReadCurve(curves, "rotation", Flipped),
                                       ReadCurve(curves, "scaleX", Plain), ReadCurve(curves, "scaleY", Plain)});
        }
        for (const auto& [slot, curves] : Optional(json, "slots").items())
            animation.Slots[slots.Index(slot)] = ReadSlotCurves(curves);
        animation.Figure = ReadSlotCurves(Optional(json, "figure"));
        for (const Json& event : Optional(json, "events")) animation.Events.push_back({event.at(0), event.at(1)});
        return animation;
    }

    Names parts{"part"};
    Names bones{"bone"};
    Names slots{"slot"};
};

} // namespace

SkeletonData SkeletonData::Parse(std::string key, std::string_view json) {
    try {
        SkeletonData data = Reader().Read(Json::parse(json));
        // Moved only after reading has succeeded, because the error message below still needs the
        // key.
        data.Key = std::move(key);
        return data;
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("skeleton {}: {}", key, error.what()));
    }
}

// The result points into Animations, so it is valid only while this data lives and the vector is
// unchanged. The same goes for FindSkin and Skins.
const SkeletonData::Animation* SkeletonData::FindAnimation(std::string_view name) const {
    const auto found = std::ranges::find(Animations, name, &Animation::Name);
    return found == Animations.end() ? nullptr : &*found;
}

const SkeletonData::Skin* SkeletonData::FindSkin(std::string_view name) const {
    const auto found = Skins.find(name);
    return found == Skins.end() ? nullptr : &found->second;
}

float SkeletonData::Duration(std::string_view animation) const {
    const Animation* found = FindAnimation(animation);
    return found ? found->Duration : 0;
}

} // namespace Quorin
