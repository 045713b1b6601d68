/*
 * Acts as a window that is never shown: it polls nothing, presents nothing and keeps the clipboard
 * in a string of its own. Only Capture draws, into an offscreen surface. Outside windowed mode its
 * size is that of a fixed 1920 by 1080 display.
 */
#include "engine/window/SdlSurface.h"
#include "engine/window/Window.h"

namespace Quorin {
namespace {

class HeadlessWindow final : public Window {
public:
    explicit HeadlessWindow(Vector2 size) : windowSize(size) {}

    void Poll() override {}

    Vector2 PixelSize() const override { return mode == WindowMode::Windowed ? windowSize : DisplaySize(); }
    Vector2 DisplaySize() const override { return {1920, 1080}; }
    int RefreshRate() const override { return 60; }
    WindowMode Mode() const override { return mode; }
    void SetMode(WindowMode newMode, std::optional<Vector2> size) override {
        mode = newMode;
        if (mode == WindowMode::Windowed && size) windowSize = *size;
    }
    void SetIcon(const Bitmap&) override {}

    bool IsVisible() const override { return false; }
    void Present(const DrawList&) override {}
    Bitmap Capture(const DrawList& frame) override {
        // The surface is made at the first capture, and again when the size has changed since, as
        // SetMode only notes the new size.
        if (!surface || surface->PixelSize() != PixelSize())
            surface.emplace(SdlSurface::Kind::Offscreen, "", PixelSize());
        return surface->Capture(frame);
    }
    DrawStats LastDrawn() const override { return surface ? surface->LastDrawn() : DrawStats{}; }

    std::string Clipboard() const override { return clipboard; }
    void SetClipboard(const std::string& text) override { clipboard = text; }
    void SetTextEntry(std::optional<Rect>) override {}

private:
    Vector2 windowSize;
    WindowMode mode = WindowMode::Windowed;
    std::string clipboard;
    std::optional<SdlSurface> surface;
};

} // namespace

std::unique_ptr<Window> Window::Headless(Vector2 size) {
    return std::make_unique<HeadlessWindow>(size);
}

} // namespace Quorin
