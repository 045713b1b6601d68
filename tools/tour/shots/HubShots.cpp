#include "client/screens/hub/MainScene.h"
#include "client/widgets/frame/SceneTitle.h"
#include "progression/profile/Player.h"
#include "tour/Shots.h"

namespace Quorin {

void AddHubShots(Shots& shots) {
    shots.Add(
        "MainScene",
        [](HeadlessGame& game) {
            game.VeteranProfile();
            MainScene::Open();
            Driver::Hover(*game.Open<MainScene>(UIViewName::MainScene).SceneTitles.at(1)->TitleObj);
        },
        2);
    shots.Add("MainScene-new", [](HeadlessGame& game) {
        game.NewProfile();
        MainScene::Open();
        game.Open<MainScene>(UIViewName::MainScene).DragonImageTwinkle(true);
    });
    shots.Add("MainScene-hardCoreWon", [](HeadlessGame& game) {
        game.NewProfile(true);
        game.Arrange([](Player& p) { p.CompleteFinalTrial = true; });
        MainScene::Open();
    });
}

} // namespace Quorin
