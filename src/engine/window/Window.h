#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/input/InputEvent.h"
#include "engine/render/DrawList.h"
#include "framework/Event.h"
#include "framework/SingleInstance.h"

namespace Quorin {

enum class WindowMode { Windowed, Borderless, ExclusiveFullScreen };

/// What the driver was asked to do for a frame.
struct DrawStats {
    int Calls = 0;
    /// Of those, the ones that sample the nearest texel rather than filter, which costs a software driver less.
    int NearestCalls = 0;
    /// In pixels, counting a pixel again each time it is drawn over; the clearing of the screen included.
    double Pixels = 0;
    /// As many as the frame would have covered had every batch been drawn as it came, with nothing kept.
    double ListedPixels = 0;
    /// Of the sheet that small pictures share.
    int SheetSide = 0;
    /// Whether the driver holds the still part of the screen composed.
    bool StillLayerKept = false;
    /// What the driver holds of pictures that have a texture of their own, besides the sheet.
    std::size_t BytesOfPictures = 0;
};

/// Where frames go and input comes from.
class Window : public SingleInstance<Window> {
public:
    /// A window on the desktop; without a size, one that suits the display. Throws with a message for the player.
    static std::unique_ptr<Window> Open(const std::string& title, std::optional<Vector2> size = {});
    /// Needs no display and draws nothing until it is asked for a capture.
    static std::unique_ptr<Window> Headless(Vector2 size = {1920, 1080});

    virtual ~Window() = default;

    Event<const InputEvent&> InputReceived;
    Event<bool> FocusChanged;
    Event<> CloseRequested;
    /// Raises these for all that has happened since the last call.
    virtual void Poll() = 0;

    virtual Vector2 PixelSize() const = 0;
    virtual Vector2 DisplaySize() const = 0;
    virtual int RefreshRate() const = 0;
    virtual WindowMode Mode() const = 0;
    /// The full-screen modes keep the display's own resolution; a window without a size keeps the one it had.
    virtual void SetMode(WindowMode mode, std::optional<Vector2> size = {}) = 0;
    virtual void SetIcon(const Bitmap& icon) = 0;

    /// Whether anybody would see a frame.
    virtual bool IsVisible() const = 0;
    virtual void Present(const DrawList& frame) = 0;
    virtual Bitmap Capture(const DrawList& frame) = 0;
    /// Of the last frame presented or captured.
    virtual DrawStats LastDrawn() const = 0;

    virtual std::string Clipboard() const = 0;
    virtual void SetClipboard(const std::string& text) = 0;
    /// Switches typing and the input method on, beside that rectangle of the screen, or off.
    virtual void SetTextEntry(std::optional<Rect> field) = 0;
};

} // namespace Quorin
