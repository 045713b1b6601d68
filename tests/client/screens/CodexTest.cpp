/*
 * Drives the codex screen through real clicks and checks its tabs, its rows of second-level titles
 * and their labels. Most checks reduce the screen to a pair of lists, the tabs that look chosen
 * and the panes that are shown, so one comparison catches a tab and a pane that have come apart.
 * The codex tests need a profile and an open home base first, because the codex is entered by the
 * button there. The title row is also built alone from its layout, without the codex around it.
 */
#include "client/screens/codex/TitleBtns.h"
#include "client/screens/codex/UIGallery.h"
#include "client/screens/hub/MainScene.h"
#include "client/shell/app/SettingInfo.h"
#include "client/widgets/frame/GeneralFrame.h"
#include "engine/ui/Builders.h"
#include "support/client/ClientTest.h"

namespace Quorin {
namespace {

using Mode = UIGallery::ContentMode;

class CodexTest : public ClientTest {
protected:
    static UIGallery& Codex() { return *Views().GetView<UIGallery>(UIViewName::UIGallery); }

    /// Through the codex button of the home base.
    static UIGallery& OpenFromHome() {
        Driver::Click(*Views().GetView<MainScene>(UIViewName::MainScene)->Frame->GalleryBtn);
        Driver::Wait(0.3f);
        return Codex();
    }

    // The number of the mode is the index of the button, so the buttons must stand in the order of
    // the enum.
    static L1TitleBtn& Tab(Mode mode) { return *Codex().L1TitleBtns.at(static_cast<std::size_t>(mode)); }
    static void ClickTab(Mode mode) {
        Driver::Click(*Tab(mode).Btn);
        Driver::Wait(0.1f);
    }

    /// Which tabs look chosen, and which panes are shown.
    static std::pair<std::vector<Mode>, std::vector<Mode>> Shown() {
        std::vector<Mode> tabs, panes;
        for (int mode = 0; mode < static_cast<int>(Mode::Total); ++mode) {
            if (Tab(Mode(mode)).Selected->IsActive()) tabs.push_back(Mode(mode));
            // Each tab has a chosen and an unchosen look, and exactly one of them may be active.
            // Without this check, a tab showing both or neither could pass unnoticed.
            EXPECT_NE(Tab(Mode(mode)).Selected->IsActive(), Tab(Mode(mode)).Unselected->IsActive());
        }
        for (UIGalleryContent* pane : Codex().UIGalleryContents) {
            if (pane->GetNode().IsActive()) panes.push_back(pane->ContentMode());
        }
        return {tabs, panes};
    }

