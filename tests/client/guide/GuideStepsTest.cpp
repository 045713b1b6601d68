/*
 * Plays short tutorial scripts written in the tests and checks how the guide carries them out.
 * Play puts the rows into the configuration and starts the guide on a new profile; a test then
 * lets time pass, clicks or raises an event, and reads the current row from CurID. Later tests
 * call the guide's functions directly, or exercise the battle's card rule and the mask over the
 * screen.
 */
#include "battle/damage/CounterAttack.h"
#include "battle/pve/BattleModes.h"
#include "battle/units/Hero.h"
#include "battle/units/Warrior.h"
#include "client/screens/guide/GuideExchangeCardBuff.h"
#include "client/screens/guide/HoleImageSet.h"
#include "client/screens/hub/MainScene.h"
#include "client/theme/Theme.h"
#include "data/ConfigManager.h"
#include "framework/EventManager.h"
#include "progression/profile/Player.h"
#include "progression/run/PlayerInfo.h"
#include "support/client/ClientTest.h"
#include "support/client/Tutorial.h"

namespace Quorin {
namespace {

using testing::ElementsAre;

class GuideSteps : public ClientTest {
protected:
    /// Plays these rows in place of the shipped ones.
    UIGuide& Play(std::vector<GuideInfo> rows) {
        // Numbers the rows from 1 and chains them: three rows get the ids 1, 2, 3 and the nextids
        // 2, 3, 0, where 0 ends the script. Rows with the same ids in the configuration are
        // replaced, which must happen before Begin starts the guide.
        for (int id = 1; GuideInfo & row : rows) {
            row.id = id++;
            row.nextid = row.id < std::ssize(rows) ? id : 0;
            ConfigManager::Instance().GuideInfoDic.Set(row.id, row);
        }
        game.NewProfile();
        return UIGuide::Begin();
    }
};

TEST_F(GuideSteps, ADialogWaitsForItsQueueAndTakesASecondClickWhileItIsTyped) {
    const GuideInfo speech{.content_en = std::string(40, 'a'), .funconend = "waitforseconds_1"};
    UIGuide& guide = Play({speech, {.content_en = speech.content_en, .funconstart = "WaitForSeconds_2"}});
    Driver::Wait(0.5f);
    // Forty letters are still being typed at 0.5 s, so this click only completes the text; the row
    // stays 1.
    Driver::Click(*guide.ContentText);
    Driver::Wait(0.1f);
    EXPECT_TRUE(guide.EndSign->IsActive());
    EXPECT_EQ(guide.CurID(), 1);

    Driver::Click(*guide.ContentText);
    // The second click comes at about 0.6 s. The first row's closing wait of 1 s and the second
    // row's opening wait of 2 s put the next dialog at about 3.6 s, so at 3.5 s the row is 2 but
    // the dialog is still hidden.
    Driver::Wait(2.9f);
    EXPECT_EQ(guide.CurID(), 2);
    EXPECT_FALSE(guide.DialogGO->IsActive());
    Driver::Wait(2);
    EXPECT_TRUE(guide.DialogGO->IsActive());
    // The second text is typed without clicks this time, so the end sign has to appear by itself a
    // little later.
    EXPECT_FALSE(guide.EndSign->IsActive());
    Driver::Wait(0.4f);
    EXPECT_TRUE(guide.EndSign->IsActive());
}

TEST_F(GuideSteps, RowsThatNeedNoPlayerFollowOneAnother) {
    UIGuide& guide = Play({{.type = 5, .waitevent = "StartGuide"},
                           {.type = 6, .optarget = "MoveOnGuide"},
                           {.type = 7, .optarget = "ShowArrowAni"},
                           {.type = 5, .waitevent = "ResChange"},
                           {.type = 4, .optarget = "SkipGuid"}});
    // The first three rows pass unaided. The fourth holds the script until ResChange is raised,
    // and the fifth then ends it.
    Driver::Wait(3);
    EXPECT_EQ(guide.CurID(), 4);
    EventManager::Instance().TriggerEvent("ResChange");
    Driver::Wait(2);
    EXPECT_EQ(Tutorial::Running(), nullptr);
    EXPECT_TRUE(game.Me().GuideFinished);
    EXPECT_FALSE(OpManager::Instance().UnderControl());
}

TEST_F(GuideSteps, ABrokenRowCanStillBeSkipped) {
    UIGuide& guide =
        Play({{.type = 6, .optarget = "moveonguide", .funconstart = "Nonsense&ChangeCards&ExchangeCard32"}});
    // The row joins three functions with an ampersand and has a target besides. Four errors are
    // reported, yet the skip button must still end the guide.
    Driver::Click(*guide.SkipBtn);
    EXPECT_TRUE(Driver::WaitUntil([] { return !Tutorial::Running(); }));
    EXPECT_EQ(TakeErrors().size(), 4U);
}

TEST_F(GuideSteps, TheDragonTwinklesOnAHomeBaseThatIsHeldEvenIfHidden) {
    UIGuide& guide = Play({{.type = 5, .waitevent = "ResChange"}});
    const auto home = [] { return Views().GetView<MainScene>(UIViewName::MainScene); };
    ASSERT_FALSE(home());
    // Called while there is no home base, so the twinkle has nothing to act on until
    // EnterMainScene brings one, about 2 s later.
    guide.AddFunc("DragonImageTwinkleStart");
    guide.AddFunc("EnterMainScene");
    Driver::Wait(1.8f);
    EXPECT_FALSE(home());
    Driver::Wait(0.4f);
    ASSERT_TRUE(home());

    // Closing hides the view, but GetView still returns it, so the twinkle must work on the hidden
    // one; its alpha goes from 1 to 0.
    Views().CloseUIView(UIViewName::MainScene);
    guide.AddFunc("DragonImageTwinkleStart");
    Driver::Wait(0.8f);
    EXPECT_EQ(home()->DragonImg->Color.a, 1);
    Driver::Wait(2.5f);
    EXPECT_EQ(home()->DragonImg->Color.a, 0);
}

TEST_F(GuideSteps, TheBattleTakesUnitsAndNeverEnds) {
    UIGuide& guide = Play({{.type = 3, .funconstart = "EnterGuideBattle&WaitForBattle&ChangeCards"}, {}});
    ASSERT_TRUE(Driver::WaitUntil([&] { return guide.RightClickTip->IsActive(); }));
    const Hero* first = guide.AddModelHero("Asimov", 1, 1, true);
    const Hero* second = guide.AddModelHero("Asimov", 1, 2, true);
    EXPECT_EQ(second->MoveRange, 4);
    // Both units come from the same hero ID, and the run holds that hero once.
    EXPECT_EQ(game.Me().Run().AllHeros.size(), 1U);
    for (const std::vector<std::string>& hand : {std::vector<std::string>{"PT", "ATK"}, {"PT", "PT", "ATK", "PT"}}) {
        guide.ChangeBattleCard(hand);
        // The range equals the number of cards, whatever their names: 2 for the first hand and 4
        // for the second.
        EXPECT_EQ(first->MoveRange, std::ssize(hand));
        EXPECT_EQ(second->MoveRange, std::ssize(hand));
    }
    EXPECT_EQ(guide.AddModelNPC("Dummy", 5, 1, true)->GetBuffSkill<CounterAttack>(), nullptr);

    guide.AddFunc("RemoveAllWarriors");
    Driver::Wait(2);
    EXPECT_THAT(guide.Battle->Map().GetAllWarriors(), testing::IsEmpty());
    // An empty map must not finish the battle, because the script still has a row to reach; the
    // right click then leads to row 2.
    EXPECT_FALSE(guide.Battle->Finished);
    Driver::Click({960, 540}, PointerButton::Right);
    EXPECT_TRUE(Driver::WaitUntil([&] { return guide.CurID() == 2; }, 1));
}

TEST_F(GuideSteps, TheExchangeRuleLetsOnlyTheFourthHandCardOntoTheThird) {
    UIGuide& guide = Play({{.type = 3, .funconstart = "EnterGuideBattle&WaitForBattle"}, {}});
    ASSERT_TRUE(Driver::WaitUntil([&] { return guide.RightClickTip->IsActive(); }));
    BattleGuide& battle = *guide.Battle;
    GuideExchangeCardBuff& rule = *guide.GuideExchangeCardBuff;
    EXPECT_TRUE(rule.Forbid);
    // The battle writes its answer into cancel: it stays "false" if the exchange may go on, and
    // becomes the reason if not. Positions count from 0, so 0,3 onto 0,2 is the fourth card onto
    // the third.
    const auto reason = [&](bool forbid, int g1, int n1, int g2, int n2) {
        rule.Forbid = forbid;
        std::string cancel = "false";
        battle.PrepareBattleCardsExchange(g1, n1, g2, n2, cancel);
        return cancel;
    };
    struct Case {
        bool forbid;
        std::array<int, 4> exchange;
        const char* reason;
    };
    const Case cases[] = {
        {true, {0, 3, 0, 2}, "ForbidByGuide"},  {true, {0, 0, 0, 1}, "ForbidByGuide"},
        {true, {1, 0, 1, 1}, "ForbidByGuide"},  {true, {0, 1, 1, 0}, "ForbidByGuide"},
        {false, {0, 3, 0, 2}, "false"},         {false, {0, 2, 0, 3}, "ForbidByGuide"},
        {false, {0, 3, 1, 0}, "ForbidByGuide"}, {false, {0, 1, 0, 2}, "ForbidByGuide"},
        {false, {1, 3, 0, 2}, "ForbidByGuide"}, {false, {0, 3, 0, 1}, "ForbidByGuide"},
    };
    for (const auto& [forbid, at, expected] : cases)
        EXPECT_EQ(reason(forbid, at[0], at[1], at[2], at[3]), expected)
            << forbid << " " << at[0] << "," << at[1] << " onto " << at[2] << "," << at[3];

    int successes = 0;
    // No callback is set yet, so this call must pass without one; the count of 1 comes from the
    // second call.
    battle.AfterBattleCardsExchange(0, 3, 0, 2);
    rule.Action_SuccessChange = [&] { ++successes; };
    battle.AfterBattleCardsExchange(0, 3, 0, 2);
    EXPECT_EQ(successes, 1);
}

TEST_F(GuideSteps, OnlyTheHoleLetsThePointerThrough) {
    std::vector<int> clicked;
    const auto button = [&](int index) {
        return Ui::SecondaryButton("Back").OnClick([&, index] { clicked.push_back(index); });
    };
    const Ui::Element row = game.Show(Ui::Row(Ui::Repeat(2, button)).Gap(40));
    HoleImageSet& mask = game.Open<HoleImageSet>(UIViewName::HoleImageSet);
    const auto clickBoth = [&] {
        for (const Node* child : row->Children()) Driver::Click(*child);
        return std::exchange(clicked, {});
    };

    mask.SetHole(&row->Child(1));
    // A null target keeps the earlier hole, so the second button can still be clicked.
    mask.SetHole(nullptr);
    EXPECT_THAT(clickBoth(), ElementsAre(1));
    mask.UIHole->SetEnabled(false);
    EXPECT_THAT(clickBoth(), ElementsAre());
    // A hole on the map switches the screen hole off, so neither button is reached. HideHole, by
    // contrast, frees both.
    mask.SetMapHole({-6, 4});
    EXPECT_FALSE(mask.UIHole->GetNode().IsActive());
    EXPECT_THAT(clickBoth(), ElementsAre());
    mask.HideHole();
    EXPECT_THAT(clickBoth(), ElementsAre(0, 1));
}

} // namespace
} // namespace Quorin
