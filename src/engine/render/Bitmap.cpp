/*
 * Reads pictures from PNG and WebP files into premultiplied pixels, writes them back as PNG, and
 * derives smaller, grey and white copies. `Load` decodes with SDL_image, converts to the byte
 * order of `Pixel` and premultiplies once; all later steps count on that and work on the channels
 * directly. `SizeOf` reads only what it needs to learn the dimensions. The derived copies leave
 * their source untouched.
 */
#include "engine/render/Bitmap.h"

#include <SDL_image.h>
#include <cairo.h>
#include <fmt/format.h>
#include <webp/decode.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>

namespace Quorin {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Atomic because pictures may be loaded on several threads at once.
std::atomic<std::uint64_t> texelsRead = 0;

std::uint8_t Byte(int value) {
    return static_cast<std::uint8_t>(value);
}

void Premultiply(Pixel& pixel) {
    if (pixel.a == 255) return;
    // Adding 127 rounds to the nearest value: channel 200 at alpha 200 is 156.86 and becomes 157,
    // where plain division would give 156.
    const auto scaled = [alpha = pixel.a](int channel) { return Byte((channel * alpha + 127) / 255); };
    pixel = {scaled(pixel.b), scaled(pixel.g), scaled(pixel.r), pixel.a};
}

} // namespace

Bitmap::Bitmap(int width, int height, Pixel fill)
    : Width(width), Height(height), Pixels(static_cast<std::size_t>(width * height), fill) {}

Bitmap Bitmap::Load(const std::filesystem::path& file) {
    // A local static is initialised once, even if several threads make their first call together.
    [[maybe_unused]] static const int codecs = IMG_Init(IMG_INIT_PNG | IMG_INIT_WEBP);
    Surface decoded(IMG_Load(file.c_str()), SDL_FreeSurface);
    const Surface converted(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_BGRA32, 0) : nullptr,
                            SDL_FreeSurface);
    // Catches both failures, since a picture that was not decoded is not converted either.
    if (!converted) throw std::runtime_error(fmt::format("cannot read picture {}: {}", file.string(), SDL_GetError()));
    // Three copies of a backdrop at once would be 45 MiB: the decoded one goes before the pixels are copied out.
    const bool withoutAlpha = decoded->format->BytesPerPixel == 3;
    decoded.reset();

    Bitmap bitmap;
    bitmap.Width = converted->w;
    bitmap.Height = converted->h;
    const auto* first = static_cast<const Pixel*>(converted->pixels); // Four-byte pixels leave no row padding.
    bitmap.Pixels.assign(first, first + bitmap.Width * bitmap.Height);
    // A format of three bytes a pixel has no room for alpha, so its pixels are all opaque after
    // conversion and the pass would change nothing.
    if (!withoutAlpha) std::ranges::for_each(bitmap.Pixels, Premultiply);
    texelsRead += bitmap.Pixels.size();
    return bitmap;
}

std::uint64_t Bitmap::TexelsRead() {
    return texelsRead;
}

