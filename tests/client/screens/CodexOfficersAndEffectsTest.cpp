/*
 * Checks the codex panes for officers, enchantments and battle effects against the game's tables
 * and the player's profile, in English and Chinese. OpenOn opens the codex on a tab and finds the
 * pane by its type; the tests then click, change the language or alter the profile, and read the
 * widgets again. Panes are held by reference across those steps, so the tests also rely on the
 * codex updating its widgets in place. Unknown names must leave the current choice alone and log
 * an error, which TakeErrors hands over.
 */
#include "client/screens/codex/GalleryManagerCard.h"
#include "client/screens/codex/TitleBtns.h"
#include "client/screens/codex/UIGallery.h"
#include "client/screens/codex/UIGalleryEnchant.h"
#include "client/screens/codex/UIGalleryManager.h"
#include "client/screens/codex/UIGalleryPassive.h"
#include "client/shell/app/SettingInfo.h"
#include "client/widgets/text/MarkedText.h"
#include "data/ConfigManager.h"
#include "engine/text/Text.h"
#include "progression/profile/Player.h"
#include "support/client/ClientTest.h"

namespace Quorin {
namespace {

class CodexOfficersAndEffectsTest : public ClientTest {
protected:
    static UIGallery& Codex() { return *Views().GetView<UIGallery>(UIViewName::UIGallery); }

    // Pane can't be deduced from the arguments, so callers name it. The title picks the tab and
    // the type picks the pane: if the two don't belong together, the pane of the named type is
    // returned even though another is on show.
    template <class Pane>
    Pane& OpenOn(const char* tab) {
        game.Open<UIGallery>(UIViewName::UIGallery).ShowGalleryByTitle(tab);
        Driver::Step(2);
        for (UIGalleryContent* pane : Codex().UIGalleryContents)
            if (auto* wanted = dynamic_cast<Pane*>(pane)) return *wanted;
        throw std::logic_error("no such pane");
    }

    // Steps two frames after the click, so callers can read the result at once.
    static void Click(const Behaviour& target) {
        Driver::Click(target);
        Driver::Step(2);
    }

    static void SpeakChinese() {
        // The language is stored first because SetLanguage takes no argument and works from the
        // setting.
        UIExt::Settings().Language = GameLanguage::SimplifiedChinese;
        UIExt::Settings().SetLanguage();
        Driver::Step(2);
    }

