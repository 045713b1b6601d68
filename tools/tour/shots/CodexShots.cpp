#include "client/screens/codex/UIDialogue.h"
#include "client/screens/codex/UISetting.h"
#include "client/screens/hub/MainScene.h"
#include "tour/Shots.h"

namespace Quorin {

void AddCodexShots(Shots& shots) {
    shots.Add("UIDialogue", [](HeadlessGame& game) {
        game.NewProfile();
        MainScene::Open();
        UIDialogue& dialogue = game.Open<UIDialogue>(UIViewName::UIDialogue, CanvasType::TipCanvas);
        dialogue.PlayerDialogue(603);
        Driver::Wait(10);
    });
    shots.Add("UISetting", [](HeadlessGame& game) {
        game.NewProfile();
        MainScene::Open();
        UISetting& settings = game.Open<UISetting>(UIViewName::UISetting);
        settings.EnterSetting();
        settings.SwitchSound();
    });
    shots.Add("UISetting-giveUp", [](HeadlessGame& game) {
        game.StartRun();
        UISetting& settings = game.Open<UISetting>(UIViewName::UISetting);
        settings.EnterSetting();
        settings.WetherGiveUpGame();
    });
}

} // namespace Quorin