std::optional<std::pair<int, int>> Bitmap::SizeOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A PNG begins with its signature and then its header chunk, which gives the width and height first.
    constexpr std::array<std::uint8_t, 16> PngStart{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n',
                                                    0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    std::vector<std::uint8_t> bytes(24);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (bytes.size() == 24 && std::equal(PngStart.begin(), PngStart.end(), bytes.begin())) {
        // Reads four bytes, highest first, as PNG stores numbers: 0, 0, 4, 0 gives 1024.
        const auto word = [&](std::size_t at) {
            std::uint32_t value = 0;
            for (std::size_t i = at; i < at + 4; ++i) value = value << 8 | bytes[i];
            return value;
        };
        // The format allows up to 2^31 - 1 a side; no picture of ours comes near this.
        constexpr std::uint32_t Largest = 1 << 14;
        const std::uint32_t width = word(16);
        const std::uint32_t height = word(20);
        // Compared while still unsigned, because a value above 2^31 - 1 could turn negative as an
        // `int` and slip past the upper limit.
        if (width == 0 || height == 0 || width > Largest || height > Largest) return std::nullopt;
        return std::pair{static_cast<int>(width), static_cast<int>(height)};
    }
    // WebP's reader checks the chunks after the one that gives the size too: the whole file, small beside its pixels.
    bytes.insert(bytes.end(), std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    int width = 0;
    int height = 0;
    // A file that is missing, cut short or of another format also ends up here, and gives no size.
    if (WebPGetInfo(bytes.data(), bytes.size(), &width, &height) && width > 0 && height > 0)
        return std::pair{width, height};
    return std::nullopt;
}

std::vector<std::uint8_t> Bitmap::EncodePng() const {
    // Cairo asks for writable memory, but encoding only reads it. Its ARGB32 is premultiplied like
    // `Pixel` and, on a little-endian machine, has the same byte order, so the pixels are used in
    // place without a copy.
    auto* data = reinterpret_cast<unsigned char*>(const_cast<Pixel*>(Pixels.data()));
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, Width, Height, Width * 4),
        cairo_surface_destroy);
    // Cairo hands over the file piece by piece, and `target` is the `png` vector passed along with
    // the callback.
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
    // Flushing forces buffered bytes out, so a full disk is noticed here and not lost in the
    // destructor. A file that could not be opened fails here as well.
    if (!out.flush()) throw std::runtime_error(fmt::format("cannot write picture {}", file.string()));
}

Bitmap Bitmap::Halved() const {
    Bitmap half(HalvedSide(Width), HalvedSide(Height));
    for (int y = 0; y < half.Height; ++y) {
        // On an odd side the last texel has no partner and is paired with itself: a height of 5
        // gives 3 rows, and the last one reads row 4 twice.
        const int below = std::min(2 * y + 1, Height - 1);
        for (int x = 0; x < half.Width; ++x) {
            const int right = std::min(2 * x + 1, Width - 1);
            const Pixel p = At(2 * x, 2 * y), q = At(right, 2 * y), r = At(2 * x, below), s = At(right, below);
            // Adding 2 rounds to nearest: 1, 2, 2, 2 gives 2. Because colours are premultiplied,
            // transparent texels add no colour of their own to the average.
            half.At(x, y) = {Byte((p.b + q.b + r.b + s.b + 2) / 4), Byte((p.g + q.g + r.g + s.g + 2) / 4),
                             Byte((p.r + q.r + r.r + s.r + 2) / 4), Byte((p.a + q.a + r.a + s.a + 2) / 4)};
        }
    }
    return half;
}

// Follows each side through the halvings, scales the result back up and takes the larger excess. A
// side of 5 halved twice goes to 3 and then 2, which stands for 8 texels, so the overrun is 3.
int HalvingOverrun(int width, int height, int times) {
    int overrun = 0;
    for (int side : {width, height}) {
        const int whole = side;
        for (int i = 0; i < times; ++i) side = Bitmap::HalvedSide(side);
        overrun = std::max(overrun, (side << times) - whole);
    }
    return overrun;
}

Bitmap Bitmap::Greyed() const {
    Bitmap grey = *this;
    // The weights add up to 256, so white stays 255. A weighted mean of channels no greater than
    // alpha is no greater either, so the pixel stays validly premultiplied.
    for (Pixel& pixel : grey.Pixels)
        pixel.r = pixel.g = pixel.b = Byte((77 * pixel.r + 150 * pixel.g + 29 * pixel.b) / 256);
    return grey;
}

Bitmap Bitmap::Silhouette() const {
    Bitmap white = *this;
    // Premultiplied white has every colour channel equal to alpha, so soft edges stay soft.
    for (Pixel& pixel : white.Pixels) pixel.r = pixel.g = pixel.b = pixel.a;
    return white;
}

} // namespace Quorin
