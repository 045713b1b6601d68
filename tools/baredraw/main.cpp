// Draws frames of as many calls, quads and pixels as a frame of the game, through SDL alone, and times them as the
// game's bench does: what is left between the two is the game's own cost of drawing, and the rest is the driver's.
#include <SDL.h>

#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <vector>

namespace {

// Run relies on the checks that main puts on these: it divides by Quads and takes a remainder by
// Textures without testing for zero.
struct Options {
    int Calls = 28;
    int Quads = 400;
    /// Covered each frame, in screens of pixels: the first by an opaque picture over the whole screen, as a battle's
    /// composed ground is copied, or by the clearing; the rest blended.
    double Screens = 2.4;
    bool Cleared = false;
    int Textures = 15;
    int Frames = 600;
    int Width = 1920;
    int Height = 1080;
};

// For the process clock this is the processor time of all threads together, so a driver's own
// threads count too, and a frame's figure can exceed its wall time.
double Seconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Takes its own copy because it sorts. An even count gives the upper of the two middle values: 600
// frames give values[300], the 301st. No values give 0.
double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.empty() ? 0 : values[values.size() / 2];
}

/// A soft spot, premultiplied, as most of what a battle draws has clear edges.
SDL_Texture* SoftTexture(SDL_Renderer* renderer, int side, int hue) {
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, side, side);
    std::vector<Uint32> pixels(static_cast<std::size_t>(side) * side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const double dx = (x + 0.5) / side - 0.5;
            const double dy = (y + 0.5) / side - 0.5;
            // The distance is measured in texture sides from the centre. The spot is fully opaque
            // up to 0.1875, 0.8 at 0.25, and gone from 0.5 on, so the corners are transparent
            // though they are still drawn and blended.
            const double alpha = std::clamp(1.6 - 3.2 * std::sqrt(dx * dx + dy * dy), 0.0, 1.0);
            // Colour is multiplied by alpha here and rounded to the nearest whole number: 255 at
            // alpha 0.5 gives 128. No channel may exceed 255, or its bits would run into the next
            // one, so hue must stay from 0 to 200.
            const auto channel = [&](int value) { return static_cast<Uint32>(value * alpha + 0.5); };
            pixels[static_cast<std::size_t>(y) * side + x] =
                channel(255) << 24 | channel(40 + hue) << 16 | channel(200 - hue) << 8 | channel(120);
        }
    }
    SDL_UpdateTexture(texture, nullptr, pixels.data(), side * 4);
    // SDL's ordinary blend mode would multiply the colour by alpha a second time and darken the
    // soft edges. Here the source is added as it is, and only what lies beneath is scaled by one
    // minus alpha.
    SDL_SetTextureBlendMode(
        texture,
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD));
    return texture;
}

