#include "engine/render/Bitmap.h"

#include <SDL_image.h>
#include <cairo.h>
#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace Quorin {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

std::uint8_t Byte(int value) {
    return static_cast<std::uint8_t>(value);
}

void Premultiply(Pixel& pixel) {
    if (pixel.a == 255) return;
    const auto scaled = [alpha = pixel.a](int channel) { return Byte((channel * alpha + 127) / 255); };
    pixel = {scaled(pixel.b), scaled(pixel.g), scaled(pixel.r), pixel.a};
}

} // namespace

Bitmap::Bitmap(int width, int height, Pixel fill)
    : Width(width), Height(height), Pixels(static_cast<std::size_t>(width * height), fill) {}

Bitmap Bitmap::Load(const std::filesystem::path& file) {
    [[maybe_unused]] static const int codecs = IMG_Init(IMG_INIT_PNG | IMG_INIT_WEBP);
    const Surface decoded(IMG_Load(file.c_str()), SDL_FreeSurface);
    const Surface converted(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_BGRA32, 0) : nullptr,
                            SDL_FreeSurface);
    if (!converted) throw std::runtime_error(fmt::format("cannot read picture {}: {}", file.string(), SDL_GetError()));

    Bitmap bitmap;
    bitmap.Width = converted->w;
    bitmap.Height = converted->h;
    const auto* first = static_cast<const Pixel*>(converted->pixels); // Four-byte pixels leave no row padding.
    bitmap.Pixels.assign(first, first + bitmap.Width * bitmap.Height);
    if (decoded->format->BytesPerPixel != 3) std::ranges::for_each(bitmap.Pixels, Premultiply);
    return bitmap;
}

std::vector<std::uint8_t> Bitmap::EncodePng() const {
    auto* data = reinterpret_cast<unsigned char*>(const_cast<Pixel*>(Pixels.data()));
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, Width, Height, Width * 4),
        cairo_surface_destroy);
    const auto append = [](void* target, const unsigned char* bytes, unsigned count) {
        auto& png = *static_cast<std::vector<std::uint8_t>*>(target);
        png.insert(png.end(), bytes, bytes + count);
        return CAIRO_STATUS_SUCCESS;
    };
    std::vector<std::uint8_t> png;
    if (const cairo_status_t status = cairo_surface_write_to_png_stream(surface.get(), append, &png))
        throw std::runtime_error(fmt::format("cannot encode a picture: {}", cairo_status_to_string(status)));
    return png;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    const std::vector<std::uint8_t> png = EncodePng();
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (!out.flush()) throw std::runtime_error(fmt::format("cannot write picture {}", file.string()));
}

Bitmap Bitmap::Halved() const {
    Bitmap half((Width + 1) / 2, (Height + 1) / 2);
    for (int y = 0; y < half.Height; ++y) {
        const int below = std::min(2 * y + 1, Height - 1);
        for (int x = 0; x < half.Width; ++x) {
            const int right = std::min(2 * x + 1, Width - 1);
            const Pixel p = At(2 * x, 2 * y), q = At(right, 2 * y), r = At(2 * x, below), s = At(right, below);
            half.At(x, y) = {Byte((p.b + q.b + r.b + s.b + 2) / 4), Byte((p.g + q.g + r.g + s.g + 2) / 4),
                             Byte((p.r + q.r + r.r + s.r + 2) / 4), Byte((p.a + q.a + r.a + s.a + 2) / 4)};
        }
    }
    return half;
}

Bitmap Bitmap::Greyed() const {
    Bitmap grey = *this;
    for (Pixel& pixel : grey.Pixels)
        pixel.r = pixel.g = pixel.b = Byte((77 * pixel.r + 150 * pixel.g + 29 * pixel.b) / 256);
    return grey;
}

Bitmap Bitmap::Silhouette() const {
    Bitmap white = *this;
    for (Pixel& pixel : white.Pixels) pixel.r = pixel.g = pixel.b = pixel.a;
    return white;
}

} // namespace Quorin