    static void SwitchLanguage(GameLanguage language) {
        UIExt::Settings().Language = language;
        UIExt::Settings().SetLanguage();
        Driver::Wait(0.1f);
    }
};

TEST_F(CodexTest, TheTabsAreTheSevenPanesInOrderAndTheLastOneComesBack) {
    game.NewProfile();
    MainScene::Open();
    UIGallery& codex = OpenFromHome();
    ASSERT_EQ(codex.UIGalleryContents.size(), 7u);
    for (int mode = 0; mode < 7; ++mode) EXPECT_EQ(codex.UIGalleryContents[mode]->ContentMode(), Mode(mode));
    EXPECT_EQ(codex.UIGalleryContents[3], codex.UIGalleryBoss);
    const auto heroes = std::pair{std::vector{Mode::L1TitleHero}, std::vector{Mode::L1TitleHero}};
    EXPECT_EQ(Shown(), heroes);
    EXPECT_EQ(Tab(Mode::L1TitleBoss).TitleU->GetText(), "Bosses");

    // Every tab opens, those whose panes are still to come included.
    for (int mode = 6; mode >= 0; --mode) {
        ClickTab(Mode(mode));
        EXPECT_EQ(Shown(), std::pair(std::vector{Mode(mode)}, std::vector{Mode(mode)}));
    }
    ClickTab(Mode::L1TitleBoss);
    Driver::Click(*codex.ReturnBtn);
    Driver::Wait(0.1f);
    EXPECT_FALSE(game.IsOpen(UIViewName::UIGallery));

    // Comparing addresses shows that closing hid the view and did not replace it, which is why the
    // boss tab is still chosen below.
    EXPECT_EQ(&OpenFromHome(), &codex) << "it stays cached";
    const auto bosses = std::pair{std::vector{Mode::L1TitleBoss}, std::vector{Mode::L1TitleBoss}};
    EXPECT_EQ(Shown(), bosses);

    // A title that matches no tab falls back to the heroes, even though the bosses were open.
    codex.ShowGalleryByTitle("NoSuchTab");
    EXPECT_EQ(Shown(), heroes);
}

TEST_F(CodexTest, ARowOfTitlesHasALineBetweenEachTwoAndSelectsByTitle) {
    L2TitleBtnList& row = game.Show(Ui::Build(L2TitleBtnListLayout)).Get<L2TitleBtnList>();
    std::vector<std::string> clicked;
    const auto click = [&clicked](const std::string& title) { clicked.push_back(title); };
    const auto lines = [&row] {
        std::vector<bool> shown;
        for (L2TitleBtn* button : row.L2TitleBtns) shown.push_back(button->UnderlineObj->IsActive());
        return shown;
    };

    row.ShowL2TitleBtnList({"Auland", "Chantigard", "RavenEye"}, click, true);
    // The line belongs to the button before the gap: three titles give two lines, and the last
    // button has none.
    EXPECT_EQ(lines(), (std::vector{true, true, false}));
    EXPECT_TRUE(row.L2TitleBtns[0]->IconU->GetNode().IsActive());

    row.ShowL2TitleBtnList({"L1TitleHero"}, click, false);
    Driver::Wait(0.1f);
    // Children are counted under the list's node, since buttons of the old row could linger there
    // without being in L2TitleBtns.
    ASSERT_EQ(row.ListTrans->ChildCount(), 1) << "the old row is gone at once";
    EXPECT_EQ(lines(), std::vector{false});
    L2TitleBtn& only = *row.L2TitleBtns[0];
    EXPECT_FALSE(only.IconS->GetNode().IsActive() || only.IconU->GetNode().IsActive());
    EXPECT_EQ(only.TitleU->GetText(), "Heroes");

    row.SetSelected("L1TitleHero");
    EXPECT_TRUE(only.Selected->IsActive() && !only.Unselected->IsActive());
    Driver::Click(*only.Btn);
    EXPECT_EQ(clicked, std::vector<std::string>{"L1TitleHero"});
    // Selecting a title that the row lacks clears the selection instead of keeping the last one.
    row.SetSelected("Elsewhere");
    EXPECT_FALSE(only.Selected->IsActive());
}

TEST_F(CodexTest, ChangingTheLanguageRelabelsTheTabsAndTheTitle) {
    game.NewProfile();
    MainScene::Open();
    UIGallery& codex = OpenFromHome();
    L2TitleBtnList& row = game.Show(Ui::Build(L2TitleBtnListLayout)).Get<L2TitleBtnList>();
    // No callback is given, as this test never clicks the row.
    row.ShowL2TitleBtnList({"L1TitleMonster"}, {}, false);
    Driver::Wait(0.1f);
    const SpriteRef english = codex.GalleryTitle->GetSprite();
    ASSERT_TRUE(english);

    SwitchLanguage(GameLanguage::SimplifiedChinese);
    EXPECT_EQ(Tab(Mode::L1TitleHero).TitleS->GetText(), "英雄");
    EXPECT_EQ(Tab(Mode::L1TitlePassive).TitleU->GetText(), "战斗效果");
    EXPECT_EQ(row.L2TitleBtns[0]->TitleS->GetText(), "怪物");
    EXPECT_EQ(row.L2TitleBtns[0]->TitleU->GetText(), "怪物");
    const SpriteRef chinese = codex.GalleryTitle->GetSprite();
    // The codex title is a picture, so its translation shows as a different sprite and not as a
    // different text.
    EXPECT_TRUE(chinese && chinese != english);

    // Going back to English shows that labels are looked up again by their key, and not translated
    // from the text on display.
    SwitchLanguage(GameLanguage::English);
    EXPECT_EQ(Tab(Mode::L1TitleHero).TitleS->GetText(), "Heroes");
    EXPECT_EQ(row.L2TitleBtns[0]->TitleU->GetText(), "Monsters");
}

} // namespace
} // namespace Quorin
