#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/DrawList.h"
#include "framework/Event.h"
#include "framework/SingleInstance.h"

namespace Quorin {

class Clock;
enum class WindowMode;

/// Owns one of each of the engine's services (`System`, `Window`, `Audio`, `Typesetter`, `Scene`, `Input`, `Assets`),
/// which are reached through their `Instance()`, and runs the frames.
class Application : public SingleInstance<Application> {
public:
    struct Options {
        std::string Title = "Quorin";
        /// Empty: the user's usual one.
        std::filesystem::path DataFolder;
        /// Empty: "media" in the install folder.
        std::filesystem::path MediaFolder;
        std::optional<Vector2> WindowSize;
        /// No window and no sound, and nothing is drawn but screenshots.
        bool Headless = false;
        /// Only every so many frames are drawn: for long measurements through a slow driver.
        int DrawEvery = 1;
    };

    /// Reads "1280x720".
    static std::optional<Vector2> ParseSize(std::string_view text);

    /// Throws with a message for the player when no window can be opened.
    explicit Application(const Options& options);
    ~Application();

    /// Runs frames at the display's rate until `Quit`, then tells the behaviours that the program quits.
    void Run(const Clock& clock);
    /// One frame that lasts that long, however soon it is done.
    void RunFrame(float elapsedSeconds);
    /// After the current frame.
    void Quit() { quitting = true; }
    bool IsQuitting() const { return quitting; }

    /// Seconds since the first frame, not scaled and with long stalls counted in full.
    double RealTime() const { return realTime; }

    /// Also for the next start, unless that is given a `WindowSize`.
    void SetWindowMode(WindowMode mode, std::optional<Vector2> size = {});
    /// Whether the window's mode was given at start, or chosen on an earlier run. Until then it is a window that
    /// leaves room for the desktop.
    bool WindowModeChosen() const { return windowModeChosen; }

    /// The scene as it is now.
    Bitmap Screenshot();

private:
    struct Services;

    bool RestoreWindowMode();
    void Draw();
    void RetranslateIfDue();

    std::unique_ptr<Services> services;
    DrawList frame;
    int drawEvery;
    int undrawnFrames = 0;
    double realTime = 0;
    bool languageChanged = false;
    bool windowModeChosen = false;
    bool quitting = false;
    Subscriptions subscriptions;
};

} // namespace Quorin
