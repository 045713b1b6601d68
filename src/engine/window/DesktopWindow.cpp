/*
 * Runs a desktop window on SDL: Poll drains SDL's event queue and turns the events it handles into
 * the engine's own, raised through InputReceived, FocusChanged or CloseRequested. SDL measures in
 * desktop points from the top left, while the engine is given pixels with y growing upwards, so
 * ToScreen and SetTextEntry convert by Density and flip y. Drawing is left to the SdlSurface,
 * whose native window the other calls work on.
 */
#include <algorithm>

#include "engine/window/SdlSurface.h"
#include "engine/window/Window.h"

namespace Quorin {
namespace {

Key KeyOf(SDL_Keycode code) {
    // SDL gives keys that type a character their ASCII code, up to 127 for Delete, and Key has to
    // use the same values for the cast to hold.
    if (code > 0 && code <= SDLK_DELETE) return static_cast<Key>(code);
    if (code >= SDLK_F1 && code <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + code - SDLK_F1);
    switch (code) {
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_PAGEUP: return Key::PageUp;
        case SDLK_PAGEDOWN: return Key::PageDown;
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_AC_BACK: return Key::Escape;
        default: return Key::Other;
    }
}

Vector2 ToVector(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

class DesktopWindow final : public Window {
public:
    DesktopWindow(const std::string& title, std::optional<Vector2> size)
        : surface(SdlSurface::Kind::Desktop, title, size.value_or(Vector2{1280, 720})) {
        SDL_SetWindowMinimumSize(surface.Native(), 640, 360);
        if (!size) Resize(ComfortableSize());
        // Shown last, with its size and place settled.
        SDL_ShowWindow(surface.Native());
        SDL_StopTextInput(); // Or an input method would swallow the keys.
    }

    void Poll() override {
        for (SDL_Event event; SDL_PollEvent(&event);) Take(event);
    }

    Vector2 PixelSize() const override { return surface.PixelSize(); }
    Vector2 DisplaySize() const override { return ToVector(Display().w, Display().h); }
    // SDL reports 0 when the rate is unknown.
    int RefreshRate() const override { return Display().refresh_rate > 0 ? Display().refresh_rate : 60; }
    WindowMode Mode() const override { return mode; }

    void SetMode(WindowMode newMode, std::optional<Vector2> size) override {
        mode = newMode;
        const SDL_DisplayMode display = Display();
        // Exclusive full screen uses the mode set here, so it keeps the desktop's own resolution.
        SDL_SetWindowDisplayMode(surface.Native(), &display);
        SDL_SetWindowFullscreen(surface.Native(), mode == WindowMode::Windowed     ? 0
                                                  : mode == WindowMode::Borderless ? SDL_WINDOW_FULLSCREEN_DESKTOP
                                                                                   : SDL_WINDOW_FULLSCREEN);
        // Comes after leaving full screen, where the display decides the window's size.
        if (mode == WindowMode::Windowed && size) Resize(*size);
    }

    void SetIcon(const Bitmap& icon) override {
        // The surface only borrows the icon's pixels. SDL copies the image for the window, so it
        // can be freed right after.
        SDL_Surface* image =
            SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(icon.Pixels.data()), icon.Width, icon.Height, 32,
                                               icon.Width * 4, SDL_PIXELFORMAT_BGRA32);
        SDL_SetWindowIcon(surface.Native(), image);
        SDL_FreeSurface(image);
    }

    bool IsVisible() const override { return !(SDL_GetWindowFlags(surface.Native()) & SDL_WINDOW_MINIMIZED); }
    void Present(const DrawList& frame) override { surface.Present(frame); }
    Bitmap Capture(const DrawList& frame) override { return surface.Capture(frame); }
    DrawStats LastDrawn() const override { return surface.LastDrawn(); }

    std::string Clipboard() const override {
        // SDL allocates this text, so SDL_free has to release it, not delete or free.
        const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
        return text ? text.get() : "";
    }
    void SetClipboard(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }

    void SetTextEntry(std::optional<Rect> field) override {
        if (!field) return SDL_StopTextInput();
        const auto points = [density = Density()](float pixels) { return static_cast<int>(pixels / density); };
        // SDL wants the field's top edge: with 1440 pixels of height, a Max.y of 400 and a density
        // of 2, it is (1440 - 400) / 2 = 520 points.
        const SDL_Rect area{points(field->Min.x), points(PixelSize().y - field->Max.y), points(field->Width()),
                            points(field->Height())};
        SDL_SetTextInputRect(&area);
        SDL_StartTextInput();
    }

private:
    SDL_DisplayMode Display() const {
        SDL_DisplayMode display{};
        // The index is negative on failure; the first display is used then.
        SDL_GetDesktopDisplayMode(std::max(0, SDL_GetWindowDisplayIndex(surface.Native())), &display);
        return display;
    }

    /// 16:9, with room left for the desktop's panels.
    Vector2 ComfortableSize() const {
        // On a 1920 by 1080 display the unit is 120 * 5 / 6 = 100, so the window is 1600 by 900.
        // The lower limit of 40 gives 640 by 360, the minimum set in the constructor.
        const float unit = std::floor(std::min(DisplaySize().x / 16, DisplaySize().y / 9) * 5 / 6);
        return Vector2{16, 9} * std::max(unit, 40.0f);
    }

    void Resize(Vector2 size) {
        SDL_SetWindowSize(surface.Native(), static_cast<int>(size.x), static_cast<int>(size.y));
        // Centering comes after sizing, since it depends on the size.
        const int centered = SDL_WINDOWPOS_CENTERED_DISPLAY(std::max(0, SDL_GetWindowDisplayIndex(surface.Native())));
        SDL_SetWindowPosition(surface.Native(), centered, centered);
    }

    /// Pixels per point of the desktop.
    float Density() const {
        // A window of 1280 points on 2560 pixels gives 2. A width of 0 must not reach the
        // division.
        int width = 0;
        SDL_GetWindowSize(surface.Native(), &width, nullptr);
        return width > 0 ? PixelSize().x / static_cast<float>(width) : 1;
    }

    Vector2 ToScreen(int x, int y) const {
        // Half a point aims at the middle of the one reported. At density 1 and a height of 720, a
        // y of 0 becomes 719.5.
        const Vector2 fromTop = (ToVector(x, y) + Vector2{0.5f, 0.5f}) * Density();
        return {fromTop.x, PixelSize().y - fromTop.y};
    }

    // SDL reports the first finger as the mouse, and ignores the others.
    void Take(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: return CloseRequested();
            case SDL_WINDOWEVENT: return TakeWindowEvent(event.window.event);
            case SDL_MOUSEMOTION: return InputReceived(PointerMoved{ToScreen(event.motion.x, event.motion.y)});
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: return TakeButton(event.button);
            case SDL_MOUSEWHEEL: return InputReceived(WheelTurned{{event.wheel.preciseX, event.wheel.preciseY}});
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                return InputReceived(KeyChanged{KeyOf(event.key.keysym.sym), event.type == SDL_KEYDOWN,
                                                event.key.repeat != 0, (event.key.keysym.mod & KMOD_CTRL) != 0});
            case SDL_TEXTINPUT: return InputReceived(TextTyped{event.text.text});
            case SDL_TEXTEDITING: return InputReceived(TextComposed{event.edit.text});
        }
    }

