/*
 * Tests the faction hall as a player meets it: walking in from the home base, choosing a flag,
 * paying for promotions and moving on to the codex. Choosing a flag redraws the hall from the
 * client's copy of the player, while a promotion must also be accepted against the saved profile,
 * so some tests make the two differ on purpose. Profiles are arranged before the hall is entered,
 * or a flag is clicked afterwards to redraw it. The cross-fade test counts seconds, so its waits
 * depend on the length of the fade.
 */
#include "RunScreenTest.h"
#include "client/screens/codex/UIGallery.h"
#include "client/screens/codex/UIGalleryHero.h"
#include "client/screens/hub/FactionFlag.h"
#include "client/screens/hub/FactionScene.h"
#include "client/screens/hub/MainScene.h"
#include "client/widgets/controls/CrossFade.h"
#include "client/widgets/controls/LvUpModel.h"
#include "client/widgets/frame/SceneTitle.h"
#include "client/widgets/icons/Icons.h"
#include "data/HeroInfo.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Image.h"
#include "framework/EventManager.h"
#include "framework/EventTypeDefine.h"

namespace Quorin {
namespace {

using testing::ElementsAre;

class FactionHallTest : public RunScreenTest {
protected:
    /// Walks in from the home base.
    FactionScene& Enter() {
        MainScene::Open();
        Driver::Step();
        const auto& sites = View<MainScene>(UIViewName::MainScene).SceneTitles;
        // The result of the search is used without a check against the end, so the home base must
        // have a sign for the hall.
        Click(*(*std::ranges::find(sites, SceneNameEnum::Faction, &SceneTitle::sceneName))->TitleObj);
        return View<FactionScene>(UIViewName::FactionScene);
    }

    // The faction must have a flag in the hall, because the search result is dereferenced
    // unchecked.
    static FactionFlag& Flag(FactionScene& hall, const std::string& faction) {
        return **std::ranges::find(hall.FactionFlags, faction, &FactionFlag::Faction);
    }

    // Medals, cipee and hiralion in that order, read from the client's copy of the player.
    static std::vector<int> Purse() { return UIExt::Me()->GetRaiseRes(); }

    // Names the heroes in the order they stand on screen, which lets a test check the sorting too.
    // Children without a HeroIcon and inactive ones are skipped, so icons left over from a larger
    // faction don't count.
    static std::vector<std::string> ShownHeroes(const FactionScene& hall, bool locked) {
        std::vector<std::string> heroes;
        for (Node* child : hall.HeroIconContent->Children()) {
            const HeroIcon* icon = child->Get<HeroIcon>();
            if (icon && child->IsActive() && icon->LockObj->IsActive() == locked) heroes.push_back(icon->GetInfo()->ID);
        }
        return heroes;
    }

