/*
 * Drives the armory by clicks and compares what its widgets show with what the player record
 * holds. All but the locked-armory test start from one prepared profile, then enter the armory
 * directly, from the main scene or from the team screen. Tree icons and trinket cards are looked
 * up by equipment id, clicked, and the outcome is read back from the client's player. The profile
 * has to be arranged before the screen opens, since locks, highlights and default marks depend on
 * what the player owns and can pay.
 */
#include "client/screens/hub/ArmoryScene.h"

#include "RunScreenTest.h"
#include "battle/records/Equip.h"
#include "client/screens/codex/GalleryEquipTree.h"
#include "client/screens/codex/TitleBtns.h"
#include "client/screens/codex/UIGalleryTrinketList.h"
#include "client/screens/hub/MainScene.h"
#include "client/screens/run/UIAdjustTeam.h"
#include "client/widgets/cards/UIHeroOrEquipCard.h"
#include "client/widgets/controls/LvUpModel.h"
#include "client/widgets/controls/SelectFrame.h"
#include "client/widgets/equipment/EquipInfo.h"
#include "client/widgets/frame/SceneTitle.h"
#include "client/widgets/icons/Icons.h"

namespace Quorin {
namespace {

using Slots = std::vector<std::optional<std::string>>;

class ArmoryTest : public RunScreenTest {
protected:
    /// Past the tutorial with the armory open, 12 cipee, the two free first pieces and a rusted sword by default.
    void Smith() {
        game.NewProfile();
        game.Arrange([](Player& p) {
            p.GuideFinished = true;
            p.UnLockBuilding("Armory");
            // The amount is chosen to tell price and order apart: 12 covers the hunting knife at 5
            // or the stiletto at 10, but after the knife only 7 are left, too few for the
            // stiletto.
            p.Cipee = 12;
            p.Medal = p.Hiralion = 0;
            for (const char* piece : {"RustedSword", "WolfTooth", "LinenGarb"}) p.UnLockEquip(piece);
            // Slot 0 is the weapon's place among the defaults, the same index that the tests read
            // through Defaults().
            p.SetDefaultEquip("RustedSword", 0);
        });
    }

    // Enters the way a visit from the home base does, without going through the main scene.
    // ShowEquipTree is the other way in, used when a kind or piece is already known.
    ArmoryScene& Open() {
        ArmoryScene& armory = game.Open<ArmoryScene>(UIViewName::ArmoryScene);
        armory.EnterScene();
        Driver::Step();
        return armory;
    }

    static EquipIcon& Icon(GalleryEquipTree& tree, const std::string& id) { return *tree.EquiIcons().At(id); }

    // Relies on each card in the list holding an Equip, because the cast is dereferenced
    // unchecked. An id without a card throws, so the test fails with the id in its message.
    static UIHeroOrEquipCard& Card(ArmoryScene& armory, const std::string& id) {
        for (UIHeroOrEquipCard* card : armory.UIGalleryTrinketList->TrinketCards)
            if (std::dynamic_pointer_cast<Equip>(card->GetElem())->ID == id) return *card;
        throw std::runtime_error("no card of " + id);
    }

    // The enum value doubles as the index of the tab button, so the order of ContentType has to
    // match the order of L2TitleBtns.
    static void Tab(ArmoryScene& armory, ArmoryScene::ContentType type) {
        Driver::Click(*armory.L2TitleBtnList->L2TitleBtns.at(static_cast<std::size_t>(type))->Btn);
        Driver::Step();
    }