    // UnitDic holds the units of several kinds at once, hidden ones included, so only active nodes
    // are counted. With one kind on show, the result is that kind's lines in their order.
    static std::vector<std::string> ShownLines(const UIGalleryEnchant& pane) {
        std::vector<std::string> lines;
        for (const auto& [kind, units] : pane.UnitDic)
            for (GalleryEnchantAttrUnit* unit : units)
                if (unit->GetNode().IsActive()) lines.push_back(unit->Text->GetText());
        return lines;
    }
};

TEST_F(CodexOfficersAndEffectsTest, TheOfficerPaneShowsEveryOfficerAsTheProfileHasThem) {
    game.VeteranProfile();
    auto& pane = OpenOn<UIGalleryManager>("L1TitleManager");
    std::vector<std::string> listed;
    // The order of the table is the expected order of the cards, so the loop below can compare
    // them by index.
    for (const auto& [id, row] : ConfigManager::Instance().AwardCardsDic) listed.push_back(id);
    ASSERT_EQ(pane.Cards.size(), listed.size());
    for (std::size_t i = 0; i < listed.size(); ++i) {
        EXPECT_EQ(pane.Cards[i]->AwardCard()->ID, listed[i]);
        // The veteran has every other officer.
        EXPECT_EQ(pane.Cards[i]->UIAwardCard->LockObj->IsActive(), i % 2 == 1) << listed[i];
    }
    EXPECT_EQ(pane.CurCard, pane.Cards[0]);
    EXPECT_EQ(pane.AwardCardInfo->GetAwardCard()->ID, "VaultGuard");

    // A locked officer is read about too; the choice grows and the last one shrinks back.
    Click(*pane.Cards[1]->UIAwardCard->LockedCardBtn);
    EXPECT_EQ(pane.AwardCardInfo->GetAwardCard()->ID, "MinerApprentice");
    EXPECT_FLOAT_EQ(pane.Cards[1]->GetNode().Scale().x, 1.1f);
    EXPECT_FLOAT_EQ(pane.Cards[0]->GetNode().Scale().x, 1);

    Codex().ShowManagerCard("Bishop");
    EXPECT_EQ(pane.CurCard->AwardCard()->ID, "Bishop");
    Codex().ShowManagerCard("Nobody");
    // ElementsAre with one matcher demands exactly one error, so a second message from the same
    // call would fail here too.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("can not find card named:Nobody")));
    EXPECT_EQ(pane.CurCard->AwardCard()->ID, "Bishop");

    // The grid's locks are drawn once for the view; reopening keeps the place.
    game.Arrange([](Player& p) { p.UnLockOffericer("MinerApprentice"); });
    Codex().Click_ReturnBtn();
    // The returned pane is ignored on purpose: the checks go on through the reference taken at the
    // start, which works because closing and reopening keeps the same pane.
    OpenOn<UIGalleryManager>("L1TitleManager");
    EXPECT_TRUE(pane.Cards[1]->UIAwardCard->LockObj->IsActive());
    EXPECT_EQ(pane.CurCard->AwardCard()->ID, "Bishop");
}

TEST_F(CodexOfficersAndEffectsTest, FromTheStartScreenEveryOfficerIsLockedAsForANewProfile) {
    ASSERT_EQ(UIExt::Me(), nullptr);
    auto& pane = OpenOn<UIGalleryManager>("L1TitleManager");
    // Without a card the loop below would pass while checking nothing.
    ASSERT_FALSE(pane.Cards.empty());
    for (GalleryManagerCard* card : pane.Cards) EXPECT_TRUE(card->UIAwardCard->LockObj->IsActive());
    EXPECT_TRUE(pane.AwardCardInfo->UIAwardCard->LockObj->IsActive());
}

TEST_F(CodexOfficersAndEffectsTest, EnchantmentsAreShownOneKindAtATimeInBothLanguages) {
    game.VeteranProfile();
    auto& pane = OpenOn<UIGalleryEnchant>("L1TitleEnchant");
    // The table has 21 attack, 15 defence, 15 blended and 22 special enchantments.
    std::vector<std::string> lines = ShownLines(pane);
    ASSERT_EQ(lines.size(), 21u);
    EXPECT_EQ(lines[0], "Keen: Heroes gain 3～20 Attack.");
    EXPECT_EQ(pane.Title->GetText(), "Attack slot");
    ASSERT_EQ(pane.L2TitleBtnList->L2TitleBtns.size(), 4u);
    EXPECT_TRUE(pane.L2TitleBtnList->L2TitleBtns[0]->Selected->IsActive());

    for (const auto& [tab, count, title] :
         {std::tuple{1, 15u, "Defence slot"}, {2, 15u, "Blended slot"}, {3, 22u, "Special slot"}}) {
        Click(*pane.L2TitleBtnList->L2TitleBtns[tab]->Btn);
        EXPECT_EQ(ShownLines(pane).size(), count) << title;
        EXPECT_EQ(pane.Title->GetText(), title);
        EXPECT_TRUE(pane.L2TitleBtnList->L2TitleBtns[tab]->Selected->IsActive());
    }

    // Back to the attack kind first, so that the Chinese text is compared with the same 21 lines
    // and the same first enchantment as the English.
    Click(*pane.L2TitleBtnList->L2TitleBtns[0]->Btn);
    SpeakChinese();
    lines = ShownLines(pane);
    ASSERT_EQ(lines.size(), 21u);
    EXPECT_EQ(lines[0], "锋锐: 英雄的攻击提高3～20。");
    EXPECT_EQ(pane.Title->GetText(), "攻击附魔栏");
}

TEST_F(CodexOfficersAndEffectsTest, BattleEffectsShowTheRangeOfTheirLevels) {
    game.VeteranProfile();
    auto& pane = OpenOn<UIGalleryPassive>("L1TitlePassive");
    const auto units = pane.ListTrans->GetAllInChildren<GalleryPassiveUnit>(true);
    ASSERT_EQ(units.size(), 23u);
    // Kept as a reference so that the same unit is read again after the language changes; its
    // texts must be rewritten in place.
    const GalleryPassiveUnit& first = *units[0];
    EXPECT_EQ(first.Info->id, "StrongMonster");
    EXPECT_EQ(first.Name->GetText(), "Brute Force");
    EXPECT_EQ(first.Desc->GetText(), "Enemies have 10～40% more Attack and Power.");
    // Its levels grow weaker: the range is written from the first level to the last.
    EXPECT_THAT(units[8]->Desc->GetText(), testing::StartsWith("No hit deals an enemy more than 70～25%"));
    Driver::Step(2);
    EXPECT_THAT(game.MissingAssets, testing::IsEmpty());

    SpeakChinese();
    EXPECT_EQ(first.Name->GetText(), "蛮力");
    EXPECT_EQ(first.Desc->GetText(), "敌人的攻击和法强提高10～40%。");

    // Every placeholder is filled; a text without one stands as it is.
    BattleEffectInfo row;
    row.desc = "每回合{0}，最多{0}。";
    // p0 gives the start of the range and p6 its end, and both occurrences of {0} receive the
    // whole range.
    row.p0 = 1;
    row.p6 = 7;
    EXPECT_EQ(PassiveDescription(row), "每回合1～7，最多1～7。");
    // The row keeps its p0 and p6, which shows that a range is not added to a text that has no
    // place for it.
    row.desc = "没有范围。";
    EXPECT_EQ(PassiveDescription(row), "没有范围。");
}

} // namespace
} // namespace Quorin
