#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace Quorin {

/// Colour channels are premultiplied by alpha, so that filtering leaves no dark fringes.
struct Pixel {
    std::uint8_t b = 0;
    std::uint8_t g = 0;
    std::uint8_t r = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

/// A picture in memory, row by row from the top.
struct Bitmap {
    int Width = 0;
    int Height = 0;
    std::vector<Pixel> Pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    /// Reads PNG or WebP, on any thread. Throws with the path when it cannot.
    static Bitmap Load(const std::filesystem::path& file);
    /// Of all pictures read from files so far, by any thread: what reading costs is most of a slow frame.
    static std::uint64_t TexelsRead();
    /// The width and height that a PNG or WebP file says it has, without decoding it; none if it says nothing sound.
    static std::optional<std::pair<int, int>> SizeOf(const std::filesystem::path& file);
    std::vector<std::uint8_t> EncodePng() const;
    void SavePng(const std::filesystem::path& file) const;

    Pixel& At(int x, int y) { return Pixels[static_cast<std::size_t>(y) * Width + x]; }
    Pixel At(int x, int y) const { return Pixels[static_cast<std::size_t>(y) * Width + x]; }

    Bitmap Halved() const;
    /// The side of a halved picture: an odd one keeps its last texel.
    static int HalvedSide(int side) { return (side + 1) / 2; }
    Bitmap Greyed() const;
    /// White wherever the picture is.
    Bitmap Silhouette() const;
};

/// Halving rounds an odd side up, so a copy of a picture halved `times` times, drawn in its place, is stretched a
/// little: a point far along it reads the picture up to this many texels further on.
int HalvingOverrun(int width, int height, int times);

} // namespace Quorin
