/*
 * Registers shots of the guide and of HoleImageSet. The guide shots start from a new profile,
 * begin the guide and let Tutorial drive it, to the first turn or to a named step. The last shot
 * enters the home scene first, because it sets the hole on one of that scene's buttons.
 */
#include "client/screens/guide/HoleImageSet.h"
#include "client/screens/hub/MainScene.h"
#include "support/client/Tutorial.h"
#include "tour/Shots.h"

namespace Quorin {

void AddGuideShots(Shots& shots) {
    shots.Add("UIGuide", [](HeadlessGame& game) {
        game.NewProfile();
        UIGuide::Begin();
        Tutorial::AwaitTurn();
    });
    for (const auto& [name, target] : {std::pair{"hand", "CardZoneTwinkle"},
                                       {"walk", "MoveMelissa12To32"},
                                       {"click", "ClickEndRoundBtn"},
                                       {"exchange", "ExchangeCard32"},
                                       {"tray", "CardTypeTwinkle"},
                                       {"pattern", "PatternTwinkle"},
                                       {"energy", "AddEnergeBarTwinkle"},
                                       {"tasks", "TaskBoolTwinkle"},
                                       {"trial", "StartTrialTwinkle"}}) {
        // Each lambda holds its own copy of the target, independent of the loop variable:
        // UIGuide-walk plays to MoveMelissa12To32.
        shots.Add(std::string("UIGuide-") + name, [target](HeadlessGame& game) {
            game.NewProfile();
            UIGuide::Begin();
            Tutorial::PlayTo(target);
        });
    }
    shots.Add("HoleImageSet", [](HeadlessGame& game) {
        game.VeteranProfile();
        MainScene& home = game.Open<MainScene>(UIViewName::MainScene);
        home.EnterScene();
        game.Open<HoleImageSet>(UIViewName::HoleImageSet).SetHole(*home.BtnEnterBattle);
    });
}

} // namespace Quorin
