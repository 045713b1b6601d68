/*
 * Drives the hub screen in a headless game: locked and unlocked buildings, entering battle, the
 * day counter, and the dragon's pictures. Home opens the scene and drives one step, and Site calls
 * Home before it looks up a building's title, so each use of either helper opens the hub again.
 * Tests therefore change the profile first and call a helper afterwards to see the result.
 * References taken earlier are kept where a test watches one open scene react.
 */
#include "client/screens/hub/MainScene.h"

#include "RunScreenTest.h"
#include "client/shell/app/SettingInfo.h"
#include "client/widgets/frame/SceneTitle.h"
#include "framework/PlayerOpLog.h"
#include "progression/requests/PlayerRequests.h"

namespace Quorin {
namespace {

class MainSceneTest : public RunScreenTest {
protected:
    MainScene& Home() {
        MainScene::Open();
        Driver::Step();
        return View<MainScene>(UIViewName::MainScene);
    }

    SceneTitle& Site(SceneNameEnum building) {
        const auto& titles = Home().SceneTitles;
        // The building must have a title in the scene, because the result of the search is
        // dereferenced without a comparison with the end.
        return **std::ranges::find(titles, building, &SceneTitle::sceneName);
    }
};

TEST_F(MainSceneTest, ALockedBuildingRefusesUntilItIsUnlockedInFrontOfThePlayer) {
    RunScenes::Novice(game);
    SceneTitle& inn = Site(SceneNameEnum::Inn);
    EXPECT_TRUE(Refuses(*inn.TitleObj, "NeedUnLockBuilding"));
    EXPECT_FALSE(IsShown(inn.UnlockTips));

    PlayerRequests::UnLockBuilding("Inn");
    Driver::Step(2);
    EXPECT_FALSE(inn.IsLocked());
    EXPECT_TRUE(IsShown(inn.UnlockTips));
}

TEST_F(MainSceneTest, EachBuildingOpensFromItsSiteAndItsFirstVisitRemovesTheTipForGood) {
    const std::pair<SceneNameEnum, const char*> buildings[] = {
        {SceneNameEnum::Officer, UIViewName::OfficerScene}, {SceneNameEnum::Inn, UIViewName::InnScene},
        {SceneNameEnum::Armory, UIViewName::ArmoryScene},   {SceneNameEnum::Statue, UIViewName::StatueScene},
        {SceneNameEnum::Faction, UIViewName::FactionScene}, {SceneNameEnum::Sakia, UIViewName::UILastBattle},
        {SceneNameEnum::Train, UIViewName::TrainningCamp}};
    RunScenes::Novice(game);
    for (const auto& [building, view] : buildings) {
        SCOPED_TRACE(view);
        // The enum's own name serves as the building's key in the request, and the same name must
        // later turn up in GameTips.
        PlayerRequests::UnLockBuilding(std::string(EnumName(building)));
        Driver::Step(2);
        SceneTitle& site = Site(building);
        EXPECT_TRUE(IsShown(site.UnlockTips));
        Click(*site.TitleObj);
        EXPECT_TRUE(game.IsOpen(view));
        EXPECT_FALSE(game.IsOpen(UIViewName::MainScene));
        EXPECT_THAT(UIExt::Settings().GameTips, testing::Contains(EnumName(building)));
        Views().CloseUIView(view);
        // Opening the building closed the hub, so Site has to open it again; the tip must stay
        // away on that second showing.
        EXPECT_FALSE(IsShown(Site(building).UnlockTips));
    }
    game.Restart();
    EXPECT_THAT(UIExt::Settings().GameTips, testing::Contains("Inn")) << "the first visits are saved";
}

TEST_F(MainSceneTest, TwoQuickClicksStartOneRun) {
    game.VeteranProfile();
    MainScene& home = Home();
    // No step is driven between the two calls, so the second comes before the first has had a
    // frame to finish. It must be logged as an error and not open anything further.
    home.EnterBattle();
    home.EnterBattle();
    Driver::Wait(2);
    EXPECT_THAT(PlayerOpLog::Log(), testing::HasSubstr("  EnterBattle  error op "));
    EXPECT_TRUE(game.IsOpen(UIViewName::UIAdjustTeam));
    EXPECT_FALSE(game.IsOpen(UIViewName::MainScene));
}

TEST_F(MainSceneTest, OnlyAHardCoreProfileCountsDays) {
    game.VeteranProfile();
    EXPECT_FALSE(IsShown(Home().EffectTimeInfoObj));

    game.NewProfile(true, 1);
    // With a span of 3, day 0 reads as "Day 1" with 3 left. Day 4 reads as "Day 5" and lies one
    // day into the second span, so 3 - 1 = 2 are left.
    game.Me().HardCoreInfo->AddEffectTimeSpan = 3;
    for (const auto& [day, passed, left] : {std::tuple{0, "Day 1", "3"}, {4, "Day 5", "2"}}) {
        game.Me().HardCoreInfo->GameDay = day;
        EXPECT_EQ(Home().PassTimeTxt->GetText(), passed);
        EXPECT_EQ(Home().LeftTimeTxt->GetText(), left);
    }
    MainScene& home = Home();
    // The scene is already open and no step follows, so the text must change at once. GameDay is
    // still 4 from the loop.
    SpeakChinese();
    EXPECT_EQ(home.PassTimeTxt->GetText(), "第5天");
}

TEST_F(MainSceneTest, TheDragonChangesWithTheLastBattle) {
    game.VeteranProfile();
    for (const bool won : {false, true}) {
        game.Me().CompleteFinalTrial = won;
        MainScene& home = Home();
        EXPECT_EQ(IsShown(home.DragonAfterImg), won);
        EXPECT_EQ(IsShown(home.DragonBeforeImg), !won);
        EXPECT_EQ(Site(SceneNameEnum::Sakia).LightImage, won ? home.DragonAfterLightImg : home.DragonBeforeLightImg);
    }
}

TEST_F(MainSceneTest, TheDragonStaysLitUntilTheTwinkleIsStopped) {
    game.NewProfile();
    MainScene& home = Home();
    home.DragonImageTwinkle(true);
    Driver::Wait(0.8f);
    EXPECT_EQ(home.DragonImg->Color.a, 1);
    // The picture is still fully opaque after 0.8 seconds; only the stop lets its alpha fall to 0
    // within the next second.
    home.DragonImageTwinkle(false);
    Driver::Wait(1);
    EXPECT_EQ(home.DragonImg->Color.a, 0);
}

} // namespace
} // namespace Quorin
