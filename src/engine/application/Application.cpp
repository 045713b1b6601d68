#include "engine/application/Application.h"

#include <fmt/format.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <charconv>
#include <thread>

#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Scene.h"
#include "engine/system/LogFile.h"
#include "engine/system/System.h"
#include "engine/text/Text.h"
#include "engine/text/Typesetter.h"
#include "engine/window/Window.h"
#include "framework/Clock.h"
#include "framework/Files.h"

namespace Quorin {
namespace {

/// After a stall the game slows down for a moment rather than leap ahead.
constexpr float LongestFrame = 1.0f / 3;
constexpr int LongestWindowSide = 8192;

/// Pictures and the driver's copies of them take megabytes each, and come and go with the screens. Left to itself the C
/// library soon serves blocks that large from its heap, where one that stays keeps those freed around it from going
/// back to the system: a film once shown would be held for good.
void GiveLargeBlocksPagesOfTheirOwn() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

/// Smaller blocks, a small picture's pixels among them, stay in the heap when freed, and so do the pages under them
/// while anything above them stays. Every so often the pages that hold only freed blocks go back to the system.
constexpr std::int64_t FramesBetweenTrims = 300;

void GiveFreedPagesBack() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace

struct Application::Services {
    explicit Services(const Options& options)
        : system(options.DataFolder),
          logFile(system.DataFolder),
          window(options.Headless ? Window::Headless(options.WindowSize.value_or(ReferenceSize))
                                  : Window::Open(options.Title, options.WindowSize)),
          audio(options.Headless ? Audio::Output::None : Audio::Output::Device),
          scene(window->PixelSize()),
          input(scene),
          assets(scene, options.MediaFolder.empty() ? Files::InstallFolder() / "media" : options.MediaFolder) {}

    System system;
    LogFile logFile;
    std::unique_ptr<Window> window;
    Audio audio;
    Typesetter typesetter;
    Scene scene;
    Input input;
    Assets assets;
};

std::optional<Vector2> Application::ParseSize(std::string_view text) {
    const auto side = [](std::string_view digits) {
        int value = 0;
        const bool whole = std::from_chars(digits.begin(), digits.end(), value).ptr == digits.end();
        return whole && value <= LongestWindowSide ? static_cast<float>(value) : 0;
    };
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    const Vector2 size{side(text.substr(0, cross)), side(text.substr(cross + 1))};
    return size.x > 0 && size.y > 0 ? std::optional(size) : std::nullopt;
}

Application::Application(const Options& options)
    : services((GiveLargeBlocksPagesOfTheirOwn(), std::make_unique<Services>(options))),
      drawEvery(std::max(options.DrawEvery, 1)) {
    Scene& scene = services->scene;
    Window& window = *services->window;
    // A frame at 60 per second lasts 16 ms: loads take at most half of it and leave the rest to drawing. Without a
    // window every load is done at once, so that a screenshot shows the same whatever the machine's speed.
    if (!options.Headless) services->assets.SetShareOfFrame(std::chrono::milliseconds(8));
    scene.FindSprite = [this](std::string_view key) {
        SpriteRef sprite = services->assets.Load<Sprite>(key);
        if (!sprite) Log::Warning("no picture: " + std::string(key));
        return sprite;
    };

    subscriptions.Listen(window.InputReceived, &services->input, &Input::Push);
    subscriptions.Listen(window.FocusChanged, [&scene](bool focused) { scene.NotifyPause(!focused); });
    subscriptions.Listen(window.CloseRequested, this, &Application::Quit);
    subscriptions.Listen(scene.Drawing, this, &Application::Draw);
    // After the asset cache's sweep in the same frame, which lets go of pictures that are not drawn.
    subscriptions.Listen(scene.FrameBegan, [&scene] {
        if (scene.FrameCount() % FramesBetweenTrims == 0) GiveFreedPagesBack();
    });
    // Phrases are looked up later, once every other listener has loaded the new language.
    subscriptions.Listen(services->system.LanguageChanged, [this] { languageChanged = true; });
    subscriptions.Listen(scene.Animating, this, &Application::RetranslateIfDue);
    windowModeChosen = options.WindowSize || RestoreWindowMode();
}

Application::~Application() {
    services->scene.Close();
}

void Application::Run(const Clock& clock) {
    using Seconds = std::chrono::duration<float>;
    for (Clock::Duration previous = clock.Uptime(); !quitting;) {
        const Clock::Duration start = clock.Uptime();
        RunFrame(Seconds(start - std::exchange(previous, start)).count());

        // Not every driver waits for the display. Aiming a little fast leaves the pace to those that do.
        const Seconds interval(0.95f / static_cast<float>(services->window->RefreshRate()));
        std::this_thread::sleep_for(interval - (clock.Uptime() - start));
    }
    services->scene.NotifyQuit();
}

void Application::RunFrame(float elapsedSeconds) {
    realTime += elapsedSeconds;
    services->window->Poll();
    services->scene.SetScreenSize(services->window->PixelSize());
    services->scene.RunFrame(std::min(elapsedSeconds, LongestFrame));
}

void Application::SetWindowMode(WindowMode mode, std::optional<Vector2> size) {
    services->window->SetMode(mode, size);
    services->system.Preferences.SetInt("WindowMode", static_cast<int>(mode));
    services->system.Preferences.SetString("WindowSize", size ? fmt::format("{:.0f}x{:.0f}", size->x, size->y) : "");
    windowModeChosen = true;
}

bool Application::RestoreWindowMode() {
    const Preferences& preferences = services->system.Preferences;
    const int mode = preferences.GetInt("WindowMode", -1);
    if (mode < 0 || mode > static_cast<int>(WindowMode::ExclusiveFullScreen)) return false;
    services->window->SetMode(static_cast<WindowMode>(mode), ParseSize(preferences.GetString("WindowSize")));
    return true;
}

Bitmap Application::Screenshot() {
    services->scene.Draw(frame);
    return services->window->Capture(frame);
}

void Application::Draw() {
    if (!services->window->IsVisible()) return;
    if (++undrawnFrames < drawEvery) return;
    undrawnFrames = 0;
    services->scene.Draw(frame);
    services->window->Present(frame);
}

void Application::RetranslateIfDue() {
    if (!std::exchange(languageChanged, false)) return;
    for (Text* text : services->scene.Root().GetAllInChildren<Text>(true)) text->Retranslate();
}

} // namespace Quorin
