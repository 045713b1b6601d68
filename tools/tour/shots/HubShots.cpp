#include "client/screens/hub/FactionFlag.h"
#include "client/screens/hub/FactionScene.h"
#include "client/screens/hub/MainScene.h"
#include "client/screens/hub/StatueScene.h"
#include "client/screens/hub/tasks/RewardScene.h"
#include "client/screens/hub/tasks/TaskInfoPage.h"
#include "client/screens/hub/tasks/TaskScene.h"
#include "client/widgets/cards/UIHeroOrEquipCard.h"
#include "client/widgets/frame/SceneTitle.h"
#include "progression/profile/Player.h"
#include "support/client/FinishedTasks.h"
#include "support/client/RunScenes.h"
#include "tour/Shots.h"

namespace Quorin {

namespace {

TaskScene& OpenBook(HeadlessGame& game, int stage, std::initializer_list<int> done, bool atHome = true) {
    game.NewProfile();
    MainScene::Open();
    SkipToTaskStage(stage);
    FinishTasks(done);
    TaskScene& book = game.Open<TaskScene>(UIViewName::TaskScene);
    book.EnterScene(atHome);
    return book;
}

RewardScene& OpenChest(HeadlessGame& game, RewardTypeEnum type, std::initializer_list<const char*> keys) {
    game.NewProfile();
    Table<int> rewards;
    for (const char* key : keys) rewards[key] = 25;
    RewardScene& chest = game.Open<RewardScene>(UIViewName::RewardScene);
    chest.EnterScene(rewards, type);
    Driver::Wait(2);
    return chest;
}

void AddTaskShots(Shots& shots) {
    shots.Add("TaskScene", [](HeadlessGame& game) {
        TaskScene& book = OpenBook(game, 1, {101, 104});
        TaskMannager::Instance().ReceiveSubTaskReward(101);
        TaskMannager::Instance().Refresh(InteractType::Reduce, TaskOBJName::battleCard, 26);
        book.Refresh();
    });
    shots.Add("TaskScene-complete", [](HeadlessGame& game) { OpenBook(game, 7, {701, 702, 703, 704, 705}); });
    shots.Add("TaskScene-inRun", [](HeadlessGame& game) { OpenBook(game, 6, {602}, false); });
    shots.Add("TaskInfoPage", [](HeadlessGame& game) { OpenBook(game, 6, {}).TaskInfoPage->Open(0, 2, 603); });

    using enum RewardTypeEnum;
    shots.Add("RewardScene", [](HeadlessGame& game) { OpenChest(game, Currency, {"Medal", "Cipee", "Hiralion"}); });
    shots.Add("RewardScene-faction", [](HeadlessGame& game) { OpenChest(game, Faction, {"Chantigard"}); });
    shots.Add("RewardScene-building", [](HeadlessGame& game) { OpenChest(game, Building, {"Armory"}); });
    shots.Add("RewardScene-hero", [](HeadlessGame& game) { OpenChest(game, Hero, {"Charles"}); });
    shots.Add("HeroAndEquipDetails", [](HeadlessGame& game) {
        Driver::Click(*OpenChest(game, Hero, {"Charles"}).RewardList->GetInChildren<UIHeroOrEquipCard>());
    });
}

FactionScene& OpenFactionHall(HeadlessGame& game, const std::string& faction) {
    FactionScene& hall = game.Open<FactionScene>(UIViewName::FactionScene);
    hall.EnterScene();
    Driver::Step();
    if (faction != "Auland") Driver::Click(**std::ranges::find(hall.FactionFlags, faction, &FactionFlag::Faction));
    return hall;
}

StatueScene& OpenStatues(HeadlessGame& game, const std::string& statue) {
    StatueScene& statues = game.Open<StatueScene>(UIViewName::StatueScene);
    statues.EnterScene();
    Driver::Step();
    const auto icon =
        std::ranges::find(statues.IdolIcons, statue, [](auto* each) { return each->GetIdolInfo().first; });
    Driver::Click(**icon);
    return statues;
}

void AddBuildingShots(Shots& shots) {
    shots.Add("FactionScene", [](HeadlessGame& game) {
        game.VeteranProfile();
        game.Arrange([](Player& p) { p.FactionLevelUp("Auland"); });
        OpenFactionHall(game, "Auland");
    });
    shots.Add("FactionScene-max", [](HeadlessGame& game) {
        game.VeteranProfile();
        game.Arrange([](Player& p) {
            for (int level = 0; level < 4; ++level) p.FactionLevelUp("GuardiansOfNature");
        });
        OpenFactionHall(game, "GuardiansOfNature");
    });
    shots.Add("FactionScene-poor", [](HeadlessGame& game) {
        RunScenes::Novice(game);
        game.Arrange([](Player& p) {
            p.UnLockBuilding("Chantigard");
            p.UnLockHero("Fizwick");
            p.Medal = 6;
        });
        OpenFactionHall(game, "Chantigard");
    });
    shots.Add(
        "FactionScene-locked",
        [](HeadlessGame& game) {
            RunScenes::Novice(game);
            OpenFactionHall(game, "RavenEye");
        },
        0.3f);
    shots.Add("StatueScene", [](HeadlessGame& game) {
        game.VeteranProfile();
        game.Arrange([](Player& p) {
            p.ChangeStatueLevel("ATK", 2);
            p.ChangeStatueLevel("ES", 5);
        });
        OpenStatues(game, "ATK");
    });
    shots.Add("StatueScene-coin", [](HeadlessGame& game) {
        game.VeteranProfile();
        game.Arrange([](Player& p) { p.Hiralion = 3; });
        OpenStatues(game, "Coin");
    });
    shots.Add("StatueScene-max", [](HeadlessGame& game) {
        game.VeteranProfile();
        game.Arrange([](Player& p) { p.ChangeStatueLevel("PT", 5); });
        OpenStatues(game, "PT");
    });
}

} // namespace

void AddHubShots(Shots& shots) {
    AddTaskShots(shots);
    AddBuildingShots(shots);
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
