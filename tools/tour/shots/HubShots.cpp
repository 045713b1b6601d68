/*
 * Registers the shots of the home buildings, the task book, the reward chest, the challenges and
 * the last battle. Small openers do the shared work: they open a view, enter it and return it by
 * reference, so that a shot can go on to click, hover or refresh it. OpenLair, OpenFactionHall and
 * OpenStatues load no profile, so their callers have to do that first. State that a scene should
 * show from the start is arranged on the player before the scene is entered, and later changes are
 * followed by a refresh.
 */
#include "client/screens/codex/GalleryEquipTree.h"
#include "client/screens/codex/GalleryManagerCard.h"
#include "client/screens/codex/UIGalleryTrinketList.h"
#include "client/screens/hub/ArmoryScene.h"
#include "client/screens/hub/FactionFlag.h"
#include "client/screens/hub/FactionScene.h"
#include "client/screens/hub/InnScene.h"
#include "client/screens/hub/MainScene.h"
#include "client/screens/hub/OfficerScene.h"
#include "client/screens/hub/StatueScene.h"
#include "client/screens/hub/TrainingCamp.h"
#include "client/screens/hub/tasks/RewardScene.h"
#include "client/screens/hub/tasks/TaskInfoPage.h"
#include "client/screens/hub/tasks/TaskScene.h"
#include "client/screens/run/FactionEquipIcon.h"
#include "client/screens/run/FixedModeScene.h"
#include "client/screens/run/GeneralFlag.h"
#include "client/screens/run/UILastBattle.h"
#include "client/widgets/cards/AwardCards.h"
#include "client/widgets/cards/UIHeroOrEquipCard.h"
#include "client/widgets/controls/LvUpModel.h"
#include "client/widgets/frame/SceneTitle.h"
#include "client/widgets/icons/Icons.h"
#include "engine/ui/ScrollView.h"
#include "progression/profile/Player.h"
#include "progression/server/FakeServer.h"
#include "support/client/FinishedTasks.h"
#include "support/client/RunScenes.h"
#include "tour/Shots.h"

namespace Quorin {

namespace {

// The stage is reached first, then its tasks are finished, and only then is the book entered, so
// that it opens on the final state. An empty list leaves the stage as SkipToTaskStage made it.
TaskScene& OpenBook(HeadlessGame& game, int stage, std::initializer_list<int> done, bool atHome = true) {
    game.NewProfile();
    MainScene::Open();
    SkipToTaskStage(stage);
    FinishTasks(done);
    TaskScene& book = game.Open<TaskScene>(UIViewName::TaskScene);
    book.EnterScene(atHome);
    return book;
}

// Every key gets the same amount, 25, whatever the type of reward. The wait at the end gives the
// chest time before a caller clicks something in it, as HeroAndEquipDetails does.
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
        // The book has already been entered by now, so the claimed reward and the progress of 26
        // need the Refresh below to show up in it.
        TaskMannager::Instance().ReceiveSubTaskReward(101);
        TaskMannager::Instance().Refresh(InteractType::Reduce, TaskOBJName::battleCard, 26);
        book.Refresh();
    });
    shots.Add("TaskScene-complete", [](HeadlessGame& game) { OpenBook(game, 7, {701, 702, 703, 704, 705}); });
    // The false is atHome: the book is entered as it is during a run, not from home.
    shots.Add("TaskScene-inRun", [](HeadlessGame& game) { OpenBook(game, 6, {602}, false); });
    shots.Add("TaskInfoPage", [](HeadlessGame& game) { OpenBook(game, 6, {}).TaskInfoPage->Open(0, 2, 603); });

    using enum RewardTypeEnum;
    shots.Add("RewardScene", [](HeadlessGame& game) { OpenChest(game, Currency, {"Medal", "Cipee", "Hiralion"}); });
    shots.Add("RewardScene-faction", [](HeadlessGame& game) { OpenChest(game, Faction, {"Chantigard"}); });
    shots.Add("RewardScene-building", [](HeadlessGame& game) { OpenChest(game, Building, {"Armory"}); });
    shots.Add("RewardScene-hero", [](HeadlessGame& game) { OpenChest(game, Hero, {"Charles"}); });
    shots.Add("HeroAndEquipDetails", [](HeadlessGame& game) {
        // Clicks the card that GetInChildren finds in the reward list. The chest holds a single
        // hero, so there is no doubt which card that is.
        Driver::Click(*OpenChest(game, Hero, {"Charles"}).RewardList->GetInChildren<UIHeroOrEquipCard>());
    });
}