    void TakeWindowEvent(int kind) {
        if (kind == SDL_WINDOWEVENT_LEAVE) InputReceived(PointerLeft{});
        if (kind == SDL_WINDOWEVENT_FOCUS_GAINED) FocusChanged(true);
        if (kind == SDL_WINDOWEVENT_FOCUS_LOST) FocusChanged(false);
    }

    void TakeButton(const SDL_MouseButtonEvent& event) {
        // SDL numbers left, middle and right 1, 2 and 3; side buttons come after and are dropped.
        if (event.button > SDL_BUTTON_RIGHT) return;
        const PointerButton button = event.button == SDL_BUTTON_LEFT    ? PointerButton::Left
                                     : event.button == SDL_BUTTON_RIGHT ? PointerButton::Right
                                                                        : PointerButton::Middle;
        const bool down = event.state == SDL_PRESSED;
        InputReceived(PointerButtonChanged{ToScreen(event.x, event.y), down, button});
        // A lifted finger leaves nothing hovering, unlike a mouse. The release goes out first.
        if (!down && event.which == SDL_TOUCH_MOUSEID) InputReceived(PointerLeft{});
    }

    SdlSurface surface;
    WindowMode mode = WindowMode::Windowed;
};

} // namespace

std::unique_ptr<Window> Window::Open(const std::string& title, std::optional<Vector2> size) {
    return std::make_unique<DesktopWindow>(title, size);
}

} // namespace Quorin
