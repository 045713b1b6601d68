/*
 * Drives the codex's hero, monster and boss panes as a player would, from the home screen, the
 * start screen, or a direct call that opens on a given hero, faction or boss. The fixture's
 * accessors fetch the view anew at each call, and its list helpers turn rows of icons into IDs or
 * flags, so that a whole row is compared in one check. Tests set up a profile, open the codex,
 * click and wait, then read the widgets. The waits matter, since popups, figures and texts may
 * need time to settle.
 */
#include "battle/units/Warrior.h"
#include "client/screens/codex/TitleBtns.h"
#include "client/screens/codex/UIGallery.h"
#include "client/screens/codex/UIGalleryHero.h"
#include "client/screens/codex/UIGalleryMonster.h"
#include "client/screens/hub/MainScene.h"
#include "client/screens/start/UIPlayerLogin.h"
#include "client/shell/app/SettingInfo.h"
#include "client/widgets/LoadingSign.h"
#include "client/widgets/UITipPopup.h"
#include "client/widgets/cards/BattleCardIcons.h"
#include "client/widgets/frame/GeneralFrame.h"
#include "client/widgets/heroes/HeroDetails.h"
#include "client/widgets/heroes/Runes.h"
#include "client/widgets/heroes/Skills.h"
#include "client/widgets/icons/Icons.h"
#include "client/widgets/paging/SliderPageUpAndDown.h"
#include "data/HeroInfo.h"
#include "engine/animation/SkeletonView.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Builders.h"
#include "framework/Utf8.h"
#include "progression/profile/Player.h"
#include "progression/profile/PlayerManager.h"
#include "support/client/ClientTest.h"

namespace Quorin {
namespace {

using Strings = std::vector<std::string>;

class CodexPanesTest : public ClientTest {
protected:
    static UIGallery& Codex() { return *Views().GetView<UIGallery>(UIViewName::UIGallery); }
    // Casting to a reference throws std::bad_cast if the pane has another type, so a wrong pane
    // stops the test here.
    static UIGalleryHero& Heroes() { return dynamic_cast<UIGalleryHero&>(*Codex().UIGalleryHero); }
    static UIGalleryMonster& Monsters() { return dynamic_cast<UIGalleryMonster&>(*Codex().UIGalleryMonster); }
    // Bosses use the same pane class as monsters but a separate instance, so each keeps its own
    // icons and its own selection.
    static UIGalleryMonster& Bosses() { return dynamic_cast<UIGalleryMonster&>(*Codex().UIGalleryBoss); }
    static GalleryMonsterInfo& BossInfo() { return *Bosses().GalleryMonsterInfo; }

    // Needs the home screen to be open already, since it clicks the button in that screen's frame.
    static UIGallery& OpenFromHome() {
        Driver::Click(*Views().GetView<MainScene>(UIViewName::MainScene)->Frame->GalleryBtn);
        Driver::Wait(0.3f);
        return Codex();
    }
    static void ClickTab(UIGallery::ContentMode mode) {
        // The mode doubles as the index of its tab button, so the order of ContentMode must match
        // that of the buttons.
        Driver::Click(*Codex().L1TitleBtns.at(static_cast<std::size_t>(mode))->Btn);
        Driver::Wait(0.1f);
    }

