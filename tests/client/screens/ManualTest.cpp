/*
 * Checks the in-game manual and the stored record of hints. The manual is reached through the
 * hub's frame button, a direct call with a place, or the boss tip, and then moved through by
 * chapter and section buttons. Showing reduces the open manual to its chapter, its section and the
 * names of its page pictures, so that a whole state is compared in one line. Waits follow the
 * clicks because pages and selection are read only after the screen has had time to change. The
 * hint tests use the plain client fixture and restart the game to see what reached the disk.
 */
#include "client/screens/codex/InstructionManager.h"
#include "client/screens/codex/TitleBtns.h"
#include "client/screens/codex/UIInstruction.h"
#include "client/screens/hub/MainScene.h"
#include "client/widgets/GameTips.h"
#include "client/widgets/frame/GeneralFrame.h"
#include "client/widgets/frame/SideScreens.h"
#include "client/widgets/paging/SliderPageUpAndDown.h"
#include "data/ClientConfig.h"
#include "engine/assets/Assets.h"
#include "engine/system/System.h"
#include "framework/Files.h"
#include "support/client/ClientTest.h"

namespace Quorin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ManualTest : public ClientTest {
protected:
    // The hub is opened here because OpenFromFrame presses the manual button in that scene's
    // frame. The options go to the base class first, so a language given in them is in force
    // before the profile is made.
    explicit ManualTest(HeadlessGame::Options options = {}) : ClientTest(std::move(options)) {
        game.NewProfile();
        MainScene::Open();
    }

    static UIInstruction& Manual() { return *Views().GetView<UIInstruction>(UIViewName::UIInstruction); }
    // Covers both ways of being closed: the view may not exist yet, or it may exist with an
    // inactive node.
    static bool IsManualOpen() {
        const auto manual = Views().GetView(UIViewName::UIInstruction);
        return manual && manual->GetNode().IsActive();
    }

    static void OpenFromFrame() {
        Driver::Click(*Views().GetView<MainScene>(UIViewName::MainScene)->Frame->ManualBtn);
        Driver::Wait(0.2f);
    }
    static void ClickChapter(int index) {
        Driver::Click(*Manual().L1TitleBtns.at(index)->Btn);
        Driver::Wait(0.2f);
    }
    static void ClickSection(int index) {
        Driver::Click(*Manual().L2TitleBtnList->L2TitleBtns.at(index)->Btn);
        Driver::Wait(0.2f);
    }

    /// Chapter, section, and the pictures of the pages shown, in order.
    struct Shown {
        std::string L1Title, L2Title;
        std::vector<std::string> Pages;
        bool operator==(const Shown&) const = default;
    };
    // Pages carry no names, so each picture is identified by its texture: every name in the
    // manual's table is loaded from the given folder and compared. Pages without a sprite are
    // skipped, and so are names that do not load. A picture from another folder matches nothing,
    // which is how the language tests tell folders apart. A name listed twice in the table would
    // be reported twice.
    static Shown Showing(const std::string& folder) {
        Shown shown{Manual().CurL1Title, Manual().CurL2Title, {}};
        for (Node* page : Manual().ManualContentTranform->Children()) {
            const Image& image = *page->Get<Image>();
            if (!image.GetSprite()) continue;
            for (const std::string& name : AllPages()) {
                const SpriteRef picture = Assets::Instance().Load<Sprite>(folder + name);
                if (picture && image.GetSprite()->Texture == picture->Texture) shown.Pages.push_back(name);
            }
        }
        return shown;
    }
    static Shown Showing() { return Showing("UI/Manual/ManualContent/en/"); }
    static std::vector<std::string> AllPages() {
        std::vector<std::string> pages;
        for (const auto& [chapter, sections] : ClientConfig::Instance().manualCfg)
            for (const auto& [section, names] : sections) pages.insert(pages.end(), names.begin(), names.end());
        return pages;
    }
    // Chapters are collected before sections, so one selection of each gives the chapter's title
    // first, as in "Card", "Function".
    static std::vector<std::string> Selected() {
        std::vector<std::string> titles;
        for (const L1TitleBtn* button : Manual().L1TitleBtns)
            if (button->Selected->IsActive()) titles.push_back(button->Title);
        for (const L2TitleBtn* button : Manual().L2TitleBtnList->L2TitleBtns)
            if (button->Selected->IsActive()) titles.push_back(button->Title);
        return titles;
    }
};

TEST_F(ManualTest, ItKeepsItsSectionUntilAnotherChapterIsVisited) {
    OpenFromFrame();
    ASSERT_TRUE(IsManualOpen());
    EXPECT_EQ(Showing(), (Shown{"Card", "Function", {"CardKinds", "CardStatues"}}));
    EXPECT_THAT(Selected(), ElementsAre("Card", "Function"));

    // Indexes count from zero, so this is the third section of the chapter. Closing and reopening
    // must bring back this section and its selected buttons.
    ClickSection(2);
    EXPECT_EQ(Showing(), (Shown{"Card", "Order", {"HandStash"}}));
    Driver::Click(*Manual().ReturnBtn);
    EXPECT_FALSE(IsManualOpen());
    OpenFromFrame();
    EXPECT_EQ(Showing(), (Shown{"Card", "Order", {"HandStash"}}));
    EXPECT_THAT(Selected(), ElementsAre("Card", "Order"));

    ClickChapter(1);
    EXPECT_EQ(Showing(), (Shown{"Move", "Walk", {"WalkSteps"}}));
    EXPECT_EQ(Manual().SliderPageUpAndDown->TotalPages(), 1);
    // Having visited another chapter, the manual forgets both places: it reopens neither at "Walk"
    // nor at "Order", but at the first section of the first chapter, and the pager goes from 1
    // page back to 2.
    Driver::Click(*Manual().ReturnBtn);
    OpenFromFrame();
    EXPECT_EQ(Showing(), (Shown{"Card", "Function", {"CardKinds", "CardStatues"}}));
    EXPECT_EQ(Manual().SliderPageUpAndDown->TotalPages(), 2);
    EXPECT_THAT(Selected(), ElementsAre("Card", "Function"));
}