    // Compares textures and not sprite handles, so two sprites cut from one texture count as the
    // same picture. A key that fails to load gives false, which keeps two missing pictures from
    // matching.
    static bool Shows(const Image* image, std::string_view key) {
        const SpriteRef wanted = Assets::Instance().Load<Sprite>(key);
        return wanted && image->GetSprite() && image->GetSprite()->Texture == wanted->Texture;
    }
};

TEST_F(FactionHallTest, AFactionIsPromotedForItsPriceUpToItsTopLevel) {
    game.VeteranProfile();
    FactionScene& hall = Enter();
    LvUpModel& box = *hall.LevelUPMode;
    EXPECT_EQ(hall.FactionName->GetText(), "Auland");
    EXPECT_EQ(hall.FactionHeroLevel->GetText(), "Its heroes join your trials at level 1.");
    EXPECT_EQ(box.CostTexts[0]->GetText(), "8");

    // 240, 86 and 125 pay for three levels of Auland: 8+20+45 medals, 4+12+30 cipee and 5 hiralion.
    for (int level = 1; level <= 3; ++level) Click(*box.UpGradeBtn);
    EXPECT_EQ(game.Me().GetFactionsLevel().At("Auland"), 3);
    // The sums of the three prices come off the purse: 240 - 73 = 167, 86 - 46 = 40 and 125 - 5 =
    // 120.
    EXPECT_THAT(Purse(), ElementsAre(167, 40, 120));
    // The heroes' level is one above the faction's: level 0 gave 1 at the start, level 3 gives 4,
    // and the top level 4 gives 5.
    EXPECT_EQ(hall.FactionHeroLevel->GetText(), "Its heroes join your trials at level 4.");
    EXPECT_EQ(hall.Frame->Cipee->GetText(), "40");

    // The fourth wants 60 cipee.
    EXPECT_FALSE(box.UpGradeBtn->IsInteractable());
    Click(*box.UpGradeBtn);
    EXPECT_THAT(Purse(), ElementsAre(167, 40, 120));

    // A copy that believes itself richer than the saved profile is refused, and shows no success.
    game.Me().Cipee = 500;
    // Choosing the flag again redraws the price box from the changed copy. That turns the button
    // on, so the click below really reaches the request.
    Click(*Flag(hall, "Auland").FlagBtn);
    ASSERT_TRUE(box.UpGradeBtn->IsInteractable());
    Driver::Click(*box.UpGradeBtn);
    Driver::Step(3);
    EXPECT_FALSE(game.IsOpen(UIViewName::SuccessPopupAnimation));
    EXPECT_EQ(game.Me().GetFactionsLevel().At("Auland"), 3);

    game.Arrange([](Player& p) { p.Cipee = 60; });
    Click(*Flag(hall, "Auland").FlagBtn);
    Click(*box.UpGradeBtn);
    // The fourth level takes 80 medals, 60 cipee and 20 hiralion: 167 - 80 = 87, 60 - 60 = 0 and
    // 120 - 20 = 100.
    EXPECT_THAT(Purse(), ElementsAre(87, 0, 100));
    EXPECT_TRUE(IsShown(hall.LVMaxObj));
    EXPECT_EQ(hall.LVMax->GetText(), "Fully promoted: its heroes join at level 5.");
    EXPECT_FALSE(IsShown(hall.HeroLevelObj) || IsShown(box));
    EXPECT_EQ(game.Arrange([](Player&) {}).GetFactionsLevel().At("Auland"), 4) << "the server has it too";
}

TEST_F(FactionHallTest, HeroesAreListedUnlockedFirstAndALockedFactionIsShownLocked) {
    RunScenes::Novice(game);
    game.Arrange([](Player& p) {
        p.UnLockBuilding("Chantigard");
        for (const char* hero : {"Ward", "Fizwick"}) p.UnLockHero(hero);
    });
    FactionScene& hall = Enter();
    Click(*Flag(hall, "Chantigard").FlagBtn);
    EXPECT_THAT(ShownHeroes(hall, false), ElementsAre("Ward", "Fizwick"));
    // The faction's other six heroes follow, and the exact order is part of the check.
    EXPECT_THAT(ShownHeroes(hall, true), ElementsAre("IronKayle", "Pippa", "Tessa", "Alta", "Brannoc", "Tamsin"));
    EXPECT_TRUE(IsShown(hall.FullHeroTipsObj));
    EXPECT_TRUE(Flag(hall, "Chantigard").SelectedFrame->IsActive());
    EXPECT_FALSE(Flag(hall, "Auland").SelectedFrame->IsActive());

    // The click on a locked faction brings a tip, yet the hall still turns to it. The checks below
    // need both: the name changes, all eight heroes are locked and promotion is not on offer.
    EXPECT_TRUE(Refuses(*Flag(hall, "RavenEye").FlagBtn, "NeedCompleteTaskUnlock"));
    EXPECT_EQ(hall.FactionName->GetText(), "Raven Eye");
    EXPECT_THAT(ShownHeroes(hall, false), testing::IsEmpty());
    EXPECT_EQ(ShownHeroes(hall, true).size(), 8);
    EXPECT_TRUE(IsShown(Flag(hall, "RavenEye").LockImg));
    EXPECT_FALSE(IsShown(hall.LevelUPMode));
}

TEST_F(FactionHallTest, AnUnlockWhileTheHallIsHiddenIsDrawnOnlyOnceItShows) {
    RunScenes::Novice(game);
    game.Arrange([](Player& p) { p.UnLockBuilding("Chantigard"); });
    FactionScene& hall = Enter();
    Click(*Flag(hall, "Chantigard").FlagBtn);
    ASSERT_THAT(ShownHeroes(hall, false), testing::IsEmpty());

    // The hero is unlocked in the client's copy without any event. The hall can learn of it
    // through the event fired by hand below, once while hidden and once while shown.
    UIExt::Me()->UnLockHero("Ward");
    hall.GetNode().SetActive(false);
    EventManager::Instance().TriggerEvent(EventTypeDefine::UnLockHero);
    EXPECT_THAT(ShownHeroes(hall, false), testing::IsEmpty()) << "a hidden hall is left as it was";

    hall.GetNode().SetActive(true);
    // The event is fired again because the hidden hall ignored the first one.
    EventManager::Instance().TriggerEvent(EventTypeDefine::UnLockHero);
    EXPECT_THAT(ShownHeroes(hall, false), ElementsAre("Ward"));
}

TEST_F(FactionHallTest, AHeroOrAPieceOpensTheCodexThere) {
    game.VeteranProfile();
    FactionScene& hall = Enter();
    Click(*Flag(hall, "Chantigard").FlagBtn);
    // The second icon is used so that a codex merely opening on the first hero of the list would
    // not pass.
    HeroIcon& second = *hall.HeroIcons.at(1);
    const std::string hero = second.GetInfo()->ID;
    Click(second);
    const UIGallery& codex = View<UIGallery>(UIViewName::UIGallery);
    ASSERT_TRUE(codex.GetNode().IsActive());
    EXPECT_EQ(codex.CurrentContent, UIGallery::ContentMode::L1TitleHero);
    // The cast to a reference throws if the pane is of another type, which fails the test instead
    // of reading a wrong object.
    EXPECT_EQ(dynamic_cast<const UIGalleryHero&>(*codex.UIGalleryHero).CurHeroInfo->ID, hero);
    Click(*codex.ReturnBtn);
    EXPECT_FALSE(codex.GetNode().IsActive());

    // The flag says whether the piece is locked. The codex was closed just above, so its state
    // shows whether this call opened it.
    hall.ShowEquips("HuntingKnife", true);
    Driver::Step();
    EXPECT_FALSE(codex.GetNode().IsActive()) << "a locked piece is not shown";
    hall.ShowEquips("HuntingKnife", false);
    Driver::Step();
    EXPECT_TRUE(codex.GetNode().IsActive());
    EXPECT_EQ(codex.CurrentContent, UIGallery::ContentMode::L1TitleEquip);
}

TEST_F(FactionHallTest, TheCampFadesInOnlyWhenTheFactionChanges) {
    game.VeteranProfile();
    FactionScene& hall = Enter();
    CrossFade& camp = *hall.Background;
    EXPECT_TRUE(Shows(camp.CurBg, "UI/RaiseUI/ArmyCamp/AulandBg"));
    EXPECT_EQ(camp.CurBg->Color.a, 1);

    Driver::Click(*Flag(hall, "Chantigard").FlagBtn);
    // The wait ends inside the 0.7 second fade. An even fade would stand at 0.3 / 0.7, about 0.43,
    // and the bounds of 0.2 and 0.8 leave room for frame steps and easing.
    Driver::Wait(0.3f);
    EXPECT_TRUE(Shows(camp.CurBg, "UI/RaiseUI/ArmyCamp/ChantigardBg"));
    EXPECT_GT(camp.CurBg->Color.a, 0.2f);
    EXPECT_LT(camp.CurBg->Color.a, 0.8f);
    // Choosing it again leaves the fade to finish in its 0.7 seconds.
    Driver::Click(*Flag(hall, "Chantigard").FlagBtn);
    // Now 0.3 + 0.45 = 0.75 seconds have passed since the first click, so the fade is over. Had
    // the second click started it anew, only 0.45 of 0.7 seconds would be done and the alpha would
    // still be below 1.
    Driver::Wait(0.45f);
    EXPECT_EQ(camp.CurBg->Color.a, 1);
    EXPECT_EQ(camp.NotCurBg->Color.a, 0);
}

TEST_F(FactionHallTest, TheHallSpeaksTheChosenLanguageAndLeadsHome) {
    game.VeteranProfile();
    FactionScene& hall = Enter();
    SpeakChinese();
    // The hall stays open while the language changes, so its texts must be redrawn in place.
    Driver::Step();
    EXPECT_EQ(hall.FactionName->GetText(), "奥兰王国");
    EXPECT_EQ(hall.FactionHeroLevel->GetText(), "该阵营的英雄以 1 级加入试炼。");
    Click(*hall.Frame->ReturnBtn);
    EXPECT_TRUE(game.IsOpen(UIViewName::MainScene));
    EXPECT_FALSE(game.IsOpen(UIViewName::FactionScene));
}

} // namespace
} // namespace Quorin