    // Reads the player afresh on each call, so an expectation after a click sees the new state. An
    // empty slot is nullopt; slot 0 holds the weapon, slots 2 and 3 the trinkets.
    Slots Defaults() const { return game.Me().GetDefaultEquips(); }
};

TEST_F(ArmoryTest, TheHomeBaseOpensItOnTheBladesAndItLeadsBack) {
    Smith();
    MainScene::Open();
    Driver::Step();
    const auto& sites = View<MainScene>(UIViewName::MainScene).SceneTitles;
    // Finds the building by its scene name, so the order of the titles in the main scene does not
    // matter.
    Click(*(*std::ranges::find(sites, SceneNameEnum::Armory, &SceneTitle::sceneName))->TitleObj);
    ASSERT_TRUE(game.IsOpen(UIViewName::ArmoryScene));
    ArmoryScene& armory = View<ArmoryScene>(UIViewName::ArmoryScene);

    EXPECT_TRUE(IsShown(armory.WeaponTree2));
    EXPECT_FALSE(IsShown(armory.WeaponTree1));
    // The button of a tree is shown only while the other tree is open, and the selected mark
    // belongs to the tree on view. With tree 2 open that means Weapon2Selected together with
    // WeaponTree1Btn.
    EXPECT_TRUE(IsShown(armory.Weapon2Selected) && IsShown(armory.WeaponTree1Btn));
    EXPECT_FALSE(IsShown(armory.Weapon1Selected) || IsShown(armory.WeaponTree2Btn));
    EXPECT_TRUE(armory.L2TitleBtnList->L2TitleBtns[0]->Selected->IsActive());

    // Owned and chosen; payable at 5 of 12 cipee; waiting for the hunting knife, although 10 cipee would do.
    EquipIcon& rusted = Icon(*armory.WeaponTree2, "RustedSword");
    EXPECT_TRUE(rusted.IsDefault());
    EXPECT_FALSE(rusted.LockObj->IsActive() || rusted.HighlightFrame->IsActive());
    EXPECT_TRUE(Icon(*armory.WeaponTree2, "HuntingKnife").HighlightFrame->IsActive());
    // The lock stands for a missing forerunner and not for a price that is too high: once the
    // knife is forged, the lock goes although the cipee no longer suffice.
    EXPECT_TRUE(Icon(*armory.WeaponTree2, "Stiletto").LockObj->IsActive());
    EXPECT_FALSE(Icon(*armory.WeaponTree2, "HuntingKnife").IsDefault());

    Click(*armory.WeaponTree1Btn);
    EXPECT_TRUE(IsShown(armory.WeaponTree1) && IsShown(armory.Weapon1Selected) && IsShown(armory.WeaponTree2Btn));
    EXPECT_FALSE(IsShown(armory.WeaponTree2));
    // Back from another tab, the weapons open on the staves unless the blades were shown last.
    Tab(armory, ArmoryScene::ContentType::L2TitleArmor);
    // On failure the message gives the point where the tab button was clicked, which helps to tell
    // a click that missed from a tab that did not switch.
    EXPECT_EQ(armory.CurrentType, "L2TitleArmor")
        << Driver::Spot(*armory.L2TitleBtnList->L2TitleBtns[1]->Btn).Point.x << ","
        << Driver::Spot(*armory.L2TitleBtnList->L2TitleBtns[1]->Btn).Point.y;
    EXPECT_TRUE(IsShown(armory.ArmorTree) && !IsShown(armory.WeaponBtns));
    Tab(armory, ArmoryScene::ContentType::L2TitleWeapon);
    // The staves were on view when the weapon tab was left, so they come back.
    EXPECT_TRUE(IsShown(armory.WeaponTree1));

    Click(*armory.Frame->ReturnBtn);
    EXPECT_TRUE(game.IsOpen(UIViewName::MainScene));
    EXPECT_FALSE(game.IsOpen(UIViewName::ArmoryScene));
}

TEST_F(ArmoryTest, ASecondReturnClickLeavesOnlyOnce) {
    Smith();
    ArmoryScene& armory = Open();
    int left = 0;
    armory.Action_Exit = [&left] { ++left; };
    armory.ExitScene();
    // No frame passes between the two calls, so the second one comes before the screen has had
    // time to close. The callback must still run exactly once.
    armory.ExitScene();
    WaitForScreen();
    EXPECT_EQ(left, 1);
    EXPECT_FALSE(game.IsOpen(UIViewName::ArmoryScene));
}

TEST_F(ArmoryTest, ALockedArmoryTurnsThePlayerAway) {
    game.NewProfile();
    // The building stays locked because this profile skips Smith(). EnterScene itself makes the
    // check, so opening the armory directly does not get around it.
    game.Open<ArmoryScene>(UIViewName::ArmoryScene).EnterScene();
    Driver::Step(3);
    EXPECT_TRUE(Shows(ClientConfig::Translation("NeedUnLockBuilding")));
    EXPECT_FALSE(game.IsOpen(UIViewName::ArmoryScene));
}

TEST_F(ArmoryTest, ForgingPaysAndLeavesTheDetailsOpenWithTheDefaultSwitch) {
    Smith();
    ArmoryScene& armory = Open();
    LvUpModel& box = *armory.LvUpModel;

    Click(Icon(*armory.WeaponTree2, "Stiletto"));
    EXPECT_TRUE(IsShown(armory.EquipInfoObj) && IsShown(box));
    EXPECT_FALSE(IsShown(armory.WeaponTree2));
    EXPECT_EQ(box.CostTexts[0]->GetText(), "0");
    // The second text is the cipee price. The player has 12 and could pay 10, so the disabled
    // button can only be due to the missing hunting knife.
    EXPECT_EQ(box.CostTexts[1]->GetText(), "10");
    EXPECT_FALSE(box.UpGradeBtn->IsInteractable()) << "the hunting knife comes first";
    // A click on the disabled button must not reach the purchase, so the balance stays at 12.
    Click(*box.UpGradeBtn);
    EXPECT_EQ(game.Me().Cipee, 12);

    Click(*armory.CloseEquipInfoBtn);
    EXPECT_TRUE(IsShown(armory.WeaponTree2) && !IsShown(armory.EquipInfoObj));
    Click(Icon(*armory.WeaponTree2, "HuntingKnife"));
    EXPECT_EQ(armory.EquipInfo->GetEquip()->ID, "HuntingKnife");
    EXPECT_EQ(box.UpGradeTxt->GetText(), "Forge");
    EXPECT_TRUE(box.UpGradeBtn->IsInteractable());
    Click(*box.UpGradeBtn);

    // 12 minus the knife's price of 5.
    EXPECT_EQ(game.Me().Cipee, 7);
    EXPECT_TRUE(game.Me().GetUnLockEquips().Contains("HuntingKnife"));
    EXPECT_TRUE(RunScenes::CopiesAgree(game));
    EXPECT_TRUE(IsShown(armory.EquipInfoObj));
    EXPECT_EQ(armory.EquipInfo->GetEquip()->ID, "HuntingKnife");
    EXPECT_FALSE(IsShown(box));
    // Owning a piece does not make it the default: the frame appears in place of the forge box but
    // is unselected, as the rusted sword still holds slot 0. The other two frames are for
    // trinkets.
    EXPECT_TRUE(IsShown(armory.weaponSelects[0]) && !armory.weaponSelects[0]->IsSelected());
    EXPECT_FALSE(IsShown(armory.weaponSelects[1]) || IsShown(armory.weaponSelects[2]));

    // Now only the price stands between the player and the stiletto: 7 cipee of 10.
    Click(*armory.CloseEquipInfoBtn);
    const EquipIcon& stiletto = Icon(*armory.WeaponTree2, "Stiletto");
    EXPECT_FALSE(stiletto.LockObj->IsActive() || stiletto.HighlightFrame->IsActive());
    // An owned piece shows neither lock nor highlight either, so the colour is what marks the
    // stiletto as not yet owned.
    EXPECT_EQ(stiletto.Img->Color, stiletto.lockColor);
    const auto link = std::ranges::find_if(armory.WeaponTree2->Links, [](const GalleryEquipTree::Link& each) {
        return each.From == "HuntingKnife" && each.To == "Stiletto";
    });
    // Has to stop the test here, because the next line dereferences the iterator.
    ASSERT_NE(link, armory.WeaponTree2->Links.end());
    // The link lights up as soon as the piece it starts from is owned; the stiletto at its far end
    // is still missing.
    EXPECT_TRUE(link->Lit->IsActive() && !link->Dim->IsActive());
}

TEST_F(ArmoryTest, TheDefaultFrameTogglesAWeaponAndMovesATrinket) {
    Smith();
    ArmoryScene& armory = Open();
    Click(Icon(*armory.WeaponTree2, "RustedSword"));
    SelectFrame& weapon = *armory.weaponSelects[0];
    EXPECT_TRUE(weapon.IsSelected());
    // Clicking a selected weapon frame empties slot 0, and clicking it again puts the same piece
    // back.
    Click(weapon);
    EXPECT_EQ(Defaults()[0], std::nullopt);
    EXPECT_FALSE(weapon.IsSelected());
    Click(weapon);
    EXPECT_EQ(Defaults()[0], "RustedSword");

    Click(*armory.CloseEquipInfoBtn);
    Tab(armory, ArmoryScene::ContentType::L2TitleTrinket);
    Click(Card(armory, "WolfTooth"));
    // Trinkets have two frames for their two places: weaponSelects[1] sets default slot 2 and
    // weaponSelects[2] sets slot 3.
    SelectFrame &first = *armory.weaponSelects[1], &second = *armory.weaponSelects[2];
    EXPECT_FALSE(IsShown(weapon));
    EXPECT_TRUE(IsShown(first) && IsShown(second));
    EXPECT_FALSE(first.IsSelected() || second.IsSelected());
    Click(first);
    EXPECT_EQ(Defaults()[2], "WolfTooth");
    // One piece can fill only one place, so choosing the second frame has to clear slot 2 as well
    // as fill slot 3.
    Click(second);
    EXPECT_EQ(Defaults()[2], std::nullopt);
    EXPECT_EQ(Defaults()[3], "WolfTooth");
    EXPECT_TRUE(second.IsSelected() && !first.IsSelected());
    EXPECT_TRUE(RunScenes::CopiesAgree(game));

    Click(*armory.CloseEquipInfoBtn);
    EXPECT_TRUE(IsShown(armory.UIGalleryTrinketList));
    EXPECT_TRUE(Card(armory, "WolfTooth").DefaultObj->IsActive());
    // Smith() does not grant the herb pouch, so its card is masked while the owned wolf tooth is
    // not.
    EXPECT_TRUE(Card(armory, "HerbPouch").BlackMask->IsActive());
    EXPECT_FALSE(Card(armory, "WolfTooth").BlackMask->IsActive());
}

TEST_F(ArmoryTest, TeamAdjustmentOpensItAtAKindOrAPiece) {
    Smith();
    struct Case {
        std::optional<std::string> id, kind;
        // A pointer to the member that should be on view; null stands for the trinket list, which
        // is not a tree.
        GalleryEquipTree* ArmoryScene::*tree;
    };
    const Case cases[] = {
        {std::nullopt, "Weapon", &ArmoryScene::WeaponTree1},
        {"CrackedStaff", "Weapon", &ArmoryScene::WeaponTree1},
        {"HuntingKnife", "Weapon", &ArmoryScene::WeaponTree2},
        {std::nullopt, "Armor", &ArmoryScene::ArmorTree},
        {"Saline", "Potion", &ArmoryScene::PotionTree},
        {std::nullopt, "Trinket", nullptr},
        {"WolfTooth", "Trinket", nullptr},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.id.value_or(*each.kind));
        // The loop does not close the armory between cases, so each case also checks that what the
        // case before it showed is hidden again.
        ArmoryScene& armory = game.Open<ArmoryScene>(UIViewName::ArmoryScene);
        armory.ShowEquipTree(each.id, each.kind);
        Driver::Step();
        // The null test comes first in the expectation, so a null member pointer is never applied
        // to the armory.
        for (GalleryEquipTree* tree : {armory.WeaponTree1, armory.WeaponTree2, armory.ArmorTree, armory.PotionTree})
            EXPECT_EQ(IsShown(tree), each.tree && tree == armory.*each.tree);
        EXPECT_EQ(IsShown(armory.UIGalleryTrinketList), each.tree == nullptr);
        // A given piece only decides which tree opens; its details stay closed.
        EXPECT_FALSE(IsShown(armory.EquipInfoObj));
    }
}

TEST_F(ArmoryTest, TeamAdjustmentGetsItsChoiceBackWhenTheArmoryCloses) {
    Smith();
    MainScene::Open();
    Driver::Step();
    View<MainScene>(UIViewName::MainScene).EnterBattle();
    WaitForScreen();
    ASSERT_TRUE(game.IsOpen(UIViewName::UIAdjustTeam));
    UIAdjustTeam& team = View<UIAdjustTeam>(UIViewName::UIAdjustTeam);
    ASSERT_EQ(team.EquipIcons[0]->GetInfo()->ID, "RustedSword");

    Click(*team.EquipIcons[0]);
    ASSERT_TRUE(game.IsOpen(UIViewName::ArmoryScene));
    ArmoryScene& armory = View<ArmoryScene>(UIViewName::ArmoryScene);
    // The click passes on the equipped sword, so the blades open and not the staves that a bare
    // "Weapon" would give.
    EXPECT_TRUE(IsShown(armory.WeaponTree2));
    Click(Icon(*armory.WeaponTree2, "RustedSword"));
    // The sword is the default, so this click takes it out of slot 0.
    Click(*armory.weaponSelects[0]);
    Click(*armory.Frame->ReturnBtn);

    EXPECT_FALSE(game.IsOpen(UIViewName::ArmoryScene));
    EXPECT_TRUE(game.IsOpen(UIViewName::UIAdjustTeam));
    // The reference was taken before the armory opened, so this also relies on the team screen
    // staying alive underneath and refreshing its icon on return.
    EXPECT_EQ(team.EquipIcons[0]->GetInfo(), nullptr);
}

TEST_F(ArmoryTest, AWeaponInNeitherTreeIsShownInTheFirst) {
    Smith();
    ArmoryScene& armory = Open();
    // Take the piece out of the blades' places; only the places decide.
    armory.WeaponTree2->GetNode().FindDescendant("HuntingKnife")->Name = "Elsewhere";
    // With its node in place this id opens WeaponTree2. Renamed, it is found in neither tree and
    // the choice falls back to WeaponTree1.
    armory.ShowEquipTree(std::optional<std::string>("HuntingKnife"), "Weapon");
    Driver::Step();
    EXPECT_TRUE(IsShown(armory.WeaponTree1) && !IsShown(armory.WeaponTree2));
}

} // namespace
} // namespace Quorin
