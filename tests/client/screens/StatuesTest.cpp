/*
 * Raises statues on their scene and follows what a purchase changes: the texts, the price box, the
 * purse and the tasks that count it. Each test starts from a veteran profile and walks in from the
 * home base through Enter, then picks a statue by its id. One upgrade box serves whichever statue
 * is selected, so the selection has to come before the click on its button. Prices and levels are
 * checked on the client's profile, and one test makes that copy differ from the saved one to reach
 * the server's refusal.
 */
#include <fmt/format.h>

#include "RunScreenTest.h"
#include "client/screens/codex/UIInstruction.h"
#include "client/screens/hub/MainScene.h"
#include "client/screens/hub/StatueScene.h"
#include "client/widgets/controls/LvUpModel.h"
#include "client/widgets/frame/SceneTitle.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Image.h"
#include "progression/requests/ClientCore.h"
#include "progression/tasks/TaskMannager.h"

namespace Quorin {
namespace {

using testing::ElementsAre;

class StatuesTest : public RunScreenTest {
protected:
    StatuesTest() { game.VeteranProfile(); }

    /// Walks in from the home base.
    StatueScene& Enter() {
        MainScene::Open();
        Driver::Step();
        const auto& sites = View<MainScene>(UIViewName::MainScene).SceneTitles;
        // The site is found by its scene and not by its place in the list, so the order of the
        // titles does not matter.
        Click(*(*std::ranges::find(sites, SceneNameEnum::Statue, &SceneTitle::sceneName))->TitleObj);
        return View<StatueScene>(UIViewName::StatueScene);
    }

    // The id must belong to a statue on the scene, for the result of the search is used directly.
    static IdolIconInShaman& Icon(StatueScene& statues, const std::string& id) {
        return **std::ranges::find(statues.IdolIcons, id, [](auto* icon) { return icon->GetIdolInfo().first; });
    }

    /// A task that counts the objective and is never finished.
    static int Track(const std::string& objective) {
        TaskData row;
        // Counting the rows gives a new id at each call: with 40 rows it is 9040, and as that row
        // is then added, the next call gives 9041.
        row.TaskID = 9000 + ClientConfig::Instance().DicTaskData.Count();
        row.TaskType = row.TaskLevel = row.EffectStage = 1;
        // Doubled braces come out of fmt as single ones, so "maxStatues" becomes {"maxStatues":
        // [999, 0]}. The 999 keeps the task from finishing while it counts.
        row.TaskObjID = fmt::format(R"({{"{}": [999, 0]}})", objective);
        row.Reward = "Medal&1";
        ClientConfig::Instance().DicTaskData.Add(row.TaskID, row);
        // Has to follow the Add: the manager takes up its tasks again here, now with the new row
        // among them.
        TaskMannager::Instance().Init(ClientCore::Instance().Me);
        return row.TaskID;
    }

