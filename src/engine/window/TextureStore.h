#pragma once

// Private to the window sources.

#include <SDL.h>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "engine/render/DrawList.h"

namespace Quorin {

struct SdlDestroyer {
    void operator()(SDL_Window* object) const { SDL_DestroyWindow(object); }
    void operator()(SDL_Renderer* object) const { SDL_DestroyRenderer(object); }
    void operator()(SDL_Texture* object) const { SDL_DestroyTexture(object); }
};
template <class T>
using SdlOwned = std::unique_ptr<T, SdlDestroyer>;

/// The driver's copies of textures. Every change of texture is dear, above all to a driver without a graphics card,
/// so the small ones, which are most icons and all labels, share one sheet.
class TextureStore {
public:
    struct Place {
        /// Null if the driver refused it.
        SDL_Texture* Texture = nullptr;
        /// In texture coordinates.
        Rect Area{{0, 0}, {1, 1}};
    };

    explicit TextureStore(SDL_Renderer& renderer);

    /// Lets go of what is no longer needed. Places that were given out before are void.
    void BeginFrame();
    Place Find(const DrawList::State& state);
    int SheetSide() const { return sheetSide; }
    /// Of the pictures that have a texture of their own, which a driver without a graphics card keeps in the
    /// program's memory.
    std::size_t BytesOfTheirOwn() const;

private:
    struct Upload {
        std::weak_ptr<const Texture> Source;
        TextureStore::Place Place;
        SdlOwned<SDL_Texture> Own;
        std::size_t OwnBytes = 0;
        bool Small = false;
        /// Of the sheet, with the rim and the shelf's height; also for one that did not fit.
        int TexelsOnSheet = 0;
        /// Where it lies on the sheet, with the rim; empty if it does not.
        SDL_Rect Room{0, 0, 0, 0};
        int LastDrawn = 0;
    };
    /// Columns of a shelf that a picture which has gone left behind.
    struct Gap {
        int Left;
        int Width;
    };
    /// A row of the sheet, filled from the left with pictures of about one height.
    struct Shelf {
        int Top;
        int Height;
        int UsedWidth;
        /// In order, none of them at the end of what is used.
        std::vector<Gap> Gaps;
    };

    SdlOwned<SDL_Texture> Create(int width, int height);
    std::optional<SDL_Rect> Reserve(int width, int height);
    /// Hands the room of a picture that has gone back to its shelf.
    void GiveBack(const SDL_Rect& room);
    std::optional<Place> PutOnSheet(const Bitmap& picture, Upload& upload);
    /// Of the small pictures drawn lately: what a sheet started afresh would need to hold.
    long long RecentTexelsOnSheet() const;

    SDL_Renderer& renderer;
    std::map<std::tuple<const Texture*, DrawList::Look, int>, Upload> uploads;
    int sheetSide;
    /// For each size of sheet, what the screen used when it was last found too small.
    std::array<long long, 4> outgrownAt{};
    SdlOwned<SDL_Texture> sheet;
    std::vector<Shelf> shelves;
    bool sheetFull = false;
    int framesSinceClearing = 0;
    int frame = 0;
    int sheetStarted = 0;
};

} // namespace Quorin