// Gives the exit code: 1 when there is no display or no renderer, otherwise 0. Textures and vertex
// templates are made before the frame loop, so their cost stays out of the timings.
int Run(const Options& options) {
    // SDL reads the driver hint when the renderer is created and the scale quality when a texture
    // is, so both must be set before either exists.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        fmt::print(stderr, "no display: {}\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("baredraw", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.Width,
                                          options.Height, SDL_WINDOW_OPENGL);
    // A failed window leaves the renderer null as well, so the one test below covers both. The
    // flags do not ask for vertical sync, which would put the wait for the display into the wall
    // time.
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!renderer) {
        fmt::print(stderr, "no OpenGL: {}\n", SDL_GetError());
        return 1;
    }
    std::vector<SDL_Texture*> textures;
    // The hues run 0, 37, 74, 111, 148, 25 and so on, below 160, which keeps the channels of
    // SoftTexture within a byte.
    for (int i = 0; i < options.Textures; ++i) textures.push_back(SoftTexture(renderer, 512, (i * 37) % 160));
    SDL_Texture* ground =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, options.Width, options.Height);
    {
        // The enclosing braces free this buffer, over 8 MB at the default size, before the frames
        // begin.
        std::vector<Uint32> pixels(static_cast<std::size_t>(options.Width) * options.Height);
        // The multiplication scatters the colours, so neighbouring pixels differ: pixel 1 becomes
        // 0xff9e3779. The top byte stays 0xff, which makes each pixel opaque.
        for (std::size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = 0xff000000u | static_cast<Uint32>(i * 2654435761u >> 8);
        SDL_UpdateTexture(ground, nullptr, pixels.data(), options.Width * 4);
        SDL_SetTextureBlendMode(ground, SDL_BLENDMODE_NONE);
    }

    // Equal squares that together cover what the frame covers beyond its clearing, spread over the screen.
    const double screen = static_cast<double>(options.Width) * options.Height;
    // With the defaults, 1.4 screens of 2,073,600 pixels over 400 quads make 7,257.6 pixels each,
    // a side of about 85.2. At exactly one screen the side is 0 and the squares cover nothing.
    const auto side = static_cast<float>(std::sqrt(std::max(0.0, options.Screens - 1) * screen / options.Quads));
    // The opaque picture is one of the calls and one of the quads.
    const int calls = options.Cleared ? options.Calls : std::max(1, options.Calls - 1);
    // The division drops its remainder: 400 quads over 27 calls make 14 each, 378 in all. When
    // there are more calls than quads, each call still draws one.
    const int perCall = std::max(1, options.Quads / calls);
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    for (int quad = 0; quad < perCall; ++quad) {
        // Four vertices serve both triangles of a quad, so its indices start at four times its
        // number: the second quad has 4, 5, 6 and 4, 6, 7.
        const int base = static_cast<int>(vertices.size());
        // The unit corner is also the texture coordinate, so each square shows the whole texture,
        // and white leaves its colours as they are.
        for (const SDL_FPoint corner : {SDL_FPoint{0, 0}, SDL_FPoint{1, 0}, SDL_FPoint{1, 1}, SDL_FPoint{0, 1}})
            vertices.push_back({{corner.x * side, corner.y * side}, {255, 255, 255, 255}, corner});
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }

    std::vector<double> wall, process;
    // Sized once and overwritten by every call, so that placing the squares allocates nothing
    // while the clock runs.
    std::vector<SDL_Vertex> placed(vertices.size());
    for (int frame = 0; frame < options.Frames; ++frame) {
        // Events are drained before the clock starts. A request to quit is dropped with the rest,
        // so the run goes on to its last frame.
        for (SDL_Event event; SDL_PollEvent(&event);) {
        }
        const auto began = std::chrono::steady_clock::now();
        const double beganProcess = Seconds(CLOCK_PROCESS_CPUTIME_ID);
        if (options.Cleared) {
            SDL_SetRenderDrawColor(renderer, 30, 20, 40, 255);
            SDL_RenderClear(renderer);
        } else {
            SDL_RenderCopy(renderer, ground, nullptr, nullptr);
        }
        for (int call = 0; call < calls; ++call) {
            for (std::size_t i = 0; i < vertices.size(); ++i) {
                // Numbers run on from call to call, and the four vertices of a quad share one.
                // With 14 quads a call, vertex 5 of call 2 belongs to quad 29, which in frame 0
                // lies at about x 614.6, y 823.4.
                const int quad = call * perCall + static_cast<int>(i / 4);
                // A walk over the screen that moves a little every frame, as figures and light do.
                const float x = std::fmod(static_cast<float>(quad) * 211.0f + static_cast<float>(frame) * 0.5f,
                                          static_cast<float>(options.Width) - side);
                const float y = std::fmod(static_cast<float>(quad) * 97.0f, static_cast<float>(options.Height) - side);
                placed[i] = vertices[i];
                placed[i].position.x += x;
                placed[i].position.y += y;
            }
            // Taking the textures in turn gives neighbouring calls different ones when there are
            // at least two, so SDL cannot merge them into one draw.
            SDL_RenderGeometry(renderer, textures[static_cast<std::size_t>(call % options.Textures)], placed.data(),
                               static_cast<int>(placed.size()), indices.data(), static_cast<int>(indices.size()));
        }
        // Inside the timed part because SDL queues draw calls and may not hand them to the driver
        // before this.
        SDL_RenderPresent(renderer);
        wall.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
        process.push_back(Seconds(CLOCK_PROCESS_CPUTIME_ID) - beganProcess);
    }
    fmt::print(
        "{} frames of {} calls, {} quads, {:.2f} screens at {}x{}: wall median {:.2f} ms, process cpu median "
        "{:.2f} ms\n",
        options.Frames, options.Calls, perCall * calls + (options.Cleared ? 0 : 1), options.Screens, options.Width,
        options.Height, Median(wall) * 1e3, Median(process) * 1e3);
    // Textures go before their renderer, which frees the ones it still has when it is destroyed.
    for (SDL_Texture* texture : textures) SDL_DestroyTexture(texture);
    SDL_DestroyTexture(ground);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Draw frames like the game's through SDL alone, and time them");
    app.add_option("--calls", options.Calls, "Draw calls a frame")->check(CLI::PositiveNumber);
    app.add_option("--quads", options.Quads, "Quads a frame, shared among the calls")->check(CLI::PositiveNumber);
    // At least 1, because Run takes off one whole screen for the ground or the clearing before it
    // sizes the squares.
    app.add_option(
           "--screens", options.Screens,
           "Pixels covered a frame, in screens: one by an opaque picture over the whole screen, the rest blended")
        ->check(CLI::Range(1.0, 50.0));
    app.add_flag("--cleared", options.Cleared, "Clear the screen instead of covering it with the opaque picture");
    app.add_option("--textures", options.Textures, "Distinct textures, taken in turn")->check(CLI::PositiveNumber);
    app.add_option("--frames", options.Frames)->check(CLI::PositiveNumber);
    app.add_option("--width", options.Width)->check(CLI::PositiveNumber);
    app.add_option("--height", options.Height)->check(CLI::PositiveNumber);
    // Returns from main on --help or on a value that fails its check, before any window opens.
    CLI11_PARSE(app, argc, argv);
    return Run(options);
}