TrainingCamp& OpenCamp(HeadlessGame& game) {
    game.VeteranProfile();
    TrainingCamp& camp = game.Open<TrainingCamp>(UIViewName::TrainningCamp);
    camp.EnterScene();
    return camp;
}

// The optional has three cases. Left out, the profile gets no entry for the challenge; false
// records a win whose chest is still closed; true records a win with the chest already opened. The
// entry is added before the scene is entered, so the scene starts with it.
FixedModeScene& OpenChallenge(HeadlessGame& game, int challenge, std::optional<bool> passed = {}) {
    game.VeteranProfile();
    if (passed) game.Arrange([&](Player& p) { p.PassFixdModeAndReward.Add(challenge, *passed); });
    FixedModeScene& scene = game.Open<FixedModeScene>(UIViewName::BattleFixedScene);
    scene.EnterScene();
    scene.SelectFixedMode(std::to_string(challenge));
    return scene;
}

// Unlike OpenCamp and OpenChallenge this loads no profile, because its callers need different ones
// and arrange them before the lair is entered.
UILastBattle& OpenLair(HeadlessGame& game) {
    UILastBattle& lair = game.Open<UILastBattle>(UIViewName::UILastBattle);
    lair.EnterUILastBttle();
    return lair;
}

void AddTrainingShots(Shots& shots) {
    shots.Add("TrainingCamp", [](HeadlessGame& game) { OpenCamp(game); });
    shots.Add(
        "TrainingCamp-fixed", [](HeadlessGame& game) { Driver::Click(*OpenCamp(game).Flags[1]); }, 1);
    // Even challenges are won with the chest opened and odd ones are won with it still closed.
    // Challenge 4 passes true, since 4 % 2 is 0, and challenge 3 passes false.
    for (int challenge = 1; challenge <= 8; ++challenge) {
        shots.Add(
            "FixedModeScene-" + std::to_string(challenge),
            [challenge](HeadlessGame& game) { OpenChallenge(game, challenge, challenge % 2 == 0); }, 1);
    }
    // Challenge 3 stays selected while the pointer rests on the flag at index 4, so the picture
    // holds a selection and a hover at once.
    shots.Add("FixedModeScene", [](HeadlessGame& game) { Driver::Hover(*OpenChallenge(game, 3, true).Flags[4]); });
    // Won, and the chest not yet opened: it plays its animation.
    shots.Add(
        "FixedModeScene-chest", [](HeadlessGame& game) { OpenChallenge(game, 7, false); }, 1);
    // No result is passed, so this shot records no win for challenge 1 before its chest is
    // clicked.
    shots.Add("FixedModeScene-preview", [](HeadlessGame& game) { Driver::Click(*OpenChallenge(game, 1).ChestBtn); });
    shots.Add("FixedModeScene-hero", [](HeadlessGame& game) { Driver::Click(*OpenChallenge(game, 5).HeroCards[1]); });
    shots.Add("FixedModeScene-equip", [](HeadlessGame& game) { Driver::Click(*OpenChallenge(game, 6).EquipIcons[1]); });
    // OpenChallenge would load the veteran profile, so the hard-core one is set up here by hand.
    // No challenge is selected, which leaves the scene as it looks on entry.
    shots.Add("FixedModeScene-hardCore", [](HeadlessGame& game) {
        game.NewProfile(true);
        game.Open<FixedModeScene>(UIViewName::BattleFixedScene).EnterScene();
    });
    shots.Add("UILastBattle", [](HeadlessGame& game) {
        game.VeteranProfile();
        OpenLair(game);
    });
    shots.Add("UILastBattle-won", [](HeadlessGame& game) {
        game.VeteranProfile();
        game.Arrange([](Player& p) { p.CompleteFinalTrial = true; });
        OpenLair(game);
    });
    shots.Add("UILastBattle-hardCore", [](HeadlessGame& game) {
        game.NewProfile(true);
        // The effects have to be in HardCoreInfo before the lair is entered. The driver then steps
        // before the click, which needs at least two children in the container.
        game.Arrange([](Player& p) {
            p.HardCoreInfo->battleEffects = {{"Titanium", 2}, {"StrongMonster", 1}, {"ArcaneBarrier", 3}};
        });
        UILastBattle& lair = OpenLair(game);
        Driver::Step(2);
        Driver::Click(*lair.EffectContainer->Children().at(1));
    });
}

