#include "engine/assets/Assets.h"

#include <typeinfo>
#include <utility>

#include "engine/animation/SkeletonData.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/InkedOutline.h"
#include "engine/scene/Guarded.h"
#include "engine/scene/Scene.h"
#include "framework/Files.h"

namespace Quorin {
namespace {

template <class T>
constexpr auto KindOf = std::is_same_v<T, SkeletonData> ? MediaIndex::Kind::Skeleton
                        : std::is_same_v<T, AudioClip>  ? MediaIndex::Kind::Sound
                                                        : MediaIndex::Kind::Picture;

/// In texels: a backdrop, or the sheet of a figure's parts.
constexpr float LargePicture = 512 * 512;
/// How often large pictures that nobody has drawn let go of their pixels.
constexpr std::int64_t FramesBetweenSweeps = 300;

std::size_t BytesOf(const Texture& texture) {
    return static_cast<std::size_t>(texture.Size().x * texture.Size().y) * sizeof(Pixel);
}

} // namespace

Assets::Assets(Scene& scene, const std::filesystem::path& mediaFolder, std::size_t spareBytes)
    : Index(mediaFolder), scene(scene), spareBytes(spareBytes) {
    scene.FindSprite = [this](std::string_view key) { return Load<Sprite>(key); };
    subscriptions.Listen(scene.FrameBegan, this, &Assets::OnFrameBegan);
}

Assets::~Assets() {
    scene.FindSprite = nullptr;
}

template <class T, class Create>
Assets::Ref<T> Assets::Cached(const std::filesystem::path& file, Create create) {
    auto& cached = cache[typeid(T).name() + file.string()];
    if (const auto asset = cached.lock()) return std::static_pointer_cast<const T>(asset);
    const Ref<T> asset = create();
    cached = asset;
    return asset;
}

Assets::Ref<Texture> Assets::TextureFile(const std::filesystem::path& file) {
    return Cached<Texture>(file, [&] {
        // A large one is read when it is first drawn: views are often built long before they are shown, or never are.
        // A file whose header says nothing sound is read at once, so that it arrives as null if it is broken.
        const auto header = Bitmap::SizeOf(file);
        const bool large =
            header && static_cast<float>(header->first) * static_cast<float>(header->second) > LargePicture;
        const auto texture =
            large ? Texture::Unread(file, {static_cast<float>(header->first), static_cast<float>(header->second)})
                  : Texture::Create(Bitmap::Load(file), file);
        KeepSpare(texture, BytesOf(*texture));
        return texture;
    });
}

template <>
Assets::Ref<Texture> Assets::Make(const MediaIndex::Entry& entry) {
    return TextureFile(entry.File);
}

template <>
Assets::Ref<Sprite> Assets::Make(const MediaIndex::Entry& entry) {
    return Cached<Sprite>(entry.File, [&] {
        auto sprite = std::make_shared<Sprite>(Sprite::Whole(TextureFile(entry.File), entry.Density, entry.Border));
        sprite->Pivot = entry.Pivot;
        return sprite;
    });
}

template <>
Assets::Ref<AudioClip> Assets::Make(const MediaIndex::Entry& entry) {
    return Cached<AudioClip>(entry.File, [&] {
        return std::make_shared<AudioClip>(AudioClip{entry.Key, entry.File, entry.Length});
    });
}

template <>
Assets::Ref<SkeletonData> Assets::Make(const MediaIndex::Entry& entry) {
    // By key: the aliases of a skeleton share its atlas, but each knows itself by the key it was asked for.
    return Cached<SkeletonData>(entry.Key, [&] {
        const auto text = Files::ReadText(entry.File).value_or("");
        const auto data = std::make_shared<SkeletonData>(SkeletonData::Parse(entry.Key, text));
        const auto atlas = TextureFile(entry.Atlas);
        std::size_t bytes = BytesOf(*atlas);
        const Bitmap& sheet = atlas->Picture();
        for (auto& part : data->Parts) {
            if (!part.AtlasRegion.Empty()) {
                part.Picture = {atlas, part.AtlasRegion};
                // A turned limb fills little of its box: drawn as its outline, a figure covers far fewer pixels.
                part.Picture.Outline = InkedOutline(sheet, part.AtlasRegion);
            }
            const auto sprite = part.PictureKey.empty() ? nullptr : Load<Sprite>(part.PictureKey);
            if (!sprite) continue;
            part.Picture = *sprite;
            part.Area = Rect::At(-sprite->Pivot * sprite->Size(), sprite->Size());
            bytes += BytesOf(*sprite->Texture);
        }
        KeepSpare(data, bytes);
        return data;
    });
}

template <class T>
Assets::Ref<T> Assets::Load(std::string_view key) {
    std::string reason = "no such asset";
    try {
        if (const auto* entry = Index.Find(KindOf<T>, key)) return Make<T>(*entry);
    } catch (const std::runtime_error& error) {
        reason = error.what();
    }
    Failed(key, reason);
    return nullptr;
}

template <>
Assets::Ref<SpriteAtlas> Assets::Load<SpriteAtlas>(std::string_view key) {
    auto atlas = std::make_shared<SpriteAtlas>();
    for (const auto* entry : Index.FindAll(MediaIndex::Kind::Picture, key))
        atlas->Sprites[entry->Key.substr(entry->Key.rfind('/') + 1)] = Load<Sprite>(entry->Key);
    if (!atlas->Sprites.empty()) return atlas;
    Failed(key, "no picture has this label");
    return nullptr;
}

template <class T>
std::vector<Assets::Ref<T>> Assets::LoadAll(std::string_view keyOrLabel) {
    std::vector<Ref<T>> assets;
    for (const auto* entry : Index.FindAll(KindOf<T>, keyOrLabel)) {
        if (auto asset = Load<T>(entry->Key)) assets.push_back(std::move(asset));
    }
    if (assets.empty()) Failed(keyOrLabel, "nothing has this key or label");
    return assets;
}

template Assets::Ref<Sprite> Assets::Load(std::string_view);
template Assets::Ref<Texture> Assets::Load(std::string_view);
template Assets::Ref<SkeletonData> Assets::Load(std::string_view);
template Assets::Ref<AudioClip> Assets::Load(std::string_view);
template std::vector<Assets::Ref<Sprite>> Assets::LoadAll(std::string_view);
template std::vector<Assets::Ref<Texture>> Assets::LoadAll(std::string_view);
template std::vector<Assets::Ref<SkeletonData>> Assets::LoadAll(std::string_view);
template std::vector<Assets::Ref<AudioClip>> Assets::LoadAll(std::string_view);

void Assets::KeepSpare(std::shared_ptr<const void> asset, std::size_t bytes) {
    spares.push_back({std::move(asset), bytes});
    for (spareBytesUsed += bytes; spareBytesUsed > spareBytes; spares.pop_front())
        spareBytesUsed -= spares.front().Bytes;
}

void Assets::LetGo(const SkeletonData& skeleton) {
    const auto isPart = [&](const Spare& spare) {
        return spare.Asset.get() == &skeleton || std::ranges::any_of(skeleton.Parts, [&](const auto& part) {
                   return part.Picture.Texture && spare.Asset.get() == part.Picture.Texture.get();
               });
    };
    for (const Spare& spare : spares)
        if (isPart(spare)) spareBytesUsed -= spare.Bytes;
    std::erase_if(spares, isPart);
}

void Assets::Hold(Mortal& owner, std::shared_ptr<const void> asset) {
    const auto same = [&](const Holding& held) { return held.Asset == asset && held.Owner.Get() == &owner; };
    if (asset && std::ranges::none_of(holdings, same)) holdings.push_back({&owner, std::move(asset)});
}

void Assets::Release(const Mortal& owner) {
    std::erase_if(holdings, [&](const Holding& held) { return held.Owner.Get() == &owner; });
}

void Assets::Request(Mortal& owner, std::function<void()> deliver) {
    requests.push_back({&owner, std::move(deliver)});
}

void Assets::OnFrameBegan() {
    // Only those asked before this frame: what a delivery asks for itself waits for the next one. A screen that asks
    // for many figures at once goes on drawing, and shows each as it comes, rather than standing still on empty
    // frames until the last of them is read.
    const auto start = std::chrono::steady_clock::now();
    const std::size_t asked = requests.size();
    std::size_t delivered = 0;
    while (delivered < asked) {
        const Pending request = std::move(requests[delivered++]);
        if (request.Owner) Guarded(request.Deliver);
        if (shareOfFrame && std::chrono::steady_clock::now() - start >= *shareOfFrame) break;
    }
    requests.erase(requests.begin(), requests.begin() + static_cast<std::ptrdiff_t>(delivered));
    // Only now, so that what one screen hands over to the next is not decoded again.
    std::erase_if(holdings, [](const Holding& held) { return !held.Owner; });

    // A picture that is drawn gives up its pixels once the driver has them. One that is not, such as a view's that is
    // hidden or a figure's other form, gives them up here, and is read again if it is ever drawn.
    if (scene.FrameCount() % FramesBetweenSweeps != 0) return;
    const std::string texture = typeid(Texture).name();
    for (const auto& [key, cached] : cache) {
        if (!key.starts_with(texture)) continue;
        if (const auto picture = std::static_pointer_cast<const Texture>(cached.lock())) picture->LetGoOfPixels();
    }
}

} // namespace Quorin
