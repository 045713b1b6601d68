/*
 * Replays the game's pointer events through the X display's own pointer, by way of the XTest
 * extension, and reads the window's picture back from the display. `Send` picks the kind of event,
 * moves the pointer first where a position matters, and then waits until SDL's queue holds the
 * matching event. The requests go over a connection of their own, so each is flushed with `XSync`
 * before the wait begins. The wait only peeks, which leaves the events for the game to take.
 */
#include "tour/play/DisplayPointer.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <stdexcept>
#include <thread>

#include "engine/render/Bitmap.h"
#include "engine/scene/Scene.h"

// Last, since X defines macros with such names as None and True.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace Quorin {
namespace {

/// SDL numbers its windows from one, and the game opens another for each start.
SDL_Window* GameWindow() {
    // The highest number that is still open wins: if window 1 is closed and window 2 open, it is
    // 2. It is looked up anew for each use, so a restart of the game leaves no stale pointer here.
    SDL_Window* found = nullptr;
    for (Uint32 id = 1; id < 64; ++id)
        if (SDL_Window* window = SDL_GetWindowFromID(id)) found = window;
    if (!found) throw std::runtime_error("the game has no window on the display");
    return found;
}

::Window NativeOf(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL reads the version from the struct to know its layout, so it must be filled in before the
    // query.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        throw std::runtime_error("the game's window is not on an X display");
    return info.info.x11.window;
}

/// X numbers its pointer's buttons from one, left, middle, right; then the wheel.
unsigned ButtonOf(PointerButton button) {
    switch (button) {
        case PointerButton::Left: return 1;
        case PointerButton::Middle: return 2;
        case PointerButton::Right: return 3;
    }
    return 1;
}
constexpr unsigned WheelAway = 4, WheelTowards = 5;

} // namespace

struct DisplayPointer::Connection {
    Connection() : X(XOpenDisplay(nullptr)) {
        // A constructor that throws runs no destructor, so `XCloseDisplay` is never given null.
        if (!X) throw std::runtime_error("cannot open the display");
    }
    ~Connection() { XCloseDisplay(X); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    Display* X;
};

DisplayPointer::DisplayPointer() : display(std::make_unique<Connection>()) {
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display->X, &event, &error, &major, &minor))
        throw std::runtime_error("the display cannot move its pointer for a program");
}

// Defined here, where `Connection` is complete, because the `unique_ptr` has to delete it.
DisplayPointer::~DisplayPointer() = default;

void DisplayPointer::Send(const InputEvent& event) {
    if (const auto* moved = std::get_if<PointerMoved>(&event)) return MoveTo(moved->Position);
    if (const auto* button = std::get_if<PointerButtonChanged>(&event)) {
        // A button event of XTest carries no position; it happens wherever the pointer is, so the
        // pointer has to arrive first.
        MoveTo(button->Position);
        return PressButton(ButtonOf(button->Button), button->Down,
                           button->Down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP);
    }
    if (const auto* wheel = std::get_if<WheelTurned>(&event)) {
        const int notches = static_cast<int>(std::lround(wheel->Notches.y));
        if (notches == 0 || wheel->Notches.x != 0)
            throw std::invalid_argument("a mouse's wheel turns whole notches, away or towards");
        // X has no wheel event of its own in this protocol: a notch is a press and release of
        // button 4 or 5. Notches of -2 send two such pairs of button 5, and then two wheel events
        // are awaited.
        for (int i = 0; i < std::abs(notches); ++i) {
            XTestFakeButtonEvent(display->X, notches > 0 ? WheelAway : WheelTowards, True, CurrentTime);
            XTestFakeButtonEvent(display->X, notches > 0 ? WheelAway : WheelTowards, False, CurrentTime);
        }
        XSync(display->X, False);
        return Await(SDL_MOUSEWHEEL, std::abs(notches));
    }
    throw std::invalid_argument("not an event of the pointer");
}