// Rooms are added before guests move in, because a guest's place in the list is the number of the
// room. With 3 rooms and Charles and Melissa, Charles goes to room 0, Melissa to room 1, and the
// call fills no other. The rooms come on top of those that the profile already has.
InnScene& OpenInn(HeadlessGame& game, int rooms, const std::vector<std::string>& guests) {
    game.VeteranProfile();
    game.Arrange([&](Player& p) {
        for (int i = 0; i < rooms; ++i) p.InnAddRoom();
        for (std::size_t i = 0; i < guests.size(); ++i) p.InnRoomHeroChange(static_cast<int>(i), guests[i]);
    });
    InnScene& inn = game.Open<InnScene>(UIViewName::InnScene);
    inn.EnterScene();
    return inn;
}

OfficerScene& OpenLodge(HeadlessGame& game) {
    game.VeteranProfile();
    game.Arrange([](Player& p) { p.SetDefaultOfficer("VaultGuard"); });
    OfficerScene& lodge = game.Open<OfficerScene>(UIViewName::OfficerScene);
    lodge.EnterScene();
    return lodge;
}

void AddInnAndOfficerShots(Shots& shots) {
    shots.Add(
        "InnScene",
        [](HeadlessGame& game) {
            OpenInn(game, 3, {"Charles", "Melissa"});
        },
        1);
    shots.Add(
        "InnScene-full",
        [](HeadlessGame& game) {
            OpenInn(game, 5, {"Charles", "Melissa", "Pippa", "Barlok"});
        },
        1);
    // Charles has room 0, so the click goes to room 1, where this shot has put nobody.
    shots.Add("InnScene-picker", [](HeadlessGame& game) { OpenInn(game, 2, {"Charles"}).RoomClick(1); });
    shots.Add("InnScene-tight", [](HeadlessGame& game) {
        // OpenInn loads the profile and enters the scene in one go, which leaves no moment to
        // lower Cipee in between. The steps are therefore written out, with the money set before
        // the scene is entered.
        game.VeteranProfile();
        game.Arrange([](Player& p) { p.Cipee = 4; });
        game.Open<InnScene>(UIViewName::InnScene).EnterScene();
    });
    shots.Add("OfficerScene", [](HeadlessGame& game) { OpenLodge(game); });
    shots.Add("OfficerScene-locked", [](HeadlessGame& game) {
        OfficerScene& lodge = OpenLodge(game);
        // The card is set directly and not through a click, so the scene has to be told to refresh
        // before it shows the choice.
        lodge.CurAwardCard = AwardCard::CreatAwardCard("Heretic");
        lodge.Refresh();
    });
    shots.Add("OfficerScene-tooDear", [](HeadlessGame& game) {
        OfficerScene& lodge = OpenLodge(game);
        // Cipee drops to 30 after the scene was entered, and the Refresh at the end brings both
        // this and the new card into view. The scroll moves the list to the ambassador's own card,
        // looked up by name, so that it is visible.
        game.Arrange([](Player& p) { p.Cipee = 30; });
        lodge.CardList->GetInParents<ScrollView>()->ScrollTo(lodge.Cards.At("RoyalAmbassador")->GetNode());
        lodge.CurAwardCard = AwardCard::CreatAwardCard("RoyalAmbassador");
        lodge.Refresh();
    });
}