TEST_F(ManualTest, APlaceIsShownFromItsFirstPageAndOneOutsideTheTableIsIgnored) {
    SideScreens::OpenManualAt("UI", "Enchantment", 0);
    Driver::Wait(0.2f);
    const Shown enchanting{"UI", "Enchantment", {"Enchantment", "Reforge"}};
    EXPECT_EQ(Showing(), enchanting);
    EXPECT_EQ(Manual().SliderPageUpAndDown->CurrentPageIndex(), 0);
    EXPECT_THAT(Selected(), ElementsAre("UI", "Enchantment"));

    struct Case {
        const char *L1Title, *L2Title;
        int Page;
    };
    // Each case breaks the place in its own way: page 2 when the section has only pages 0 and 1, a
    // section that belongs to "Move", an unknown chapter, and an unknown chapter with a negative
    // page. The manual must go on showing the last good place.
    for (const Case place : {Case{"UI", "Enchantment", 2}, Case{"UI", "Walk", 0}, Case{"Nowhere", "Enchantment", 0},
                             Case{"Nowhere", "Enchantment", -1}}) {
        SideScreens::OpenManualAt(place.L1Title, place.L2Title, place.Page);
        Driver::Wait(0.2f);
        EXPECT_EQ(Showing(), enchanting) << place.L1Title << "/" << place.L2Title << "/" << place.Page;
    }

    // The second page is recorded, yet the pager starts at the first.
    ClickSection(0);
    Manual().EnterUIInstructionWithPostion("Card", "Function", 1);
    Driver::Wait(0.2f);
    EXPECT_EQ(Manual().CurL2Page, 1);
    EXPECT_EQ(Manual().SliderPageUpAndDown->CurrentPageIndex(), 0);
    EXPECT_EQ(Showing(), (Shown{"Card", "Function", {"CardKinds", "CardStatues"}}));
}

TEST_F(ManualTest, TheBossTipOpensTheChapterOnBosses) {
    // The tip has to be on screen first, since its button is what opens the manual.
    UIExt::ShowGameTip(GameTip::Boss);
    Driver::Wait(0.2f);
    Driver::Click(*Views().GetView<GameTips>(UIViewName::GameTips)->BossTipBtn);
    Driver::Wait(0.2f);
    ASSERT_TRUE(IsManualOpen());
    EXPECT_EQ(Manual().CurL1Title, "Battle");
    EXPECT_EQ(Manual().CurL2Title, "Keeper");
    // Only the number of pages is checked here, not which pictures they hold.
    EXPECT_EQ(Manual().ManualContentTranform->ChildCount(), 2);
}

class ChineseManualTest : public ManualTest {
protected:
    ChineseManualTest() : ManualTest({.Language = GameLanguage::SimplifiedChinese}) {}
};

TEST_F(ChineseManualTest, PagesComeFromTheFolderOfTheLanguage) {
    OpenFromFrame();
    EXPECT_EQ(Showing("UI/Manual/ManualContent/"), (Shown{"Card", "Function", {"CardKinds", "CardStatues"}}));
    // Showing without an argument looks in the English folder. No match there proves that the
    // pictures came from the other folder and were not merely named alike.
    EXPECT_THAT(Showing().Pages, IsEmpty());

    // The pages shown keep their language until they are shown again.
    System::Instance().SetCurrentLanguage(std::string(ClientConfig::English));
    Driver::Wait(0.2f);
    EXPECT_EQ(Showing("UI/Manual/ManualContent/").Pages, (std::vector<std::string>{"CardKinds", "CardStatues"}));
    // Clicking a section builds its pages anew, and those are found in the English folder.
    ClickSection(1);
    EXPECT_EQ(Showing(), (Shown{"Card", "Hand", {"HandDeal"}}));
}

using HintsTest = ClientTest;

TEST_F(HintsTest, TheSceneMakesAnEmptyRecordOfHintsAndKeepsWhatIsShown) {
    const auto file = System::Instance().DataFolder / "data" / "instruction";
    Driver::Wait(0.1f);
    ASSERT_TRUE(InstructionManager::HasInstance());
    // The file must exist already, although no hint has been finished and its list is empty.
    ASSERT_TRUE(Files::ReadBytes(file));
    EXPECT_THAT(InstructionManager::Instance().InstructionInfo->Trigger, IsEmpty());

    // Finishing the same hint twice must leave one entry. The restart then makes the check depend
    // on what was saved and not on the list in memory.
    InstructionManager::Instance().FinishInstruction("EnterBattle");
    InstructionManager::Instance().FinishInstruction("EnterBattle");
    game.Restart();
    Driver::Wait(0.1f);
    EXPECT_THAT(InstructionManager::Instance().InstructionInfo->Trigger, ElementsAre("EnterBattle"));

    // A file that cannot be read is replaced by an empty one.
    Files::Replace(file, std::string_view("\x01\x7f\x7f\x7f"), Files::Durability::Cached);
    game.Restart();
    Driver::Wait(0.1f);
    EXPECT_THAT(InstructionManager::Instance().InstructionInfo->Trigger, IsEmpty());
    // The record is loaded a second time, apart from the running manager, and must be empty there
    // too.
    EXPECT_THAT(InstructionInfo::LoadInfo()->Trigger, IsEmpty());
}

} // namespace
} // namespace Quorin
