#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/Geometry.h"
#include "engine/render/PackedPixels.h"

namespace Quorin {

class Texture;
using TextureRef = std::shared_ptr<const Texture>;

/// A picture that never changes. It needs no window: the renderer uploads it when it is first drawn, and frees its
/// copy after the last reference has gone.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    /// A picture read from `source` can let go of its pixels and read them again.
    explicit Texture(Bitmap bitmap, std::filesystem::path source = {});
    static TextureRef Create(Bitmap bitmap, std::filesystem::path source = {}) {
        return std::make_shared<Texture>(std::move(bitmap), std::move(source));
    }
    /// A picture of `size` texels that is read from `source` only when its pixels, its opacity or its pieces are first
    /// wanted, which is when it is first drawn: a view that is built but never shown reads nothing.
    static TextureRef Unread(std::filesystem::path source, Vector2 size) {
        return std::make_shared<Texture>(std::move(source), size);
    }
    Texture(std::filesystem::path source, Vector2 size);

    /// Read from the file if they were not yet read or were let go of; empty if that fails.
    const Bitmap& Picture() const;
    Vector2 Size() const { return size; }
    bool IsOpaque() const {
        Examine();
        return opaque;
    }

    /// Once the driver holds its own copy, the program need not hold another: a driver without a graphics card keeps
    /// that one in the program's memory too. Only a picture read from a file lets go, and only until its pixels are
    /// looked at, as hit tests do.
    void LetGoOfPixels() const;
    /// Keeps them from now on.
    void KeepPixels() const { kept = true; }
    /// What the program holds of the picture: its pixels, and their packed copy.
    std::size_t BytesHeld() const { return bitmap.Pixels.capacity() * sizeof(Pixel) + packed.Bytes(); }
    /// Reads now what would be read when the picture is first drawn, and keeps it packed: for a picture that is first
    /// shown in the middle of play, whose first frame would otherwise wait for its file.
    void ReadAhead() const {
        Examine();
        LetGoOfPixels();
    }

    /// Of a large picture with clear parts, the rectangles of texels left to draw, from the top left corner: all but
    /// the squares that are wholly clear with all their neighbours, so that drawing them would change no pixel. Empty
    /// where no square is clear. Squares of 16 texels hold however the picture is filtered or reduced. Where it is
    /// drawn from its own copy, not a reduced one, filtering reaches only a texel further, and squares of 2 with no
    /// ink within a texel of them leave out much more of a soft picture that is drawn large, such as light or mist.
    const std::vector<Rect>& InkedPieces(bool reduced) const {
        Examine();
        return reduced ? coarse : fine;
    }

    /// Whether every texel differs from each of its eight neighbours by at most one step in every channel, as in a
    /// picture of soft light. Filtering mixes the texels around a point, so it then gives within a step of the
    /// nearest of them, which a driver without a graphics card samples for much less. Only pictures large enough to
    /// cost many pixels are looked at.
    bool IsSoft() const {
        Examine();
        return soft;
    }

    /// Whether every texel of the region, in texels from the top left corner, is opaque: known by squares of 8, so a
    /// region that reaches into a square with a texel that is not says no.
    bool IsOpaqueWithin(const Rect& texels) const;
    /// The largest rectangles of wholly opaque squares of 8 that lie within `region` (texels from the top left corner),
    /// largest first and apart (one for now: three cut no more of a frame): remembered for each region asked about,
    /// since a figure asks of each of its parts every frame. The list lasts until the next call asks of a new region.
    const std::vector<Rect>& OpaqueRectsWithin(const Rect& region) const;
    /// Of a region (texels from the top left corner) drawn from a copy halved `reduction` times, the part outside of
    /// which drawing it would change no pixel: the bounds of the ink that filtering reaches from it, by squares of 4,
    /// with that reach around them, and on the top and left what a copy of a side that does not halve evenly shifts its
    /// ink by. Empty where no ink is in reach; the whole region where the picture is opaque or cannot be read, or where
    /// the region reaches beyond it.
    Rect InkedWithin(const Rect& region, int reduction) const;

private:
    /// Finds the opacity and the pieces of a picture not yet read, reading it.
    void Examine() const;
    /// Finds them in the pixels in hand.
    void ExamineRead() const;
    void Read() const;
    void FindClearCells() const;
    void FindOpaqueSquares() const;
    void FindSoftness() const;
    void FindInkedSquares() const;
    /// What `InkedWithin` says, found afresh.
    Rect InkIn(const Rect& region, int reduction) const;

    mutable Bitmap bitmap;
    std::filesystem::path source;
    /// Of a picture read from its file, kept for as long as the picture: what lets go of its pixels has them again
    /// from here, many times faster than from the file, as each size or look of a figure first drawn asks.
    mutable PackedPixels packed;
    Vector2 size;
    mutable bool examined = false;
    mutable bool opaque = false;
    mutable bool kept = false;
    mutable bool soft = false;
    mutable std::vector<Rect> coarse;
    mutable std::vector<Rect> fine;
    /// By squares of `OpaqueSide` texels, row by row; empty where none is wholly opaque.
    mutable std::vector<bool> opaqueSquares;
    mutable std::vector<std::pair<Rect, std::vector<Rect>>> opaqueRects;
    /// By squares of `InkSide` texels, a bit for each that holds a texel that is not clear, row by row in words of 64;
    /// empty where the picture is opaque or was not read.
    mutable std::vector<std::uint64_t> inkedSquares;
    mutable int inkedWords = 0;
    /// What `InkedWithin` found lately, since the same slices of panels are asked about every frame: as many as the
    /// nine slices, whole and halved, of a few panels.
    struct InkedRegion {
        Rect Region;
        int Reduction = 0;
        Rect Inked;
    };
    mutable std::vector<InkedRegion> inkedLately;
    mutable std::size_t inkedNext = 0;
};

} // namespace Quorin