    // The order is medals, cipee, hiralion.
    static std::vector<int> Purse() { return UIExt::Me()->GetRaiseRes(); }
};

TEST_F(StatuesTest, AStatueRisesForItsOfferingToItsTopLevel) {
    StatueScene& statues = Enter();
    LvUpModel& box = *statues.LvUpModel;
    EXPECT_EQ(statues.StatueNameTxt->GetText(), "Statue of Valour");
    EXPECT_TRUE(Icon(statues, "ATK").IsSelected());
    EXPECT_EQ(statues.StatueLevelTxt->GetText(), "Level 0");

    // The page shows the new level and price at once, not only once the success has faded.
    Driver::Click(*box.UpGradeBtn);
    // A few frames and no longer wait, so the success popup is still up while the page behind it
    // is read.
    Driver::Step(3);
    ASSERT_TRUE(game.IsOpen(UIViewName::SuccessPopupAnimation));
    EXPECT_EQ(statues.StatueLevelTxt->GetText(), "Level 1");
    EXPECT_EQ(box.CostTexts[1]->GetText(), "5");
    WaitForScreen();
    EXPECT_THAT(Purse(), ElementsAre(240, 86, 120));
    // The bonus is 3% a level: 3% at level 1, 6% at level 2 and 15% at level 5.
    EXPECT_EQ(statues.StatueInfoTxt->GetText(), "Each Attack card adds a further 3% damage.");
    EXPECT_EQ(statues.NextLvTxt->GetText(), "At level 2");
    EXPECT_EQ(statues.NextLvInfoTxt->GetText(), "Each Attack card adds a further 6% damage.");
    EXPECT_EQ(Icon(statues, "ATK").Level->GetText(), "1");

    // The other four levels cost 15 medals, 81 cipee and 105 hiralion in all.
    for (int level = 2; level <= 5; ++level) Click(*box.UpGradeBtn);
    // From 240, 86 and 120 the four levels leave 240 - 15 = 225, 86 - 81 = 5 and 120 - 105 = 15.
    EXPECT_THAT(Purse(), ElementsAre(225, 5, 15));
    EXPECT_EQ(statues.StatueLevelTxt->GetText(), "Max level");
    EXPECT_EQ(statues.StatueInfoTxt->GetText(), "Each Attack card adds a further 15% damage.");
    // At the top level nothing is left to buy, so the preview of the next level and the price box
    // both go.
    EXPECT_FALSE(IsShown(statues.StatueNextInfoObj) || IsShown(box));

    // The statue of wisdom's first level costs 8 hiralion, its second 8 cipee and 15 hiralion.
    Click(Icon(statues, "Coin"));
    Click(*box.UpGradeBtn);
    EXPECT_THAT(Purse(), ElementsAre(225, 5, 7));
    // The purse holds 5 cipee and 7 hiralion, less than the 8 and 15 of the second level, so the
    // button is dead.
    EXPECT_FALSE(box.UpGradeBtn->IsInteractable());

    // A copy that believes itself richer than the saved profile hears the server's reason.
    game.Me().Cipee = game.Me().Hiralion = 100;
    // Selecting the statue again makes the box read the changed purse; the button then takes a
    // click, and the refusal comes from the server. The level must stay at 1.
    Click(Icon(statues, "Coin"));
    EXPECT_TRUE(Refuses(*box.UpGradeBtn, "LackOfIdolFragment"));
    EXPECT_EQ(game.Me().StatueDics.At("Coin"), 1);
}

TEST_F(StatuesTest, EachStatueShowsItsOwnCardAndManual) {
    StatueScene& statues = Enter();
    // The first entry spells out the tuple and the others convert to its type. Coin is the one
    // without a battle card, PT the one without a manual.
    for (const auto& [id, card, manual] : {std::tuple{"ATK", true, true},
                                           {"Coin", false, true},
                                           {"ES", true, true},
                                           {"EN", true, true},
                                           {"PT", true, false}}) {
        Click(Icon(statues, id));
        EXPECT_EQ(IsShown(statues.BattleCardObj), card) << id;
        EXPECT_EQ(IsShown(statues.InfoBtn), manual) << id;
        if (card) {
            // The picture goes by the statue's id, for example UI/CardType/ATK. Textures are
            // compared, as two sprites may share one.
            const SpriteRef wanted = Assets::Instance().Load<Sprite>(std::string("UI/CardType/") + id);
            EXPECT_EQ(statues.BattleCardImg->GetSprite()->Texture, wanted->Texture) << id;
        }
    }
}

TEST_F(StatuesTest, TheManualOpensWhereTheStatueIsExplained) {
    StatueScene& statues = Enter();
    for (const auto& [id, chapter, section] :
         {std::tuple{"ES", "Card", "Function"}, {"Coin", "Battle", "Prepare4Battle"}}) {
        Click(Icon(statues, id));
        Click(*statues.InfoBtn);
        const UIInstruction& manual = View<UIInstruction>(UIViewName::UIInstruction);
        ASSERT_TRUE(manual.GetNode().IsActive()) << id;
        EXPECT_EQ(manual.CurL1Title, chapter) << id;
        EXPECT_EQ(manual.CurL2Title, section) << id;
        // The manual is closed before the next turn, which has to reach the icons below it. It is
        // hidden and not released, so `manual` can still be read.
        Click(*manual.ReturnBtn);
        EXPECT_FALSE(manual.GetNode().IsActive()) << id;
    }
}

TEST_F(StatuesTest, RaisingTheLastStatueToFiveCountsOnce) {
    game.Arrange([](Player& p) {
        for (const char* id : {"ATK", "Coin", "ES", "PT"}) p.ChangeStatueLevel(id, 5);
        p.ChangeStatueLevel("EN", 3);
    });
    // Tracked after the levels are arranged, so the four statues already at the top leave the
    // count at 0.
    const int allAtTop = Track("maxStatues");
    StatueScene& statues = Enter();
    Click(Icon(statues, "EN"));
    // EN goes from 3 to 4 here, which must not count; the second click takes it to 5 and completes
    // the set.
    Click(*statues.LvUpModel->UpGradeBtn);
    EXPECT_EQ(TaskMannager::Instance().GetTaskFinishNum(allAtTop), 0);
    Click(*statues.LvUpModel->UpGradeBtn);
    EXPECT_EQ(TaskMannager::Instance().GetTaskFinishNum(allAtTop), 1);
    EXPECT_EQ(statues.StatueLevelTxt->GetText(), "Max level");
}

TEST_F(StatuesTest, AChangeOfLanguageRewritesTheStatueAndTheWayHomeIsOpen) {
    StatueScene& statues = Enter();
    SpeakChinese();
    Driver::Step();
    EXPECT_EQ(statues.StatueNameTxt->GetText(), "勇武神像");
    // The statue is still at level 0, so the sentence is filled in with 0%.
    EXPECT_EQ(statues.StatueInfoTxt->GetText(), "每张攻击卡额外提高0%的伤害。");
    EXPECT_EQ(Icon(statues, "ATK").Name->GetText(), "勇武神像");
    Click(*statues.GeneralFrame->ReturnBtn);
    EXPECT_TRUE(game.IsOpen(UIViewName::MainScene));
    EXPECT_FALSE(game.IsOpen(UIViewName::StatueScene));
}

} // namespace
} // namespace Quorin
