/*
 * Checks when tips appear, where they stand and what closes them, by driving presses, waits and
 * pointer moves against a running client. The floating tip is a single window, so its state
 * carries over from one step of a test to the next. Game tips stack under GeneralTips, where a
 * covered one is folded until it is on top again. Screen y grows upwards, so the top edge of a tip
 * is its Max.y.
 */
#include "client/shell/app/SettingInfo.h"
#include "client/widgets/GameTips.h"
#include "client/widgets/UIFloatingWindow.h"
#include "client/widgets/cards/BattleCardIcons.h"
#include "client/widgets/frame/Currencies.h"
#include "data/ClientConfig.h"
#include "engine/system/System.h"
#include "engine/ui/Builders.h"
#include "support/client/ClientTest.h"

namespace Quorin {
namespace {

// The inherited constructors let a derived fixture pass its own options, such as the screen size.
// The helpers look their view up on every call, so they still work after a restart has replaced
// the views.
class TipsTest : public ClientTest {
protected:
    using ClientTest::ClientTest;

    bool IsTipShown() const { return game.IsOpen(UIViewName::UIFloatingWindow); }
    static GameTips& Tips() { return *Views().GetView<GameTips>(UIViewName::GameTips); }
    // Dereferences what it finds, so the tip's window must exist.
    static GeneralGameTip& WindowOf(std::string_view id) {
        return *Tips().GetNode().FindDescendant(id)->Get<GeneralGameTip>();
    }
    static std::string TextOf(std::string_view id) { return ClientConfig::GetGameTipData(id)->ContentCurrent(); }
};

class TipsOnALargeScreenTest : public TipsTest {
protected:
    TipsOnALargeScreenTest() : TipsTest({.ScreenSize = {3840, 2160}}) {}
};

TEST_F(TipsOnALargeScreenTest, ATipKeepsItsMarginsToTheRightAndBottomEdges) {
    Image& source = game.Show(Ui::Solid(Color::White).Size(100)).Get<Image>();
    const auto area = [] {
        return Views().GetView<UIFloatingWindow>(UIViewName::UIFloatingWindow)->General->Window->ScreenRect();
    };
    // The tip keeps 40 to the edges: its right edge stops at 3840 - 40 = 3800, and its bottom
    // stands at 40 although the wanted point has a y of 30.
    UIExt::FloatingTip(source, "CipeeFunc", true, {3800, 30});
    EXPECT_NEAR(area().Max.x, 3800, 0.5f);
    EXPECT_NEAR(area().Min.y, 40, 0.5f);

    UIExt::WhiteFloatingTip(source, "Cipee");
    // 1920 and 1080 are half the screen, where the image's middle is; the tip extends from there
    // to the right and down.
    EXPECT_NEAR(area().Min.x, 1920, 0.5f);
    EXPECT_NEAR(area().Max.y, 1080, 0.5f);
}

TEST_F(TipsTest, ATipBesideAnObjectStartsAtItsMiddleWhateverItsPivot) {
    Image& source = game.Show(Ui::Solid(Color::White).Size(100)).Get<Image>();
    const auto area = [] {
        return Views().GetView<UIFloatingWindow>(UIViewName::UIFloatingWindow)->General->Window->ScreenRect();
    };
    for (const Vector2 pivot : {Anchor::Center, Anchor::BottomLeft}) {
        source.GetNode().SetPivot(pivot);
        // Read after the pivot is set, so the expectation holds even if the change moves the
        // image.
        const Rect box = source.GetNode().ScreenRect();
        // `corner` is the pivot point on the screen. With the centre pivot the corrections below
        // are 0; with the bottom left one they are 50, to the right for the left edge and
        // downwards for the top edge.
        const Vector2 corner = box.Min + box.Size() * pivot;
        UIExt::FloatingTip(source, "Cipee", false, {0, 0});
        EXPECT_NEAR(area().Min.x, corner.x + 100 * (0.5f - pivot.x), 0.5f) << pivot.x;
        EXPECT_NEAR(area().Max.y, corner.y - 100 * (0.5f - pivot.y), 0.5f) << pivot.y;
    }
}

TEST_F(TipsTest, AHeldIconShowsItsTipAfterHalfASecondUntilThePointerLeaves) {
    auto& card = game.Show(Ui::Build(BattleCardIconLayout)).Get<BattleCardIcon>();
    Driver::Click(card);
    EXPECT_FALSE(IsTipShown());

    // Only now does holding count: the click on the card as built showed nothing.
    card.SetLocked(true);
    Driver::Press(card);
    Driver::Wait(0.4f);
    EXPECT_FALSE(IsTipShown());
    // 0.4 and 0.2 seconds lie on either side of the half second.
    Driver::Wait(0.2f);
    EXPECT_TRUE(IsTipShown());
    Driver::Release(card);
    Driver::Hover({10, 10});
    EXPECT_FALSE(IsTipShown());
}

TEST_F(TipsTest, ATipTakesThePressesOnWhatItCoversAndGoesWhenThePointerLeavesIt) {
    int clicks = 0;
    const Ui::Element button = Ui::Solid(Color::White).Size(100).OnClick([&] { ++clicks; });
    const Ui::Element source = Ui::Solid(Color::White).Size(10);
    game.Show(Ui::Row(button, source).Gap(300));
    // The tip hangs right and down from its point, so a start 20 left of and 20 above the button's
    // centre makes it cover the centre, where the click lands.
    UIExt::FloatingTip(source.Get<Image>(), "Cipee", true, button->ScreenRect().Center() + Vector2{-20, 20});
    Driver::Click(button.GetNode());
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(IsTipShown());

    Driver::Hover({10, 10});
    EXPECT_FALSE(IsTipShown());
    Driver::Click(button.GetNode());
    EXPECT_EQ(clicks, 1);
}

TEST_F(TipsTest, AShortPressShowsThroughTheClickAndAnUnlockedCardHidesNothing) {
    auto& card = game.Show(Ui::Build(BattleCardIconLayout)).Get<BattleCardIcon>();
    card.SetLocked(true);
    for (const float seconds : {0.49f, 0.5f}) {
        // Closes the tip of the round before, which would otherwise satisfy the check.
        UIExt::HideFloatingTip();
        Driver::Press(card);
        // The frame of the press counts too.
        for (int frame = 0; frame < 10; ++frame)
            Application::Instance().RunFrame((seconds - Driver::FrameSeconds) / 10);
        EXPECT_EQ(IsTipShown(), seconds >= card.TimeTrige) << seconds;
        Driver::Release(card);
        // Even the press of 0.49 seconds ends with a tip, as its release makes it a click.
        EXPECT_TRUE(IsTipShown()) << seconds;
    }

    // The tip of the last round is still open here, and must be for the checks below to mean
    // something.
    card.SetLocked(false);
    card.HideTips();
    EXPECT_TRUE(IsTipShown());
    Driver::Click(card);
    Driver::Hover({10, 10});
    EXPECT_TRUE(IsTipShown()) << "the tip of another stays";
}

TEST_F(TipsTest, ACurrencyWithoutATipShowsNone) {
    Driver::Click(game.Show(Ui::Build(CurrencyIconLayout)).GetNode());
    EXPECT_FALSE(IsTipShown());
}

TEST_F(TipsTest, OnlyTheTopGameTipIsUnfolded) {
    // Assassin is asked for twice but gets one window: the repeat brings it back to the top, and
    // BossCast folds.
    for (const GameTip tip : {GameTip::Assassin, GameTip::BossCast, GameTip::Assassin}) UIExt::ShowGameTip(tip);
    EXPECT_EQ(Tips().GeneralTips->ChildCount(), 2);
    EXPECT_EQ(WindowOf("Assassin").TipText->GetText(), TextOf("Assassin"));
    EXPECT_EQ(WindowOf("BossCast").TipText->GetText(), "");

    Driver::Wait(0.2f);
    Driver::Click(*WindowOf("Assassin").CloseBtn);
    EXPECT_EQ(WindowOf("BossCast").TipText->GetText(), TextOf("BossCast"));
    // The open tip must change its text at once, without being shown again.
    System::Instance().SetCurrentLanguage(std::string(ClientConfig::Chinese));
    EXPECT_EQ(WindowOf("BossCast").TipText->GetText(), ClientConfig::GetGameTipData("BossCast")->ContentCN);

    UIExt::ClearGameTip();
    EXPECT_EQ(Tips().GeneralTips->ChildCount(), 0);
}

TEST_F(TipsTest, AGameTipThatIsTurnedOffStaysOffAfterARestart) {
    UIExt::ShowGameTip(GameTip::Boss);
    Driver::Wait(0.2f);
    EXPECT_TRUE(Tips().MaskImg->GetNode().IsActive());
    EXPECT_EQ(WindowOf("Boss").TipText->GetText(), TextOf("Boss"));
    // The mark has to be set while the tip is open, so this click comes before the closing one.
    Driver::Click(*WindowOf("Boss").NeverRestartTipBtn);
    Driver::Click(*WindowOf("Boss").CloseBtn);
    EXPECT_FALSE(Tips().MaskImg->GetNode().IsActive());

    game.Restart();
    UIExt::ShowGameTip(GameTip::Boss);
    // The window is found but inactive, unlike a general tip that was turned off, which adds no
    // child at all.
    EXPECT_FALSE(WindowOf("Boss").GetNode().IsActive());
    EXPECT_THAT(UIExt::Settings().GameTips, testing::ElementsAre("Boss"));
}

TEST_F(TipsTest, AGeneralTipKeepsItsNeverMarkWhileFolded) {
    UIExt::ShowGameTip(GameTip::Assassin);
    Driver::Wait(0.2f);
    Driver::Click(*WindowOf("Assassin").NeverRestartTipBtn);
    // Covers the marked tip, which folds it; closing the new one must bring it back with its mark
    // kept.
    UIExt::ShowGameTip(GameTip::BossCast);
    Driver::Wait(0.2f);
    Driver::Click(*WindowOf("BossCast").CloseBtn);
    EXPECT_EQ(WindowOf("Assassin").TipText->GetText(), TextOf("Assassin"));
    Driver::Click(*WindowOf("Assassin").CloseBtn);
    EXPECT_THAT(UIExt::Settings().GameTips, testing::ElementsAre("Assassin"));

    UIExt::ShowGameTip(GameTip::Assassin);
    EXPECT_EQ(Tips().GeneralTips->ChildCount(), 0);
    EXPECT_FALSE(Tips().MaskImg->GetNode().IsActive());
}

TEST_F(TipsTest, ASuccessRunsItsActionOnceAfterItHasClosed) {
    std::vector<bool> openAtTheTime;
    // The list proves two things: its length that the action ran once, its value that the popup
    // was closed by then.
    UIExt::SuccessAni("Bought", [&] { openAtTheTime.push_back(game.IsOpen(UIViewName::SuccessPopupAnimation)); });
    Driver::Wait(1.1f);
    EXPECT_TRUE(openAtTheTime.empty());
    Driver::Wait(2);
    EXPECT_THAT(openAtTheTime, testing::ElementsAre(false));
}

} // namespace
} // namespace Quorin
