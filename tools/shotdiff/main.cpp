/*
 * Compares the PNG files of two folders by name and pixel. A picture that is gone, has another
 * size or differs in too many pixels counts as a fault, while a new one is merely mentioned. The
 * exit code is 0 without faults, 1 with some and 2 when an exception ends the comparison, so a
 * script can tell a difference from a failure.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "engine/render/Bitmap.h"

using namespace Quorin;
namespace fs = std::filesystem;

namespace {

struct Difference {
    /// Of the pixels, those with a channel off by more than the tolerance.
    std::size_t Pixels = 0;
    // The largest difference of one channel anywhere, also where it stays within the tolerance.
    int Worst = 0;
};

// Walks both pictures by one index, so they must have the same size; main checks this first. The
// marked picture may be the later one itself, since each pixel is copied before it is painted
// over.
Difference Compare(const Bitmap& before, const Bitmap& after, int tolerance, Bitmap* marked) {
    Difference difference;
    for (std::size_t i = 0; i < before.Pixels.size(); ++i) {
        const Pixel a = before.Pixels[i];
        const Pixel b = after.Pixels[i];
        // The worst channel decides: one that goes from 250 to 247 is off by 3, and the pixel
        // counts at a tolerance of 2.
        const int off = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
        difference.Worst = std::max(difference.Worst, off);
        if (off <= tolerance) continue;
        ++difference.Pixels;
        // Pixels store blue first, so this is opaque red.
        if (marked) marked->Pixels[i] = {0, 0, 255, 255};
    }
    return difference;
}

// Looks at the folder itself and not at those inside it. The set sorts the names, so the report
// keeps its order from run to run.
std::set<std::string> PicturesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".png") names.insert(entry.path().filename().string());
    return names;
}

} // namespace

int main(int argc, char** argv) try {
    fs::path before;
    fs::path after;
    fs::path marks;
    int tolerance = 2;
    std::size_t allowed = 0;

    CLI::App command("Compares two folders of screenshots, such as two runs of the tour's shots, pixel by pixel.");
    command.add_option("BEFORE", before)->required()->check(CLI::ExistingDirectory);
    command.add_option("AFTER", after)->required()->check(CLI::ExistingDirectory);
    command.add_option("--tolerance", tolerance, "How far a channel may be off, out of 255")
        ->check(CLI::NonNegativeNumber);
    command.add_option("--pixels", allowed, "How many pixels of a picture may be off by more");
    command.add_option("--marks", marks, "Where to write each differing picture with its differing pixels in red");
    CLI11_PARSE(command, argc, argv);
    if (!marks.empty()) fs::create_directories(marks);

    const std::set<std::string> earlier = PicturesIn(before);
    const std::set<std::string> later = PicturesIn(after);
    int faults = 0;
    for (const std::string& name : earlier) {
        if (!later.contains(name)) {
            fmt::print("{}: missing after\n", name);
            ++faults;
            continue;
        }
        const Bitmap a = Bitmap::Load(before / name);
        Bitmap b = Bitmap::Load(after / name);
        if (a.Width != b.Width || a.Height != b.Height) {
            fmt::print("{}: {}x{} before, {}x{} after\n", name, a.Width, a.Height, b.Width, b.Height);
            ++faults;
            continue;
        }
        // Marks are painted into the later picture, which is not needed unmarked after this.
        const Difference difference = Compare(a, b, tolerance, marks.empty() ? nullptr : &b);
        if (difference.Pixels <= allowed) continue;
        fmt::print("{}: {} pixels off by more than {}, at worst by {}\n", name, difference.Pixels, tolerance,
                   difference.Worst);
        if (!marks.empty()) b.SavePng(marks / name);
        ++faults;
    }
    for (const std::string& name : later)
        if (!earlier.contains(name)) fmt::print("{}: new\n", name);
    fmt::print("{} of {} pictures differ\n", faults, earlier.size());
    // Missing pictures and other sizes are in the count as well.
    return faults == 0 ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 2;
}
