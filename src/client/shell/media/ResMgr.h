#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/render/Color.h"

namespace Quorin {

class Graphic;

/// A named look for a graphic.
struct Material {
    std::string_view Name;
    bool Grey = false;
    /// None leaves the graphic's own.
    std::optional<Color> Tint;

    void ApplyTo(Graphic& graphic) const;
};

/// Loads a `Sprite`, `Texture`, `SpriteAtlas`, `SkeletonData` or `AudioClip` for an owner, who holds it until it is
/// destroyed. What cannot be loaded arrives as null, silently.
namespace ResMgr {

inline constexpr Color ColorDefault{1, 1, 1, 1};
inline constexpr Color ColorGray{0.6f, 0.6f, 0.6f, 1};
inline constexpr Color ColorGrayLight{0.8f, 0.8f, 0.8f, 1};
/// Of rune points within their limit, and over it.
inline constexpr Color Rune = Color::Hex(0xd1e0f7), RuneOver = Color::Hex(0xe75555);
inline constexpr Color PhysicColor = Color::Hex(0xf24437), MagicColor = Color::Hex(0xa0d7ff),
                       ChaosColor = Color::Hex(0xffcd6b);

/// Runs a load's callback. Its failure is logged as a plain message, and raises no bug report.
void Deliver(const std::string& key, const std::function<void()>& callback);

/// Calls back at the start of the next frame, unless the owner is destroyed by then.
template <class T>
void Load(const std::string& key, std::function<void(Assets::Ref<T>)> callback, Mortal& owner) {
    Assets::Instance().LoadLater<T>(key, owner, [key, callback = std::move(callback)](Assets::Ref<T> asset) {
        asset ? Deliver(key, [&] { callback(asset); }) : callback(nullptr);
    });
}

template <class T>
void LoadAssets(const std::string& keyOrLabel, std::function<void(std::vector<Assets::Ref<T>>)> callback,
                Mortal& owner) {
    Assets::Instance().LoadAllLater<T>(keyOrLabel, owner, [keyOrLabel, callback = std::move(callback)](auto assets) {
        assets.empty() ? callback({}) : Deliver(keyOrLabel, [&] { callback(assets); });
    });
}

template <class T>
Assets::Ref<T> LoadSynchronously(const std::string& key, Mortal& owner) {
    const Assets::Ref<T> asset = Assets::Instance().Load<T>(key);
    Assets::Instance().Hold(owner, asset);
    return asset;
}

/// An owner that is destroyed lets go by itself; this is for letting go earlier.
void ReleaseAssets(const Mortal* owner);

std::optional<std::string> LoadConfig(const std::string& name);
std::optional<std::string> LoadClientConfig(const std::string& name, const std::string& languageFolder);

/// Null, after a line in the log, for an unknown name.
const Material* GetMaterial(std::string_view name);
/// Of disabled controls.
const Material& GetGray();
const Material& GetUIDefault();
const Material& GetTextDefault();

} // namespace ResMgr
} // namespace Quorin
