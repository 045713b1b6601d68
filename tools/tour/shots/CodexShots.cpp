#include "client/screens/codex/GalleryEquipTree.h"
#include "client/screens/codex/UIDialogue.h"
#include "client/screens/codex/UIGallery.h"
#include "client/screens/codex/UIGalleryEquip.h"
#include "client/screens/codex/UIGalleryMonster.h"
#include "client/screens/codex/UISetting.h"
#include "client/screens/hub/MainScene.h"
#include "tour/Shots.h"

namespace Quorin {

namespace {

UIGalleryEquip& OpenEquipment(HeadlessGame& game) {
    UIGallery& codex = game.Open<UIGallery>(UIViewName::UIGallery);
    codex.ShowGalleryByTitle("L1TitleEquip");
    return *dynamic_cast<UIGalleryEquip*>(codex.UIGalleryEquip);
}

void AddCodexEquipmentShots(Shots& shots) {
    // Opened from the start screen, before any slot is entered.
    shots.Add("UIGalleryEquip", [](HeadlessGame& game) { OpenEquipment(game); });
    shots.Add("UIGalleryEquip-staves", [](HeadlessGame& game) {
        game.VeteranProfile();
        OpenEquipment(game).SelWeaponTree(1);
    });
    shots.Add("UIGalleryEquip-armour", [](HeadlessGame& game) {
        game.VeteranProfile();
        OpenEquipment(game).ShowEquipTree(true, "L2TitleArmor");
    });
    shots.Add("UIGalleryEquip-potions", [](HeadlessGame& game) {
        game.VeteranProfile();
        OpenEquipment(game).ShowEquipTree(true, "L2TitlePotion");
    });
    shots.Add(
        "UIGalleryEquip-trinkets",
        [](HeadlessGame& game) {
            game.VeteranProfile();
            OpenEquipment(game).ShowEquipTree(true, "L2TitleTrinket");
        },
        1);
    shots.Add("UIGalleryEquip-details", [](HeadlessGame& game) {
        game.VeteranProfile();
        OpenEquipment(game);
        game.Open<UIGallery>(UIViewName::UIGallery).ShowEquip(std::string("Mirrorblade"));
    });
}

UIGallery& OpenGallery(HeadlessGame& game) {
    game.VeteranProfile();
    MainScene::Open();
    return game.Open<UIGallery>(UIViewName::UIGallery);
}

void AddGalleryShots(Shots& shots) {
    shots.Add("UIGallery", [](HeadlessGame& game) { OpenGallery(game).ShowHero("Pippa"); });
    shots.Add("UIGallery-newProfile",
              [](HeadlessGame& game) { game.Open<UIGallery>(UIViewName::UIGallery).ShowGallery(false); });
    shots.Add(
        "UIGallery-monsters", [](HeadlessGame& game) { OpenGallery(game).ShowMonster("Hog"); }, 1);
    shots.Add(
        "UIGallery-bosses",
        [](HeadlessGame& game) {
            UIGallery& codex = OpenGallery(game);
            codex.ShowBoss("AmirSaud");
            auto& info = *static_cast<UIGalleryMonster*>(codex.UIGalleryBoss)->GalleryMonsterInfo;
            Driver::Wait(0.5f);
            Driver::Click(*info.BossPartIconsUnsel.at(2));
            Driver::Click(*info.UIGallyMosterSkills->SkillIcons.at(0));
        },
        1);
}

} // namespace

void AddCodexShots(Shots& shots) {
    AddGalleryShots(shots);
    AddCodexEquipmentShots(shots);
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
