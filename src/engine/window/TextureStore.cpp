#include "engine/window/TextureStore.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "framework/Log.h"

namespace Quorin {
namespace {

/// The sides the sheet takes, from the first. No powers of two, at which the rows of a picture would compete for the
/// same lines of the processor's cache. The largest takes too long to make for the first frame to wait for it, and a
/// driver without a graphics card holds the whole sheet in the program's memory from when it is made: 7.5, 16, 31
/// or 64 MiB. The title's small pictures and labels take half a million texels, on shelves 640 rows deep at the second
/// size, so they fit in the first; a battle's screens take the third.
constexpr std::array SheetSides{1400, 2000, 2800, 4000};
constexpr int MostTexelsOnSheet = 400 * 400;
/// The heights of shelves, each up to a quarter above the one before: a shelf runs the sheet's width, so one for each
/// height that a few pictures have fills a sheet long before their texels would. Taller ones go by steps of 16.
constexpr std::array ShelfHeights{16, 32, 48, 64, 80, 96, 128, 160, 208, 256, 320, 432};
constexpr int ShelfHeightStep = 16;

int ShelfHeightFor(int height) {
    const auto* shelf = std::ranges::lower_bound(ShelfHeights, height);
    if (shelf != ShelfHeights.end()) return *shelf;
    return (height + ShelfHeightStep - 1) / ShelfHeightStep * ShelfHeightStep;
}
/// Keeps a scene that is itself too much for the sheet from being uploaded anew in every frame; also how lately a
/// picture must have been drawn to count as one that the screen uses, and how soon after it was started a sheet that
/// fills is too small.
constexpr int FramesBetweenClearings = 300;
/// A picture of its own that has not been drawn for this long gives back the driver's copy, which a driver without a
/// graphics card keeps in the program's memory; the asset cache still holds the picture, to upload it again. As long
/// as a sweep of the pictures in the program: the screen before keeps no more here than it keeps there.
constexpr int FramesUndrawnKept = 300;

long long AreaOf(int side) {
    return 1LL * side * side;
}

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
    : renderer(renderer), sheetSide(SheetSides.front()), sheet(Create(sheetSide, sheetSide)) {}

void TextureStore::BeginFrame() {
    framesSinceClearing = std::min(framesSinceClearing + 1, FramesBetweenClearings);
    const bool due = framesSinceClearing == FramesBetweenClearings;
    ++frame;
    for (auto entry = uploads.begin(); entry != uploads.end();) {
        const Upload& upload = entry->second;
        const bool gone = upload.Source.expired();
        if (gone && upload.Room.w > 0) GiveBack(upload.Room);
        if (gone || (!upload.Small && frame - upload.LastDrawn > FramesUndrawnKept))
            entry = uploads.erase(entry);
        else
            ++entry;
    }
    // Labels come and go, and the room of one that has gone is taken by the next of its height; pictures that stay
    // without being drawn keep theirs, so a sheet can still fill in time. A full sheet then starts afresh with what is
    // still being drawn. One that fills soon after it was started, or fills while its pictures in use would take more
    // than half of it again, is too small for the screen, and the next size up is taken; one that fills later only
    // holds what has gone out of sight, and keeps its size. That size is given back once the screen uses much less than
    // it did then: pictures of many heights fill a sheet long before their texels would.
    static_assert(std::tuple_size_v<decltype(outgrownAt)> == SheetSides.size());
    const auto size = std::ranges::find(SheetSides, sheetSide);
    const auto index = static_cast<std::size_t>(size - SheetSides.begin());
    const bool outgrown =
        sheetFull && (frame - sheetStarted <= FramesBetweenClearings || RecentTexelsOnSheet() > AreaOf(sheetSide) / 2);
    int side = sheetSide;
    if (outgrown && size + 1 != SheetSides.end()) {
        side = size[1];
        outgrownAt[index] = RecentTexelsOnSheet();
    } else if (outgrown && !due) {
        // The largest waits for the next look, so that a screen too much for it is not uploaded anew every frame.
        return;
    } else if (due && index > 0 && RecentTexelsOnSheet() < std::min(AreaOf(size[-1]) / 3, outgrownAt[index - 1] / 2)) {
        side = size[-1];
    } else if (!sheetFull) {
        if (due) framesSinceClearing = 0;
        return;
    }
    std::erase_if(uploads, [](const auto& entry) { return entry.second.Small; });
    if (std::exchange(sheetSide, side) != side) sheet = Create(sheetSide, sheetSide);
    shelves.clear();
    sheetFull = false;
    framesSinceClearing = 0;
    sheetStarted = frame;
}

long long TextureStore::RecentTexelsOnSheet() const {
    long long texels = 0;
    for (const auto& [key, upload] : uploads)
        if (upload.Small && frame - upload.LastDrawn <= FramesBetweenClearings) texels += upload.TexelsOnSheet;
    return texels;
}

std::size_t TextureStore::BytesOfTheirOwn() const {
    std::size_t bytes = 0;
    for (const auto& [key, upload] : uploads) bytes += upload.OwnBytes;
    return bytes;
}

TextureStore::Place TextureStore::Find(const DrawList::State& state) {
    const auto [entry, isNew] = uploads.try_emplace({state.Texture.get(), state.Look, state.Reduction});
    Upload& upload = entry->second;
    upload.LastDrawn = frame;
    if (!isNew) return upload.Place;

    const std::optional<Bitmap> variant = VariantOf(state);
    // A reduced or changed copy needs the picture's own pixels no longer: letting go of them before the upload keeps
    // the two from being held beside the driver's copy, as a figure's whole sheet and its silhouette were.
    if (variant) state.Texture->LetGoOfPixels();
    const Bitmap& picture = variant ? *variant : state.Texture->Picture();
    upload.Source = state.Texture;
    if (picture.Pixels.empty()) return upload.Place;

    upload.Small = sheet && picture.Width * picture.Height <= MostTexelsOnSheet &&
                   std::max(picture.Width, picture.Height) <= sheetSide - 2;
    // Once the driver has a copy, a picture read from a file need not keep its own. A small one is read again when the
    // sheet starts afresh, which a whole battle does a few times.
    if (upload.Small) {
        if (const auto place = PutOnSheet(picture, upload)) {
            state.Texture->LetGoOfPixels();
            return upload.Place = *place;
        }
    }

    upload.Own = Create(picture.Width, picture.Height);
    if (upload.Own) {
        SDL_UpdateTexture(upload.Own.get(), nullptr, picture.Pixels.data(), picture.Width * 4);
        upload.OwnBytes = picture.Pixels.size() * sizeof(Pixel);
        state.Texture->LetGoOfPixels();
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
    const int shelfHeight = ShelfHeightFor(height);
    for (Shelf& shelf : shelves) {
        if (shelf.Height != shelfHeight) continue;
        const auto gap = std::ranges::find_if(shelf.Gaps, [&](const Gap& given) { return given.Width >= width; });
        if (gap == shelf.Gaps.end()) continue;
        const SDL_Rect room{gap->Left, shelf.Top, width, height};
        gap->Left += width;
        gap->Width -= width;
        if (gap->Width == 0) shelf.Gaps.erase(gap);
        return room;
    }
    auto shelf = std::ranges::find_if(shelves, [&](const Shelf& given) {
        return given.Height == shelfHeight && given.UsedWidth + width <= sheetSide;
    });
    if (shelf == shelves.end()) {
        const int top = shelves.empty() ? 0 : shelves.back().Top + shelves.back().Height;
        if (top + shelfHeight > sheetSide) return std::nullopt;
        shelf = shelves.insert(shelves.end(), {top, shelfHeight, 0, {}});
    }
    return SDL_Rect{std::exchange(shelf->UsedWidth, shelf->UsedWidth + width), shelf->Top, width, height};
}

void TextureStore::GiveBack(const SDL_Rect& room) {
    const auto shelf = std::ranges::find(shelves, room.y, &Shelf::Top);
    if (shelf == shelves.end()) return;
    std::vector<Gap>& gaps = shelf->Gaps;
    Gap freed{room.x, room.w};
    auto next = std::ranges::lower_bound(gaps, freed.Left, {}, &Gap::Left);
    if (next != gaps.end() && freed.Left + freed.Width == next->Left) {
        freed.Width += next->Width;
        next = gaps.erase(next);
    }
    if (next != gaps.begin() && std::prev(next)->Left + std::prev(next)->Width == freed.Left) {
        freed.Left = std::prev(next)->Left;
        freed.Width += std::prev(next)->Width;
        next = gaps.erase(std::prev(next));
    }
    if (freed.Left + freed.Width < shelf->UsedWidth) {
        gaps.insert(next, freed);
        return;
    }
    shelf->UsedWidth = freed.Left;
    // An empty shelf at the bottom gives its rows back too, for a shelf of any height.
    while (!shelves.empty() && shelves.back().UsedWidth == 0) shelves.pop_back();
}

std::optional<TextureStore::Place> TextureStore::PutOnSheet(const Bitmap& picture, Upload& upload) {
    const int width = picture.Width + 2;
    const int height = picture.Height + 2;
    // Also where it does not fit: what a sheet started afresh would need to hold.
    upload.TexelsOnSheet = width * ShelfHeightFor(height);
    const std::optional<SDL_Rect> room = Reserve(width, height);
    if (!room) {
        sheetFull = true;
        return std::nullopt;
    }
    upload.Room = *room;
    SDL_UpdateTexture(sheet.get(), &*room, WithRim(picture).Pixels.data(), room->w * 4);
    const auto coordinate = [this](int x, int y) {
        return Vector2{static_cast<float>(x), static_cast<float>(y)} / static_cast<float>(sheetSide);
    };
    return Place{sheet.get(),
                 Rect::At(coordinate(room->x + 1, room->y + 1), coordinate(picture.Width, picture.Height))};
}

} // namespace Quorin
