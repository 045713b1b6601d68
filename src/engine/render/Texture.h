#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/Geometry.h"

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

    /// Read from the file again if they were let go of; empty if that fails.
    const Bitmap& Picture() const;
    Vector2 Size() const { return size; }
    bool IsOpaque() const { return opaque; }

    /// Once the driver holds its own copy, the program need not hold another: a driver without a graphics card keeps
    /// that one in the program's memory too. Only a picture read from a file lets go, and only until its pixels are
    /// looked at, as hit tests do.
    void LetGoOfPixels() const;
    /// Keeps them from now on.
    void KeepPixels() const { kept = true; }

    /// Squares of this many texels a side, from the top left corner.
    static constexpr int CellSide = 16;
    /// Of a large picture, one flag a cell, row by row from the top: whether the cell and all its neighbours are
    /// wholly clear, so that drawing the cell would change no pixel, however the picture is filtered or reduced.
    /// Empty where no cell is clear.
    const std::vector<bool>& ClearCells() const { return clearCells; }
    int CellColumns() const { return (static_cast<int>(size.x) + CellSide - 1) / CellSide; }

private:
    void FindClearCells();

    mutable Bitmap bitmap;
    std::filesystem::path source;
    Vector2 size;
    bool opaque;
    mutable bool kept = false;
    std::vector<bool> clearCells;
};

} // namespace Quorin
