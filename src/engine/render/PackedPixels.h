#pragma once

#include <cstddef>
#include <vector>

#include "engine/render/Bitmap.h"

namespace Quorin {

/// A picture's pixels packed small, to be had again in a fraction of the time that reading its file takes: pictures
/// drawn by the game are mostly clear or flat, and pack to an eighth or less.
class PackedPixels {
public:
    PackedPixels() = default;
    explicit PackedPixels(const std::vector<Pixel>& pixels);

    bool Empty() const { return bytes.empty(); }
    std::size_t Bytes() const { return bytes.size(); }
    /// As many as were packed; none if the packing is damaged.
    std::vector<Pixel> Unpacked() const;

private:
    std::vector<std::byte> bytes;
    std::size_t count = 0;
};

} // namespace Quorin
