#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>

#include "client/shell/app/GameApp.h"
#include "client/shell/app/GameLanguage.h"
#include "client/shell/views/UIViewManager.h"
#include "data/Enums.h"
#include "engine/ui/Element.h"
#include "framework/Clock.h"
#include "framework/TemporaryFolder.h"
#include "support/common/CapturedLog.h"
#include "support/engine/EngineDriver.h"

namespace Quorin {

class BattlePVE;
class PlayerInfo;

/// The real game without window or sound, in a folder of its own and on a clock that follows its frames. Play it with
/// `Driver`. Both the client's tests and the tour are made of these.
class HeadlessGame {
public:
    struct Options {
        GameLanguage Language = GameLanguage::English;
        Vector2 ScreenSize{1920, 1080};
        /// Otherwise it starts on an empty screen.
        bool KeepFirstView = false;
        /// In a window on the display, drawn every frame, as a player has it. Needs a display.
        bool OnDisplay = false;
        /// There, only every so many frames are drawn.
        int DrawEvery = 1;
        /// See `GameApp`.
        std::function<void()> Configure;
        /// The game keeps its files in the temporary folder of this name (see `TemporaryFolder`), the same in every
        /// run, rather than in a new one: for pictures that show where they lie.
        std::optional<std::string> FolderName;
    };

    HeadlessGame() : HeadlessGame(Options()) {}
    explicit HeadlessGame(Options options);
    ~HeadlessGame();

    TemporaryFolder Folder;
    CapturedLog Logged;
    ManualClock Time;
    /// The keys of the assets that were asked for and could not be loaded.
    std::set<std::string> MissingAssets;
    /// The tour passes over faults whose description contains one of these.
    std::vector<std::string> Excused;

    /// Ends the game and starts it again in the same folder. `configure` runs after that of the options.
    void Restart(const std::function<void()>& configure = {});

    // Profiles. Each of the first two puts one in play, on the client and on the server.

    /// As a new player has it, before the tutorial.
    Player& NewProfile(bool hardCore = false, int slot = 0);
    /// Past the tutorial and rich, with every building, faction, hero and difficulty, and some equipment and officers.
    Player& VeteranProfile();
    /// Changes the server's copy, saves it, and gives the client a fresh copy: earlier references to that are void.
    Player& Arrange(const std::function<void(Player&)>& change);
    Player& Me() const;

    // Runs. Each makes a veteran profile if none is in play.

    /// With its party chosen, at the choice of a route.
    PlayerInfo& StartRun(const std::string& faction = "Auland", Difficulty difficulty = Difficulty::Normal);
    /// On the first card of the first route.
    PlayerInfo& StartRoute();
    /// At the deployment. It starts a run if there is none.
    BattlePVE& StartBattle(const std::string& battleType = "Normal", int seed = 1);

    // Views

    template <class T>
    T& Open(std::string_view path, CanvasType canvas = CanvasType::Default) {
        return *UIViewManager::Ins().OpenView<T>(path, canvas);
    }
    bool IsOpen(std::string_view path) const;
    /// Puts a widget or any other element in the middle of a plain screen.
    Ui::Element Show(Ui::Element element);

private:
    void Start(const std::function<void()>& configure = {});

    Options options;
    Subscriptions subscriptions;
    std::unique_ptr<GameApp> app;
};

} // namespace Quorin