    static Strings IconIDs() {
        Strings ids;
        for (HeroIcon* icon : Heroes().HeroIcons) ids.push_back(icon->GetInfo()->ID);
        return ids;
    }
    // Flags come in the same order as IconIDs, so position n in both lists is the same hero.
    static std::vector<bool> Padlocks() {
        std::vector<bool> locks;
        for (HeroIcon* icon : Heroes().HeroIcons) locks.push_back(icon->LockObj->IsActive());
        return locks;
    }
    // Returns a list instead of one title, so that no selection or two at once also fails a
    // comparison with a single faction.
    static Strings SelectedFactions() {
        Strings titles;
        for (L2TitleBtn* button : Heroes().L2TitleBtnList->L2TitleBtns)
            if (button->Selected->IsActive()) titles.push_back(button->Title);
        return titles;
    }
    static Strings ListedUnits(UIGalleryMonster& pane) {
        Strings ids;
        for (MonsterOrBossIcon* icon : pane.MonsterOrBossIcons) ids.push_back(icon->GetMonster()->ID);
        return ids;
    }
    // One flag per slot, in order, telling whether its content is drawn.
    static std::vector<bool> Shown(const std::vector<BossPartIcon*>& row) {
        std::vector<bool> shown;
        for (BossPartIcon* icon : row) shown.push_back(icon->Content->IsActive());
        return shown;
    }

