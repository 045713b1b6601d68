#include "client/screens/codex/GalleryEquipTree.h"
#include "client/screens/codex/UIGalleryTrinketList.h"
#include "client/screens/hub/ArmoryScene.h"
#include "client/screens/hub/MainScene.h"
#include "client/screens/hub/tasks/RewardScene.h"
#include "client/screens/hub/tasks/TaskInfoPage.h"
#include "client/screens/hub/tasks/TaskScene.h"
#include "client/widgets/cards/UIHeroOrEquipCard.h"
#include "client/widgets/frame/SceneTitle.h"
#include "client/widgets/icons/Icons.h"
#include "progression/profile/Player.h"
#include "support/client/FinishedTasks.h"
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

/// Half way up the blades and the staves, with a few trinkets and the first potions.
ArmoryScene& OpenArmory(HeadlessGame& game, const std::optional<std::string>& kind = {}) {
    game.NewProfile();
    game.Arrange([](Player& p) {
        p.GuideFinished = true;
        p.UnLockBuilding("Armory");
        p.Medal = 6;
        p.Cipee = 26;
        p.Hiralion = 2;
        for (const char* piece :
             {"RustedSword", "HuntingKnife", "SoldiersSword", "DuellistsRapier", "CrackedStaff", "HazelRod",
              "LinenGarb", "PaddedJack", "Saline", "RedTonic", "WolfTooth", "TinkersKit", "HerbPouch"})
            p.UnLockEquip(piece);
        for (const auto& [slot, piece] :
             {std::pair{0, "DuellistsRapier"}, {1, "PaddedJack"}, {2, "WolfTooth"}, {3, "HerbPouch"}, {4, "RedTonic"}})
            p.SetDefaultEquip(piece, slot);
    });
    ArmoryScene& armory = game.Open<ArmoryScene>(UIViewName::ArmoryScene);
    armory.EnterScene(std::nullopt, kind);
    return armory;
}

void ShowPiece(GalleryEquipTree& tree, const std::string& id) {
    Driver::Step();
    Driver::Click(*tree.EquiIcons().At(id));
}

void AddArmoryShots(Shots& shots) {
    shots.Add("ArmoryScene", [](HeadlessGame& game) { OpenArmory(game); });
    shots.Add("ArmoryScene-staves", [](HeadlessGame& game) { OpenArmory(game).SelWeaponTree(1); });
    shots.Add("ArmoryScene-armour", [](HeadlessGame& game) { OpenArmory(game, "Armor"); });
    shots.Add("ArmoryScene-potions", [](HeadlessGame& game) { OpenArmory(game, "Potion"); });
    shots.Add(
        "ArmoryScene-trinkets", [](HeadlessGame& game) { OpenArmory(game, "Trinket"); }, 1);
    shots.Add("ArmoryScene-forge", [](HeadlessGame& game) {
        ArmoryScene& armory = OpenArmory(game);
        ShowPiece(*armory.WeaponTree2, "WoodsmansAxe");
    });
    shots.Add("ArmoryScene-needsEarlier", [](HeadlessGame& game) {
        ArmoryScene& armory = OpenArmory(game);
        ShowPiece(*armory.WeaponTree2, "CavalrySabre");
    });
    shots.Add("ArmoryScene-owned", [](HeadlessGame& game) {
        ArmoryScene& armory = OpenArmory(game);
        ShowPiece(*armory.WeaponTree2, "DuellistsRapier");
    });
    shots.Add("ArmoryScene-trinket", [](HeadlessGame& game) {
        ArmoryScene& armory = OpenArmory(game, "Trinket");
        Driver::Step(3);
        Driver::Click(*armory.UIGalleryTrinketList->TrinketCards.at(2));
    });
}

} // namespace

void AddHubShots(Shots& shots) {
    AddArmoryShots(shots);
    AddTaskShots(shots);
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
