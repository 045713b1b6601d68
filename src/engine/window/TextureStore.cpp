#include "engine/window/TextureStore.h"

#include <fmt/format.h>

#include <algorithm>

#include "framework/Log.h"

namespace Quorin {
namespace {

/// No powers of two, at which the rows of a picture would compete for the same lines of the processor's cache.
/// The large sheet takes too long to make for the first frame to wait for it.
constexpr int FirstSheetSide = 2000;
constexpr int LargeSheetSide = 4000;
constexpr int MostTexelsOnSheet = 400 * 400;
constexpr int ShelfHeightStep = 16;
/// Keeps a scene that is itself too much for the sheet from being uploaded anew in every frame.
constexpr int FramesBetweenClearings = 300;
/// A picture of its own that has not been drawn for this long gives back the driver's copy, which a driver without a
/// graphics card keeps in the program's memory; the asset cache still holds the picture, to upload it again.
constexpr int FramesUndrawnKept = 600;

std::optional<Bitmap> VariantOf(const DrawList::State& state) {
    std::optional<Bitmap> variant;
    const auto latest = [&]() -> const Bitmap& { return variant ? *variant : state.Texture->Picture(); };
    for (int i = 0; i < state.Reduction; ++i) variant = latest().Halved();
    if (state.Look == DrawList::Look::Grey) variant = latest().Greyed();
    if (state.Look == DrawList::Look::Silhouette) variant = latest().Silhouette();
    return variant;
}

/// Repeats the outermost texels once, so that filtering never reaches a neighbour on the sheet.
Bitmap WithRim(const Bitmap& picture) {
    Bitmap rimmed(picture.Width + 2, picture.Height + 2);
    for (int y = 0; y < rimmed.Height; ++y) {
        const Pixel* row = picture.Pixels.data() + std::clamp(y - 1, 0, picture.Height - 1) * picture.Width;
        std::copy_n(row, picture.Width, &rimmed.At(1, y));
        rimmed.At(0, y) = row[0];
        rimmed.At(picture.Width + 1, y) = row[picture.Width - 1];
    }
    return rimmed;
}

} // namespace

TextureStore::TextureStore(SDL_Renderer& renderer)
    : renderer(renderer), sheetSide(FirstSheetSide), sheet(Create(sheetSide, sheetSide)) {}

void TextureStore::BeginFrame() {
    // Room on the sheet is never handed back singly: a full sheet starts afresh with what is still being drawn.
    framesSinceClearing = std::min(framesSinceClearing + 1, FramesBetweenClearings);
    const bool clear = sheetFull && (sheetSide == FirstSheetSide || framesSinceClearing == FramesBetweenClearings);
    ++frame;
    std::erase_if(uploads, [this, clear](const auto& entry) {
        const Upload& upload = entry.second;
        return upload.Source.expired() || (clear && upload.Small) ||
               (!upload.Small && frame - upload.LastDrawn > FramesUndrawnKept);
    });
    if (!clear) return;
    if (std::exchange(sheetSide, LargeSheetSide) != LargeSheetSide) sheet = Create(sheetSide, sheetSide);
    shelves.clear();
    sheetFull = false;
    framesSinceClearing = 0;
}

TextureStore::Place TextureStore::Find(const DrawList::State& state) {
    const auto [entry, isNew] = uploads.try_emplace({state.Texture.get(), state.Look, state.Reduction});
    Upload& upload = entry->second;
    upload.LastDrawn = frame;
    if (!isNew) return upload.Place;

    const std::optional<Bitmap> variant = VariantOf(state);
    const Bitmap& picture = variant ? *variant : state.Texture->Picture();
    upload.Source = state.Texture;
    if (picture.Pixels.empty()) return upload.Place;

    upload.Small = sheet && picture.Width * picture.Height <= MostTexelsOnSheet &&
                   std::max(picture.Width, picture.Height) <= sheetSide - 2;
    if (upload.Small)
        if (const auto place = PutOnSheet(picture)) return upload.Place = *place;

    upload.Own = Create(picture.Width, picture.Height);
    if (upload.Own) {
        SDL_UpdateTexture(upload.Own.get(), nullptr, picture.Pixels.data(), picture.Width * 4);
        // Small pictures keep theirs: the sheet is cleared often, and they would be read again each time.
        if (!upload.Small) state.Texture->LetGoOfPixels();
    }
    return upload.Place = {upload.Own.get()};
}

SdlOwned<SDL_Texture> TextureStore::Create(int width, int height) {
    SdlOwned<SDL_Texture> texture(
        SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_BGRA32, SDL_TEXTUREACCESS_STATIC, width, height));
    if (!texture) Log::Warning(fmt::format("cannot make a texture of {}x{}: {}", width, height, SDL_GetError()));
    return texture;
}

std::optional<SDL_Rect> TextureStore::Reserve(int width, int height) {
    const int shelfHeight = (height + ShelfHeightStep - 1) / ShelfHeightStep * ShelfHeightStep;
    auto shelf = std::ranges::find_if(shelves, [&](const Shelf& given) {
        return given.Height == shelfHeight && given.UsedWidth + width <= sheetSide;
    });
    if (shelf == shelves.end()) {
        const int top = shelves.empty() ? 0 : shelves.back().Top + shelves.back().Height;
        if (top + shelfHeight > sheetSide) return std::nullopt;
        shelf = shelves.insert(shelves.end(), {top, shelfHeight, 0});
    }
    return SDL_Rect{std::exchange(shelf->UsedWidth, shelf->UsedWidth + width), shelf->Top, width, height};
}

std::optional<TextureStore::Place> TextureStore::PutOnSheet(const Bitmap& picture) {
    const std::optional<SDL_Rect> room = Reserve(picture.Width + 2, picture.Height + 2);
    if (!room) {
        sheetFull = true;
        return std::nullopt;
    }
    SDL_UpdateTexture(sheet.get(), &*room, WithRim(picture).Pixels.data(), room->w * 4);
    const auto coordinate = [this](int x, int y) {
        return Vector2{static_cast<float>(x), static_cast<float>(y)} / static_cast<float>(sheetSide);
    };
    return Place{sheet.get(),
                 Rect::At(coordinate(room->x + 1, room->y + 1), coordinate(picture.Width, picture.Height))};
}

} // namespace Quorin