    // Gives the tip's text and closes it, so a later call can't read the same tip twice; an empty
    // string means that none was open. Pending timed calls are cancelled first, so that they don't
    // run for a tip already closed.
    std::string TakeTip() {
        if (!game.IsOpen(UIViewName::UITipPopup)) return "";
        const auto tip = Views().GetView<UITipPopup>(UIViewName::UITipPopup);
        tip->CancelInvokes();
        Views().CloseUIView(*tip);
        return tip->Text->GetText();
    }
};

TEST_F(CodexPanesTest, OpeningOnAHeroShowsItsFactionAndLockedHeroesCanBeInspected) {
    game.NewProfile();
    game.Arrange([](Player& me) {
        // Building the faction's house comes first, then two level-ups. That gives level 2, which
        // the details show as 3.
        UIExt::PlayerManger().UnLockBuilding(me, "GuardiansOfNature");
        me.FactionLevelUp("GuardiansOfNature");
        me.FactionLevelUp("GuardiansOfNature");
    });
    MainScene::Open();
    OpenFromHome();
    // The codex is left on the boss tab on purpose, so that opening it on a hero has to switch
    // away from the tab last used.
    ClickTab(UIGallery::ContentMode::L1TitleBoss);
    Driver::Click(*Codex().ReturnBtn);

    // As the tavern does.
    Views().OpenView<UIGallery>(UIViewName::UIGallery)->ShowHero("Kiko");
    Driver::Wait(0.1f);
    EXPECT_EQ(Codex().CurrentContent, UIGallery::ContentMode::L1TitleHero);
    EXPECT_FALSE(Codex().UIGalleryBoss->GetNode().IsActive());
    EXPECT_EQ(SelectedFactions(), Strings{"GuardiansOfNature"});
    EXPECT_EQ(IconIDs(), (Strings{"Lania", "Oakhart", "Sylvie", "Grumm", "Nerin", "Nicole", "Kiko", "Faye"}));
    // Read against the list above: the first five heroes are open at this level, while Nicole,
    // Kiko and Faye are still padlocked.
    EXPECT_EQ(Padlocks(), (std::vector{false, false, false, false, false, true, true, true}));
    EXPECT_EQ(Heroes().HeroDetails->HeroName->GetText(), "Kiko");
    EXPECT_EQ(Heroes().HeroDetails->LvTxt->GetText(), "3") << "the faction's level 2, shown plus 1";
    EXPECT_TRUE(Heroes().HeroIcons[6]->IsSelected());

    // A padlocked hero is still shown in full.
    Driver::Click(*Heroes().HeroIcons[7]);
    EXPECT_EQ(Heroes().HeroDetails->HeroName->GetText(), "Faye");
    EXPECT_TRUE(Heroes().HeroIcons[7]->IsSelected() && !Heroes().HeroIcons[6]->IsSelected());

    // The chosen faction again changes nothing; another starts from its first hero.
    const std::vector<HeroIcon*> before = Heroes().HeroIcons;
    Driver::Click(*Heroes().L2TitleBtnList->L2TitleBtns[2]->Btn);
    EXPECT_EQ(Heroes().HeroIcons, before);
    EXPECT_EQ(Heroes().HeroDetails->HeroName->GetText(), "Faye");
    Driver::Click(*Heroes().L2TitleBtnList->L2TitleBtns[0]->Btn);
    EXPECT_EQ(SelectedFactions(), Strings{"Auland"});
    EXPECT_EQ(IconIDs().front(), "Delroy");
    EXPECT_EQ(Heroes().HeroDetails->HeroName->GetText(), "Delroy");
    // This faction was not levelled, so level 0 is shown as 1.
    EXPECT_EQ(Heroes().HeroDetails->LvTxt->GetText(), "1");

    // Opened on a faction, from another tab: that faction, from its first hero.
    ClickTab(UIGallery::ContentMode::L1TitleMonster);
    // The checks follow without a wait, so the call itself has to switch the pane, the faction and
    // the hero.
    Codex().ShowFactionHero("GuardiansOfNature");
    EXPECT_EQ(Codex().CurrentContent, UIGallery::ContentMode::L1TitleHero);
    EXPECT_TRUE(Heroes().GetNode().IsActive() && !Codex().UIGalleryMonster->GetNode().IsActive());
    EXPECT_EQ(SelectedFactions(), Strings{"GuardiansOfNature"});
    EXPECT_EQ(Heroes().HeroDetails->HeroName->GetText(), "Lania");
}

TEST_F(CodexPanesTest, RunesAndCardsOnlySayThatTheyBelongToATrial) {
    game.VeteranProfile();
    MainScene::Open();
    OpenFromHome();
    const HeroInfoPtr shown = Heroes().CurHeroInfo;
    // A copy taken before the clicks, to compare with the hero's runes afterwards.
    const auto runes = shown->Runes;

    Driver::Click(*Heroes().HeroDetails->RuneIcons->Slots[0]);
    Driver::Wait(0.3f);
    ASSERT_TRUE(game.IsOpen(UIViewName::RunePopup));
    const auto popup = Views().GetView<RunePopup>(UIViewName::RunePopup);
    // The popup works on the very object the pane shows, not on a copy, so comparing shown->Runes
    // below would reveal a change made through it.
    EXPECT_EQ(popup->GetHeroInfo(), shown);
    Driver::Click(*popup->RuneDetails[1]);
    Driver::Wait(0.1f);
    EXPECT_EQ(TakeTip(), "Runes and cards can be changed only during a trial.");
    EXPECT_EQ(shown->Runes, runes);
    // The popup is closed so that the next click goes to a card of the hero pane itself.
    Driver::Click(*popup->CloseBtn);
    Driver::Wait(0.3f);

    Driver::Click(*Heroes().HeroDetails->BTCardIcons[1]);
    Driver::Wait(0.1f);
    // The first tip was closed by TakeTip, so the same words here must come from a new one.
    EXPECT_EQ(TakeTip(), "Runes and cards can be changed only during a trial.");
}

TEST_F(CodexPanesTest, FromTheStartScreenEveryPaneReadsAsForANewProfile) {
    ASSERT_EQ(UIExt::Me(), nullptr);
    Driver::Click(*UIPlayerLogin::Open().GalleryBtn);
    Driver::Wait(0.3f);
    EXPECT_EQ(IconIDs(), (Strings{"Delroy", "Melissa", "Asimov", "Yuly", "Barlok", "Ancel", "Charles", "Morchil"}));
    // All eight flags are compared at once, which also fixes the number of padlocks.
    EXPECT_EQ(Padlocks(), std::vector<bool>(8, true)) << "a new profile has unlocked no faction yet";
    EXPECT_EQ(Heroes().HeroDetails->LvTxt->GetText(), "1");
    // Visits the tabs in enum order. The last one clicked is the one just before Total, which the
    // check below expects to be L1TitlePassive.
    for (int mode = 1; mode < static_cast<int>(UIGallery::ContentMode::Total); ++mode)
        ClickTab(UIGallery::ContentMode(mode));
    EXPECT_EQ(Codex().CurrentContent, UIGallery::ContentMode::L1TitlePassive);
}

TEST_F(CodexPanesTest, TheMonsterPaneListsNpcsThenElitesAndTheBossPaneBossesWithAnAI) {
    game.NewProfile();
    MainScene::Open();
    OpenFromHome();
    ClickTab(UIGallery::ContentMode::L1TitleMonster);
    const Strings monsters = ListedUnits(Monsters());
    // 47 npcs and 14 elites, less EMP616, FastEMP616, EnochCoffin, Vendor and Dummy.
    ASSERT_EQ(monsters.size(), 56u);
    EXPECT_EQ(monsters.front(), "Hog");
    const auto firstElite = std::ranges::find(monsters, "AssassinElite");
    // If the elite were missing, find would return the end and the distance would be 56, so this
    // check fails for that as well.
    EXPECT_EQ(firstElite - monsters.begin(), 42) << "after the 42 npcs that are shown";
    EXPECT_EQ(monsters.back(), "IronColossus");
    for (const char* leftOut : {"EMP616", "FastEMP616", "EnochCoffin", "Dummy", "Vendor"})
        EXPECT_EQ(std::ranges::count(monsters, leftOut), 0) << leftOut;
    EXPECT_EQ(Monsters().CurrentSel, Monsters().MonsterOrBossIcons.front());
    EXPECT_TRUE(Monsters().CurrentSel->SelectedImg->IsActive());
    // A monster has no parts to choose from, so the row of part icons stays hidden.
    EXPECT_FALSE(Monsters().GalleryMonsterInfo->BossPartsUnsel->IsActive());

    // A figure without a row of the model table keeps the size of its icon; a boss has one.
    Driver::Wait(0.3f);
    EXPECT_EQ(Monsters().CurrentSel->SkAni->GetNode().Scale(), Vector2(0.9f, 0.9f));

    // Clicking an icon chooses it; a unit that has none here changes nothing.
    Driver::Click(*Monsters().MonsterOrBossIcons[1]);
    EXPECT_EQ(Monsters().GalleryMonsterInfo->Name->GetText(), "Grey Wolf");
    // Dummy was left out of the grid above, so the request logs an error and the second icon stays
    // selected.
    Monsters().ShowGalleryContent("Dummy");
    EXPECT_EQ(TakeErrors(), Strings{"can not find monster named Dummy"});
    EXPECT_EQ(Monsters().CurrentSel, Monsters().MonsterOrBossIcons[1]);

    // Opening on a boss does not choose the first boss on the way.
    game.Logged.Messages.clear();
    Codex().ShowBoss("Yan");
    EXPECT_EQ(ListedUnits(Bosses()),
              (Strings{"Arktos", "Elisa", "Tylan", "Cthul", "AmirSaud", "Reagar", "Hakyo", "Yan", "Sakia"}));
    EXPECT_EQ(Bosses().CurrentSel->GetMonster()->ID, "Yan");
    // A line with this beginning would mean that the pane had fallen back on a default unit before
    // going to Yan.
    EXPECT_EQ(std::ranges::count_if(game.Logged.Messages,
                                    [](const std::string& line) { return line.starts_with("ShowGalleryContent use"); }),
              0);
    Driver::Wait(0.3f);
    // Yan's scale comes from the model table, unlike the 0.9 of the monster above.
    EXPECT_EQ(Bosses().CurrentSel->SkAni->GetNode().Scale(), Vector2(0.38f, 0.38f));
    Monsters().ShowGalleryContent("Yan");
    EXPECT_EQ(TakeErrors(), Strings{"can not find monster named Yan"}) << "a boss is not a monster";
}

TEST_F(CodexPanesTest, AFigureStillOnItsWayShowsThatItLoads) {
    game.NewProfile();
    MainScene::Open();
    // One picture a frame, as a slow machine delivers them.
    Assets::Instance().SetShareOfFrame(std::chrono::milliseconds(0));
    OpenFromHome();
    ClickTab(UIGallery::ContentMode::L1TitleBoss);
    // An active sign that is still fully transparent doesn't count, because the player can't see
    // it yet.
    const auto loading = [](const MonsterOrBossIcon* icon) {
        return icon->Loading->IsActiveInScene() && icon->Loading->Tint.a > 0;
    };
    const auto arrived = [](const MonsterOrBossIcon* icon) { return icon->SkAni->GetNode().IsActive(); };
    // Just past the sign's delay: any earlier and it would not be visible, much later and all
    // figures might have arrived.
    Driver::Wait(LoadingSign::Delay + 0.02f);
    const std::vector<MonsterOrBossIcon*>& icons = Bosses().MonsterOrBossIcons;
    ASSERT_TRUE(std::ranges::any_of(icons, loading)) << "some are still on their way";
    // Comparing two bools with NE means that exactly one holds: an icon shows either the sign or
    // the figure, never both and never neither.
    for (const MonsterOrBossIcon* icon : icons) EXPECT_NE(loading(icon), arrived(icon)) << icon->GetMonster()->ID;
    Driver::Wait(2);
    // Once everything has loaded, no sign may linger beside or over a figure.
    EXPECT_TRUE(std::ranges::none_of(icons, loading) && std::ranges::all_of(icons, arrived));
}

TEST_F(CodexPanesTest, ABossWithTwoPartsSwitchesBetweenThreeIcons) {
    game.NewProfile();
    MainScene::Open();
    OpenFromHome().ShowBoss("Arktos");
    Driver::Wait(0.1f);
    GalleryMonsterInfo& info = BossInfo();
    // Three slots for two parts: slot 0 stands for the boss as a whole, the others for its parts.
    ASSERT_EQ(info.BossPartIconsUnsel.size(), 3u);
    ASSERT_EQ(info.BossPartIconsSel.size(), 3u);
    // The two rows are complements. The chosen slot is drawn only in the Sel row and the others
    // only in the Unsel row, so with slot 0 chosen they read false, true, true and true, false,
    // false.
    EXPECT_EQ(Shown(info.BossPartIconsUnsel), (std::vector{false, true, true}));
    EXPECT_EQ(Shown(info.BossPartIconsSel), (std::vector{true, false, false}));
    EXPECT_EQ(info.Name->GetText(), "Arktos, the Carrion King");
    EXPECT_EQ(info.Hp->GetText(), "1060");
    EXPECT_EQ(info.ATK->GetText(), "26");

    Driver::Click(*info.BossPartIconsUnsel[2]);
    EXPECT_EQ(Shown(info.BossPartIconsUnsel), (std::vector{true, true, false}));
    EXPECT_EQ(Shown(info.BossPartIconsSel), (std::vector{false, false, true}));
    // The panel now describes the part by itself: its own name, 180 health instead of 1060, and
    // its own skills.
    EXPECT_EQ(info.Name->GetText(), "Talons");
    EXPECT_EQ(info.Hp->GetText(), "180");
    EXPECT_EQ(info.ATK->GetText(), "10");
    EXPECT_EQ(info.ARM->GetText(), "20");
    EXPECT_EQ(info.UIGallyMosterSkills->SkillIcons.size(), 1u) << "TalonStrikeBird";

    // Its chosen look lies over it and lets clicks through to the others.
    Driver::Click(*info.BossPartIconsUnsel[0]);
    EXPECT_EQ(info.Name->GetText(), "Arktos, the Carrion King");

    // The language changes while the boss is on show, so the open panel and the icons both have to
    // rewrite their texts.
    UIExt::Settings().Language = GameLanguage::SimplifiedChinese;
    UIExt::Settings().SetLanguage();
    Driver::Wait(0.1f);
    // Its letters joined, so that a line breaks only at its space.
    EXPECT_EQ(info.Name->GetText(), Utf8::Unbroken("腐鸦之王 阿克托斯"));
    // The icon's label keeps the plain name; only the large title in the panel has its letters
    // joined.
    EXPECT_EQ(Bosses().MonsterOrBossIcons[0]->NameText->GetText(), "腐鸦之王 阿克托斯");
}

TEST_F(CodexPanesTest, FourSkillsFillAPageAndOpenASecond) {
    game.NewProfile();
    MainScene::Open();
    UIGallery& codex = OpenFromHome();
    // One row for each boss: how many skills it has, and the alignment, page count and extra sign
    // that follow from them.
    struct Case {
        const char* Boss;
        std::size_t Skills;
        Alignment Align;
        int Pages;
        bool More;
    };
    // Four skills align to the start and give two pages, with the sign for more; two are centred
    // on a single page without it. AmirSaud must come last, since the steps after the loop work on
    // his skills.
    for (const Case& row :
         {Case{"Cthul", 4, Alignment::Start, 2, true}, Case{"AmirSaud", 2, Alignment::Center, 1, false}}) {
        codex.ShowBoss(row.Boss);
        Driver::Wait(0.1f);
        UIGallyMosterSkills& skills = *BossInfo().UIGallyMosterSkills;
        EXPECT_EQ(skills.SkillIcons.size(), row.Skills) << row.Boss;
        EXPECT_EQ(skills.SkillIconContainer->GetArrangement().AlignX, row.Align) << row.Boss;
        EXPECT_EQ(skills.SliderPageUpAndDown->TotalPages(), row.Pages) << row.Boss;
        EXPECT_EQ(skills.SliderMoreObj->IsActive(), row.More) << row.Boss;
        // The detail must not be open just because a boss was chosen; it waits for a click on a
        // skill.
        EXPECT_FALSE(skills.UIGallyMonsterSKillDetail->GetNode().IsActive());
    }

    UIGallyMosterSkills& skills = *BossInfo().UIGallyMosterSkills;
    Driver::Click(*skills.SkillIcons[1]->SkillIcon);
    EXPECT_TRUE(skills.UIGallyMonsterSKillDetail->GetNode().IsActive());
    EXPECT_EQ(skills.UIGallyMonsterSKillDetail->NameTxt->GetText(), "Sandstorm");

    // The tabbed way of showing the same skills, one at a time.
    auto& tabbed = Ui::Build(MonsterSkillInfoLayout).Into(codex.GetNode()).Get<MonsterSkillInfo>();
    tabbed.SetMonster(*BossInfo().GetMonster());
    Driver::Wait(0.1f);
    ASSERT_EQ(tabbed.UnselLabels.size(), 2u);
    // Labels count from 1, so the one at index 1 reads 2.
    EXPECT_EQ(tabbed.UnselLabels[1]->IndexText->GetText(), "2");
    // Checked before the click, since otherwise finding Sandstorm afterwards would prove nothing.
    EXPECT_NE(tabbed.SkillName->GetText(), "Sandstorm");
    Driver::Click(*tabbed.UnselLabels[1]);
    EXPECT_EQ(tabbed.SkillName->GetText(), "Sandstorm");
    const auto shown = [](const std::vector<MonsterSkillLabel*>& row) {
        std::vector<bool> flags;
        for (MonsterSkillLabel* label : row) flags.push_back(label->Content->IsActive());
        return flags;
    };
    // As with the boss parts, each label is drawn in only one of the two rows: the second is
    // chosen, so it is gone from the first row and present in the other.
    EXPECT_EQ(shown(tabbed.UnselLabels), (std::vector{true, false}));
    EXPECT_EQ(shown(tabbed.SelLabels), (std::vector{false, true}));
}

} // namespace
} // namespace Quorin
