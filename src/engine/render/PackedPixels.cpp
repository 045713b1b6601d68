#include "engine/render/PackedPixels.h"

#include <zstd.h>

#include <memory>

namespace Quorin {
namespace {

/// The fastest packing that still takes most of a picture's clear and flat stretches: packing happens when a picture
/// is read, in the frame that first draws it.
constexpr int Level = 1;

struct ContextFreer {
    void operator()(ZSTD_CCtx* context) const { ZSTD_freeCCtx(context); }
    void operator()(ZSTD_DCtx* context) const { ZSTD_freeDCtx(context); }
};

} // namespace

PackedPixels::PackedPixels(const std::vector<Pixel>& pixels) : count(pixels.size()) {
    // One context a thread, kept: making one each time costs as much as packing a small picture.
    thread_local const std::unique_ptr<ZSTD_CCtx, ContextFreer> context(ZSTD_createCCtx());
    const std::size_t size = pixels.size() * sizeof(Pixel);
    bytes.resize(ZSTD_compressBound(size));
    const std::size_t packed = ZSTD_compressCCtx(context.get(), bytes.data(), bytes.size(), pixels.data(), size, Level);
    if (ZSTD_isError(packed)) {
        bytes.clear();
        count = 0;
    } else {
        bytes.resize(packed);
    }
    // Only what the packing takes is kept.
    bytes.shrink_to_fit();
}

std::vector<Pixel> PackedPixels::Unpacked() const {
    thread_local const std::unique_ptr<ZSTD_DCtx, ContextFreer> context(ZSTD_createDCtx());
    std::vector<Pixel> pixels(count);
    const std::size_t size = count * sizeof(Pixel);
    const std::size_t unpacked = ZSTD_decompressDCtx(context.get(), pixels.data(), size, bytes.data(), bytes.size());
    if (ZSTD_isError(unpacked) || unpacked != size) return {};
    return pixels;
}

} // namespace Quorin