// The caller loads and arranges the profile. Auland gets no click, which leaves the hall on what
// it opens with. Any other name must match the Faction of one of the flags, because the result of
// the search is used directly. The step comes before the search.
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
    // Icons are matched by the first part of their idol info, so the caller passes that name, such
    // as ATK or PT. It has to exist among the icons, and it is clicked even if the scene already
    // starts on it.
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
            // Four level-ups are made on the player before the hall opens, so the hall has only
            // the end result to draw.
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
    // The server fails at the request, which the hall otherwise refuses without a word.
    shots.Add(
        "FactionScene-failed",
        [](HeadlessGame& game) {
            game.VeteranProfile();
            // This is the same text that the handler below throws, so keep the two alike. The
            // handler must be in place before the click, which sets off the request.
            game.Excused.emplace_back("the faction table broke");
            FakeServer::Instance().GetByName<ComponentWithNetwork>("Player")->OnReq(
                "FactionLevelUp",
                [](IReadableBuffer&, IWriteableBuffer&) { throw std::runtime_error("the faction table broke"); });
            Driver::Click(*OpenFactionHall(game, "Auland").LevelUPMode->UpGradeBtn);
        },
        0.3f);
    // Add returns the shot it has registered, and the reference is kept to set ShowsFolder on it
    // below.
    Shots::Shot& unsaved = shots.Add(
        "FactionScene-unsaved",
        [](HeadlessGame& game) {
            game.VeteranProfile();
            // Takes the owner's write permission from the profile's save file, so that the
            // level-up clicked next cannot be stored. This follows VeteranProfile because the path
            // is built from the player's ID.
            std::filesystem::permissions(FakeSessionContainer::SlotFile(game.Me().ID),
                                         std::filesystem::perms::owner_write, std::filesystem::perm_options::remove);
            Driver::Click(*OpenFactionHall(game, "Auland").LevelUPMode->UpGradeBtn);
        },
        1.5f);
    // The warning names the file that could not be written.
    unsaved.ShowsFolder = true;
    shots.Add(
        "FactionScene-locked",
        [](HeadlessGame& game) {
            RunScenes::Novice(game);
            OpenFactionHall(game, "RavenEye");
        },
        0.3f);
    shots.Add("StatueScene", [](HeadlessGame& game) {
        game.VeteranProfile();
        // Two statues get different levels, 2 and 5, while only ATK is clicked, so the row shows
        // both next to the chosen one.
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

/// Half way up the blades and the staves, with a few trinkets and the first potions.
ArmoryScene& OpenArmory(HeadlessGame& game, const std::optional<std::string>& kind = {}) {
    game.NewProfile();
    game.Arrange([](Player& p) {
        // A new profile brings none of this along, so the guide is marked as finished and the
        // building is unlocked here, ahead of the equipment.
        p.GuideFinished = true;
        p.UnLockBuilding("Armory");
        p.Medal = 6;
        p.Cipee = 26;
        p.Hiralion = 2;
        for (const char* piece :
             {"RustedSword", "HuntingKnife", "SoldiersSword", "DuellistsRapier", "CrackedStaff", "HazelRod",
              "LinenGarb", "PaddedJack", "Saline", "RedTonic", "WolfTooth", "TinkersKit", "HerbPouch"})
            p.UnLockEquip(piece);
        // Each piece put into a slot is also in the unlock list above, and unlocking comes first.
        // Keep it so when changing either list.
        for (const auto& [slot, piece] :
             {std::pair{0, "DuellistsRapier"}, {1, "PaddedJack"}, {2, "WolfTooth"}, {3, "HerbPouch"}, {4, "RedTonic"}})
            p.SetDefaultEquip(piece, slot);
    });
    ArmoryScene& armory = game.Open<ArmoryScene>(UIViewName::ArmoryScene);
    // Without a kind the scene picks its own starting page. Shots that need another page pass its
    // name, such as Trinket.
    armory.EnterScene(std::nullopt, kind);
    return armory;
}

// Steps the driver once before it looks up the icon. The id must belong to the given tree, so a
// piece from another tree cannot be shown this way.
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
        // The axe is not among the pieces that OpenArmory unlocks. The same goes for the sabre in
        // the next shot, while the rapier in the one after is unlocked and worn.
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
        // The driver steps before the list is read, which must hold at least three cards for index
        // 2.
        Driver::Step(3);
        Driver::Click(*armory.UIGalleryTrinketList->TrinketCards.at(2));
    });
}

} // namespace

// The order of these calls is the order in which the groups are registered.
void AddHubShots(Shots& shots) {
    AddArmoryShots(shots);
    AddTaskShots(shots);
    AddTrainingShots(shots);
    AddInnAndOfficerShots(shots);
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
        // The won trial is set before the scene opens, so it opens with the victory already in the
        // profile.
        game.Arrange([](Player& p) { p.CompleteFinalTrial = true; });
        MainScene::Open();
    });
}

} // namespace Quorin
