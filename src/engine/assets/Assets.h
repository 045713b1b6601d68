#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include "engine/assets/MediaIndex.h"
#include "engine/scene/Lifetime.h"
#include "framework/Event.h"
#include "framework/SingleInstance.h"

namespace Quorin {

class Scene;
class Texture;
struct AudioClip;
struct SkeletonData;
struct Sprite;
struct SpriteAtlas;

/// Loads a `Sprite`, `Texture`, `SpriteAtlas`, `SkeletonData` or `AudioClip` by key. What is missing or broken arrives
/// as null, or is left out of a list; nothing is logged. A file is decoded once for as long as anybody refers to it. A
/// large picture is decoded when it is first drawn, so one broken past a sound header arrives, draws nothing, and says
/// so in the log then.
class Assets : public SingleInstance<Assets> {
public:
    template <class T>
    using Ref = std::shared_ptr<const T>;

    /// `spareBytes`: how much of what was loaded last stays in memory although nobody may need it again.
    Assets(Scene& scene, const std::filesystem::path& mediaFolder, std::size_t spareBytes = 128 << 20);
    ~Assets();

    const MediaIndex Index;

    template <class T>
    Ref<T> Load(std::string_view key);
    template <class T>
    std::vector<Ref<T>> LoadAll(std::string_view keyOrLabel);

    /// These call back from the start of the next frame on, in the order of the requests, unless the owner is destroyed
    /// by then; a frame takes no more of them than its share of time allows (`SetShareOfFrame`). The owner holds what
    /// it was given until it is destroyed or released.
    template <class T>
    void LoadLater(std::string key, Mortal& owner, std::function<void(Ref<T>)> done) {
        Request(owner, [this, key = std::move(key), &owner, done = std::move(done)] {
            const Ref<T> asset = Load<T>(key);
            Hold(owner, asset);
            done(asset);
        });
    }
    template <class T>
    void LoadAllLater(std::string keyOrLabel, Mortal& owner, std::function<void(std::vector<Ref<T>>)> done) {
        Request(owner, [this, keyOrLabel = std::move(keyOrLabel), &owner, done = std::move(done)] {
            const std::vector<Ref<T>> assets = LoadAll<T>(keyOrLabel);
            for (const auto& asset : assets) Hold(owner, asset);
            done(assets);
        });
    }
    bool IsLoading() const { return !requests.empty(); }
    /// How long the loads at the start of a frame may take before the rest wait for the next one; at least one is
    /// delivered in each frame. None, as at first, delivers all that were asked in the frame before.
    void SetShareOfFrame(std::optional<std::chrono::milliseconds> share) { shareOfFrame = share; }

    void Hold(Mortal& owner, std::shared_ptr<const void> asset);
    void Release(const Mortal& owner);
    /// Keeps nothing of a skeleton and its pictures in case they were wanted again; they go once nobody else holds
    /// them. For what is large and seldom used again, such as a film.
    void LetGo(const SkeletonData& skeleton);

    /// The key and the reason of every load that gave nothing.
    Event<std::string_view, std::string_view> Failed;

private:
    struct Pending {
        Weak<Mortal> Owner;
        std::function<void()> Deliver;
    };
    struct Holding {
        Weak<Mortal> Owner;
        std::shared_ptr<const void> Asset;
    };
    struct Spare {
        std::shared_ptr<const void> Asset;
        std::size_t Bytes;
    };

    template <class T>
    Ref<T> Make(const MediaIndex::Entry& entry);
    template <class T, class Create>
    Ref<T> Cached(const std::filesystem::path& file, Create create);
    Ref<Texture> TextureFile(const std::filesystem::path& file);
    void KeepSpare(std::shared_ptr<const void> asset, std::size_t bytes);
    void Request(Mortal& owner, std::function<void()> deliver);
    void OnFrameBegan();

    Scene& scene;
    std::map<std::string, std::weak_ptr<const void>> cache;
    std::vector<Pending> requests;
    std::vector<Holding> holdings;
    std::deque<Spare> spares;
    std::size_t spareBytes;
    std::size_t spareBytesUsed = 0;
    std::optional<std::chrono::milliseconds> shareOfFrame;
    Subscriptions subscriptions;
};

template <>
Assets::Ref<SpriteAtlas> Assets::Load<SpriteAtlas>(std::string_view key);

} // namespace Quorin
