/*
 * Hands Shots named setup functions for the video player, the loading view and the login screens.
 * The login setups build on one another: Menu logs in and opens the screen, Slots adds profiles
 * and starts the game from it, and the later lambdas open something further on top of either.
 */
#include "client/screens/start/UILoading.h"
#include "client/screens/start/UIPlayerLogin.h"
#include "client/screens/start/UISelectSaveData.h"
#include "support/client/Accounts.h"
#include "tour/Shots.h"

namespace Quorin {
namespace {

UIPlayerLogin& Menu(HeadlessGame& game) {
    game.Excused.emplace_back("missing text: Build Version");
    LogInLocally();
    UIPlayerLogin& screen = UIPlayerLogin::Open();
    screen.EnterStartingUI(true);
    return screen;
}

UIPlayerLogin& Slots(HeadlessGame& game) {
    UIPlayerLogin& screen = Menu(game);
    game.NewProfile(true, 2);
    game.VeteranProfile();
    // The profiles are made before StartGame, and the wait comes after it, so callers get a screen
    // that has had time to react.
    screen.StartGame();
    Driver::Wait(0.3f);
    return screen;
}

} // namespace

void AddStartShots(Shots& shots) {
    // The scene goes into the name alone; the time, such as 7.8 for abyss, tells these five shots
    // apart.
    for (const auto& [scene, time] :
         {std::pair{"valley", 3.5f}, {"abyss", 7.8f}, {"muster", 11.5f}, {"charge", 16.1f}, {"title", 18.0f}})
        shots.Add(
            std::string("AvPlayer-") + scene, [](HeadlessGame& game) { game.Open<UIContent>(UIViewName::AvPlayer); },
            time);
    shots.Add("UILoading", [](HeadlessGame& game) { game.Open<UILoading>(UIViewName::UILoading).SetEnabled(false); });

    shots.Add("UIPlayerLogin", Menu);
    shots.Add("UIPlayerLogin-slots", Slots);
    shots.Add("UIPlayerLogin-delete", [](HeadlessGame& game) { Slots(game).AskDeleteSaveData(0); });
    shots.Add("UIPlayerLogin-notice", [](HeadlessGame& game) { UIExt::Show(Menu(game).BeforeBeginGame); });
    shots.Add("UIPlayerLogin-age", [](HeadlessGame& game) { UIExt::Show(Menu(game).AgeTipsObj); });
    shots.Add("GameModeSelectPanel", [](HeadlessGame& game) { Slots(game).ShowGameModeSelect(1); });
}

} // namespace Quorin