void DisplayPointer::MoveTo(Vector2 point) {
    SDL_Window* window = GameWindow();
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    const Vector2 pixels = Scene::Instance().ScreenSize();
    // Pixels of the drawing for each point of the window. With a window of 1280x720 and a drawing
    // of 2560x1440 it is 2, so the game's point (200, 100) becomes x 100 and y (1440 - 100) / 2 =
    // 670.
    const float density = width > 0 ? pixels.x / static_cast<float>(width) : 1;
    // The game counts from the bottom, in pixels of the drawing; the display from the top, in its points.
    const int x = static_cast<int>(std::floor(point.x / density));
    const int y = static_cast<int>(std::floor((pixels.y - point.y) / density));
    // Counting from the top puts a point at height 0 on row 720 of 720, which is already outside,
    // whereas the full height lands on row 0.
    if (x < 0 || y < 0 || x >= width || y >= height)
        throw std::out_of_range(fmt::format("({:.0f}, {:.0f}) is outside the window", point.x, point.y));
    // The display reports no motion to where the pointer is.
    if (x == atX && y == atY) return;

    int rootX = 0, rootY = 0;
    ::Window child = 0;
    const ::Window native = NativeOf(window);
    // XTest moves the pointer in coordinates of the root window, so the place within the window is
    // translated first. The -1 below means the screen that the pointer is on.
    XTranslateCoordinates(display->X, native, DefaultRootWindow(display->X), x, y, &rootX, &rootY, &child);
    XTestFakeMotionEvent(display->X, -1, rootX, rootY, CurrentTime);
    XSync(display->X, False);
    atX = x;
    atY = y;
    Await(SDL_MOUSEMOTION, 1);
}

void DisplayPointer::PressButton(unsigned button, bool down, unsigned sdlEvent) {
    XTestFakeButtonEvent(display->X, button, down ? True : False, CurrentTime);
    XSync(display->X, False);
    Await(sdlEvent, 1);
}

void DisplayPointer::Await(unsigned sdlEvent, int count) {
    using namespace std::chrono;
    // Given no array, SDL only counts the waiting events of this type and removes none.
    const auto waiting = [sdlEvent] { return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, sdlEvent, sdlEvent); };
    // The game takes all that waits at each frame, so what waits now came since.
    const auto deadline = steady_clock::now() + seconds(5);
    // Pumped before every count, since SDL moves events from the display into its queue only then.
    for (SDL_PumpEvents(); waiting() < count; SDL_PumpEvents()) {
        if (steady_clock::now() > deadline)
            throw std::runtime_error("the window never gets the pointer's event from the display");
        std::this_thread::sleep_for(milliseconds(1));
    }
}

void DisplayPointer::Picture(const std::filesystem::path& file) const {
    SDL_Window* window = GameWindow();
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    XImage* image = XGetImage(display->X, NativeOf(window), 0, 0, static_cast<unsigned>(width),
                              static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (!image) throw std::runtime_error("cannot read the window from the display");
    // The shifts below hold only for this layout of red, green and blue. The image is a plain
    // pointer, so it is freed before the throw.
    if (image->red_mask != 0xff0000 || image->green_mask != 0xff00 || image->blue_mask != 0xff) {
        XDestroyImage(image);
        throw std::runtime_error("the display has fewer than eight bits for each colour");
    }
    Bitmap picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const unsigned long colour = XGetPixel(image, x, y);
            // A pixel of 0x123456 gives red 0x12, green 0x34 and blue 0x56; the narrowing casts
            // drop the higher bits. Alpha is set to opaque, as the three masks cover colour alone.
            picture.At(x, y) = {.b = static_cast<std::uint8_t>(colour),
                                .g = static_cast<std::uint8_t>(colour >> 8),
                                .r = static_cast<std::uint8_t>(colour >> 16),
                                .a = 255};
        }
    }
    XDestroyImage(image);
    picture.SavePng(file);
}

} // namespace Quorin
