/*
 * Registers the pictures of the gallery, the dialogues, the settings and the manual. A shot
 * usually chooses its profile first, then opens the home base if the view is to lie over it, then
 * the view itself, and last moves it to the wanted tab, card or page; shots of the start screen
 * leave out the first two steps. Small helpers share these openings, and fixed waits give a view
 * time to move on before a click or the picture.
 */
#include "client/screens/codex/GalleryEquipTree.h"
#include "client/screens/codex/UIDialogue.h"
#include "client/screens/codex/UIGallery.h"
#include "client/screens/codex/UIGalleryEnchant.h"
#include "client/screens/codex/UIGalleryEquip.h"
#include "client/screens/codex/UIGalleryMonster.h"
#include "client/screens/codex/UIInstruction.h"
#include "client/screens/codex/UISetting.h"
#include "client/screens/hub/MainScene.h"
#include "data/ClientConfig.h"
#include "engine/ui/Dropdown.h"
#include "progression/requests/ClientCore.h"
#include "tour/Shots.h"

namespace Quorin {

namespace {

// The tab is shown before its pane is fetched. Callers get a reference to the gallery's own pane,
// not a copy, so what they change is what the picture shows. No profile is chosen here, which lets
// the same helper serve the start screen and a veteran's game.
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
        // OpenEquipment returns only the pane, so the gallery is asked for again to reach
        // ShowEquip.
        game.Open<UIGallery>(UIViewName::UIGallery).ShowEquip(std::string("Mirrorblade"));
    });
}

// Prepares a veteran's profile and then the home base beneath the gallery, in that order, so that
// the scene opens with the profile already in play.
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
            // The boss pane is a UIGalleryMonster as well, which is why a boss's details are
            // reached through the monster's panel.
            auto& info = *static_cast<UIGalleryMonster*>(codex.UIGalleryBoss)->GalleryMonsterInfo;
            Driver::Wait(0.5f);
            // The third part is chosen before the first skill icon is clicked, so that the click
            // falls on the skills as they stand with that part selected.
            Driver::Click(*info.BossPartIconsUnsel.at(2));
            Driver::Click(*info.UIGallyMosterSkills->SkillIcons.at(0));
        },
        1);
}

// Leaves the profile to the caller, so that a shot can open a tab with none in play.
void OpenCodexOn(HeadlessGame& game, const std::string& tab) {
    game.Open<UIGallery>(UIViewName::UIGallery).ShowGalleryByTitle(tab);
}

void AddOfficerAndEffectPaneShots(Shots& shots) {
    shots.Add("UIGallery-officers", [](HeadlessGame& game) {
        game.VeteranProfile();
        OpenCodexOn(game, "L1TitleManager");
        game.Open<UIGallery>(UIViewName::UIGallery).ShowManagerCard("Diplomatist");
    });
    // Opened from the start screen, with nobody's profile in play.
    shots.Add("UIGallery-officersAtStart", [](HeadlessGame& game) { OpenCodexOn(game, "L1TitleManager"); });
    shots.Add("UIGallery-enchantments", [](HeadlessGame& game) {
        game.VeteranProfile();
        OpenCodexOn(game, "L1TitleEnchant");
    });
    shots.Add("UIGallery-specialEnchantments", [](HeadlessGame& game) {
        game.VeteranProfile();
        OpenCodexOn(game, "L1TitleEnchant");
        // A cast to a reference throws std::bad_cast if the pane is of another type, so the shot
        // cannot go on with a wrong one.
        dynamic_cast<UIGalleryEnchant&>(*game.Open<UIGallery>(UIViewName::UIGallery).UIGalleryEnchant)
            .ShowEnchantAttrs("Special");
    });
    shots.Add("UIGallery-passives", [](HeadlessGame& game) {
        game.VeteranProfile();
        OpenCodexOn(game, "L1TitlePassive");
    });
}

} // namespace

void AddCodexShots(Shots& shots) {
    AddGalleryShots(shots);
    AddOfficerAndEffectPaneShots(shots);
    AddCodexEquipmentShots(shots);
    shots.Add("UIDialogue", [](HeadlessGame& game) {
        game.NewProfile();
        MainScene::Open();
        UIDialogue& dialogue = game.Open<UIDialogue>(UIViewName::UIDialogue, CanvasType::TipCanvas);
        dialogue.PlayerDialogue(603);
        Driver::Wait(10);
    });
    // After a run in which two of four heroes fell.
    shots.Add("UIDialogue-outcome", [](HeadlessGame& game) {
        game.NewProfile();
        MainScene::Open();
        // Set after the profile, whose ID it carries, and before the dialogue starts, so that the
        // outcome is already there when the dialogue plays.
        ClientCore::Instance().LastRunOutcome = RunOutcome{game.Me().ID, 4, 2};
        UIDialogue& dialogue = game.Open<UIDialogue>(UIViewName::UIDialogue, CanvasType::TipCanvas);
        dialogue.PlayerDialogue(101);
        Driver::Wait(10);
    });
    shots.Add("UISetting", [](HeadlessGame& game) {
        game.NewProfile();
        MainScene::Open();
        UISetting& settings = game.Open<UISetting>(UIViewName::UISetting);
        settings.EnterSetting();
        settings.SwitchSound();
    });
    shots.Add("UISetting-list", [](HeadlessGame& game) {
        game.NewProfile();
        MainScene::Open();
        UISetting& settings = game.Open<UISetting>(UIViewName::UISetting);
        settings.EnterSetting();
        Driver::Click(*settings.ResDropdown);
    });
    shots.Add("UISetting-giveUp", [](HeadlessGame& game) {
        // Begins a run in place of the home base, so that there is one to give up.
        game.StartRun();
        UISetting& settings = game.Open<UISetting>(UIViewName::UISetting);
        settings.EnterSetting();
        settings.WetherGiveUpGame();
    });
    // The manual over the home base, at the start of each chapter, and at a section with several pages.
    // No section is named: the first is wanted.
    const auto manualAt = [](HeadlessGame& game, const std::string& chapter, std::string section = {}) {
        game.NewProfile();
        MainScene::Open();
        // An empty name is replaced by the chapter's first section, which must exist for at(0) to
        // succeed. `section` is a copy, so the caller's text is unaffected.
        if (section.empty()) section = ClientConfig::GetL2Titles(chapter).at(0);
        game.Open<UIInstruction>(UIViewName::UIInstruction).EnterUIInstructionWithPostion(chapter, section, 0);
        Driver::Wait(0.5f);
    };
    shots.Add("UIInstruction", [](HeadlessGame& game) {
        game.NewProfile();
        MainScene::Open();
        game.Open<UIInstruction>(UIViewName::UIInstruction).EnterUIInstruction();
        Driver::Wait(0.5f);
    });
    // Each lambda copies its chapter and manualAt, as both are locals that do not outlast this
    // function.
    for (const std::string chapter : {"Move", "Damage", "Status", "Battle", "UI", "Trial"})
        shots.Add("UIInstruction-" + chapter, [=](HeadlessGame& game) { manualAt(game, chapter); });
    shots.Add("UIInstruction-Keeper", [=](HeadlessGame& game) { manualAt(game, "Battle", "Keeper"); });
}

} // namespace Quorin
