/*
 * Plays a staged battle through taps, drags and keys and compares the HUD with the battle and with
 * the commands sent. The rules act at once while their animations wait in a queue, so a test
 * either looks at the HUD in between or calls Settle to play the queue out. Sent hands over the
 * commands gathered since it was last called and empties the list. Area stands for whichever card
 * area is in use, the small or the big one.
 */
#include "HudTest.h"
#include "battle/frames/ActiveSkill.h"
#include "battle/frames/Channeling.h"
#include "battle/frames/CountDownBuff.h"
#include "battle/pve/PatternSkill.h"
#include "client/battle/hud/AvatarSkillDesc.h"
#include "client/battle/hud/BattleStageSettingGroup.h"
#include "client/battle/hud/BossBloodBar.h"
#include "client/battle/hud/ConfirmAndCancel.h"
#include "client/battle/hud/EquipsInBattle.h"
#include "client/battle/hud/MapItemOp.h"
#include "client/battle/hud/UnitIcons.h"
#include "client/battle/hud/WarriorAvatarInBattle.h"
#include "client/battle/hud/WinLoseCondition.h"
#include "client/battle/stage/MapTile.h"
#include "client/shell/app/SettingInfo.h"
#include "client/shell/input/GuideManager.h"
#include "client/widgets/GameTips.h"
#include "client/widgets/heroes/Skills.h"
#include "engine/input/Input.h"
#include "engine/ui/ScrollView.h"
#include "progression/profile/Player.h"
#include "progression/run/PlayerInfo.h"
#include "progression/tasks/TaskMannager.h"

namespace Quorin {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

class CardArea : public HudTest {
protected:
    // The extra steps give the HUD time to show the new order before the caller reads it.
    static void Move(BattleStageCard* from, BattleStageCard* to) {
        Driver::Drag(*from, *to);
        Driver::Step(2);
    }
};

// The hand starts as EN, ES, ATK, PT. Dropping the first card on the third swaps the two; dropping
// a card on the stash takes it out, and the hand closes the gap.
TEST_F(CardArea, CardsAreExchangedAndStashedByDragging) {
    constexpr int stashTask = 103;
    const auto &hand = Area().CardsAvailable, &stash = Area().CardsStash;
    const Vector2 home = hand[0]->ImgRoot->WorldPosition();
    Move(hand[0], hand[2]);
    EXPECT_EQ(Shown(hand), (Names{"ATK", "ES", "EN", "PT"}));
    // Only the contents change places. The slot's picture, which the drag carried off, is back
    // where it was.
    EXPECT_EQ(hand[0]->ImgRoot->WorldPosition(), home);
    Move(hand[1], stash[0]);
    EXPECT_EQ(Shown(hand), (Names{"ATK", "EN", "PT"}));
    EXPECT_EQ(Shown(stash), Names{"ES"});
    EXPECT_EQ(TaskMannager::Instance().GetTaskFinishNum(stashTask), 1);
    EXPECT_EQ(Sent().size(), 2u);

    // Three drags that must send nothing: onto the locked second stash place, from an empty stash
    // place, and between two empty places of a hand of three.
    Move(hand[0], stash[1]);
    Move(stash[1], hand[0]);
    Move(hand[5], hand[6]);
    EXPECT_THAT(Sent(), IsEmpty());
    EXPECT_EQ(TaskMannager::Instance().GetTaskFinishNum(stashTask), 1);
}

TEST_F(CardArea, ARefusedExchangeShowsItsReason) {
    // A listener refuses the exchange by filling in the last argument, and that text is what the
    // tip shows.
    Battle().PrepareBattleCardsExchange.Add(this,
                                            [](int, int, int, int, std::string& cancel) { cancel = "CantStore"; });
    Move(Area().CardsAvailable[0], Area().CardsStash[0]);
    EXPECT_TRUE(TipSays("CantStore"));
}

TEST_F(CardArea, TheSelectedHerosPatternIsLitAndSortedToTheFront) {
    const Names pattern = HeroIn(2)->PatternSkill()->CardsPattern();
    ASSERT_EQ(pattern, (Names{"PT", "PT", "PT"}));
    // One character for each slot, a star where it is lit, so that a whole hand compares as one
    // string.
    const auto lit = [] {
        std::string marks;
        for (const BattleStageCard* slot : Area().CardsAvailable) marks += slot->Lighting() ? '*' : '.';
        return marks;
    };
    // Three PT are in the hand, but ATK parts them, so nothing is lit and the skill stays dimmed.
    Deal({"EN", "PT", "PT", "ATK", "PT"});
    Select(HeroIn(2));
    EXPECT_EQ(lit(), "........");
    EXPECT_NE(Dial().SkillButt->Img->Color, Color::White);
    // The hand becomes EN, PT, PT, PT, ATK. The pattern is now in one piece and is lit, although
    // it does not begin at the first slot.
    Move(Area().CardsAvailable[4], Area().CardsAvailable[3]);
    EXPECT_EQ(lit(), ".***....");

    // Off beforehand, so that the tap turns it on. The sorted hand begins with the pattern, and
    // the skill button is no longer dimmed.
    UIExt::Settings().AutoSortBattleCards = false;
    Tap(Area().AutoSoryBtn);
    EXPECT_EQ(lit(), "***.....");
    EXPECT_EQ(Dial().SkillButt->Img->Color, Color::White);
    // Loads the settings anew, which shows that the switch was saved and not just changed in
    // memory.
    EXPECT_TRUE(SettingInfo::LoadSetting()->AutoSortBattleCards);
}

TEST_F(CardArea, TheBigAreaKeepsTheEstimateAndTheLiftedCards) {
    DragAlong({{1, 1}, {2, 1}});
    // Taken from the small area and compared with the big one after the change.
    const int estimate = Area().Energy;
    Driver::Click(*GuideManager::Instance().GetGuideTargetPos(OpDefine::ClickCardAreaPlane));
    Hud().SwithCartPart(false);
    Driver::Wait(0.4f);
    // From here on Area means the big one, and the checks below read its cards.
    ASSERT_EQ(&Area(), Hud().CardAreaBig);
    EXPECT_EQ(Area().EnergyText->GetText(), fmt::format("{}/100", estimate));
    EXPECT_TRUE(Area().CardsAvailable[0]->SelectedInPath());
    EXPECT_FALSE(IsShown(Hud().ItemOp));

    // The first step of the walk is paid by the first card, so the swap of EN and PT must also
    // change the card lying on the first cell.
    Move(Area().CardsAvailable[0], Area().CardsAvailable[3]);
    EXPECT_EQ(Stage().GetMapTileAt(1, 1)->Card()->Name, "PT");
    // The tap on an empty cell only brings the small area back. The planned walk is still there,
    // as the state below shows.
    Tap({6, 0});
    Driver::Wait(0.4f);
    ASSERT_EQ(&Area(), Hud().CardAreaSmall);
    EXPECT_EQ(Shown(Area().CardsAvailable), (Names{"PT", "ES", "ATK", "EN"}));
    EXPECT_EQ(State(), "OpPreAttack");
}

using Turns = HudTest;

TEST_F(Turns, TheHandThatWasLeftFliesOffAndInputWaitsForTheNextTurn) {
    Deal({"ATK", "ATK"});
    // Keeps the queue behind the rules, which deal the next hand at once.
    Queue().WaitSec(0.2f);
    // Ends the turn through the room and not by the button.
    StagedBattle::Room().ActionDone();
    // Cards in flight hang as faces directly under the area's node, so they can be told from the
    // slots.
    const auto inFlight = [] {
        std::vector<std::string> names;
        for (const Node* child : Area().GetNode().Children())
            if (const auto* face = child->Get<BattleCardFace>()) names.push_back(face->Name->GetText());
        return names;
    };
    ASSERT_TRUE(Driver::WaitUntil([&] { return !inFlight().empty(); }));
    EXPECT_THAT(inFlight(), ElementsAre("Attack", "Attack"));
    // The hero cannot be selected while the turn is changing.
    Tap(HeroIn(1)->Pos());
    EXPECT_EQ(State(), "OpNone");

    ASSERT_TRUE(Driver::WaitUntil([] { return Hud().CurrentRoundAni == Hud().EnemyRoundStartAni; }));
    EXPECT_THAT(Shown(Area().CardsAvailable), IsEmpty());
    EXPECT_EQ(Hud().ItemOp->PointsValue->FillAmount, 0.5f);
    // Allows more time, because the whole enemy turn is played before this.
    ASSERT_TRUE(Driver::WaitUntil([] { return Hud().CurrentRoundAni == Hud().PlayerRoundStart; }, 60));
    EXPECT_EQ(Hud().RoundValue->GetText(), "2");
    // Once the turn is ended, taps on the map are ignored, so only one command goes out. The
    // settings menu still opens.
    Tap(Hud().EndRoundBtn);
    Tap(HeroIn(1)->Pos());
    EXPECT_THAT(Sent(), ElementsAre("ActionDone"));
    EXPECT_EQ(State(), "OpNone");
    Tap(Hud().SettingGroup->SwichBtn);
    EXPECT_TRUE(Hud().SettingGroup->ChildBtns->IsActive());

    Driver::HitKey(Key::Tab);
    staged.Settle();
    // The same tap selects the hero again, now that the enemy turn has been played out.
    Tap(HeroIn(1)->Pos());
    EXPECT_EQ(State(), "OpPrepare1");
}

// One walk is completed and a second is being aimed when the turn is taken back. Both the aiming
// panel and the finished walk must go, along with the energy spent on neither.
TEST_F(Turns, AnUndoWhileAimingGivesBackTheCardsAndALiveMap) {
    DragAlong({{1, 2}, {2, 2}, {3, 2}});
    Tap(Dial().CompleteMoveButt);
    staged.Settle();
    Battle().ForceAddEN(100);
    DragAlong({{1, 1}, {2, 1}, {3, 1}});
    Tap(Dial().SkillButt);
    ASSERT_TRUE(IsShown(Hud().ConfirmAndCancel));

    Tap(Hud().SettingGroup->TimeBackBtn);
    Driver::Wait(2);
    EXPECT_FALSE(IsShown(Hud().ConfirmAndCancel));
    EXPECT_TRUE(IsShown(&Area()));
    // The two cards that the finished walk had used are back in their old places.
    EXPECT_EQ(Shown(Area().CardsAvailable), (Names{"EN", "ES", "ATK", "PT"}));
    EXPECT_EQ(Hud().RoundValue->GetText(), "1");
    // The walk starts from the hero's first cell again, which shows that he was put back and that
    // the map takes input.
    DragAlong({{1, 2}, {2, 2}});
    EXPECT_EQ(State(), "OpPreAttack");
}

TEST_F(Turns, KeysMoveCardsAndEndTheTurnUnlessAPopupCoversTheHud) {
    // Holds the key down for the given time. The release is pushed separately, so the length of
    // the hold is exact to the frame.
    const auto holdSpace = [](float seconds) {
        Input::Instance().Push(KeyChanged{.Key = Key::Space});
        Driver::Wait(seconds);
        Input::Instance().Push(KeyChanged{.Key = Key::Space, .Down = false});
        Driver::Step(2);
    };
    constexpr int stashTask = 103;
    Driver::Hover(*Area().CardsAvailable[0]);
    // With the pointer on the first slot, 4 swaps it with the fourth: PT, ES, ATK, EN. Then 9
    // stashes what lies under the pointer, which is now PT.
    Driver::HitKey(Key::Digit4);
    Driver::HitKey(Key::Digit9);
    Driver::Step(2);
    EXPECT_EQ(Shown(Area().CardsAvailable), (Names{"ES", "ATK", "EN"}));
    EXPECT_EQ(Shown(Area().CardsStash), Names{"PT"});
    EXPECT_EQ(TaskMannager::Instance().GetTaskFinishNum(stashTask), 1) << "as if the card were dragged there";
    Driver::HitKey(Key::Digit0);
    Driver::Step(2);
    EXPECT_EQ(Shown(Area().CardsStash), Names{"PT"});
    EXPECT_EQ(TaskMannager::Instance().GetTaskFinishNum(stashTask), 1) << "the second place is locked";
    // Discards the commands of the card keys, so that the checks below see those of the space bar
    // alone.
    Sent();

    // Too short a hold does nothing, while 1.2 seconds are enough once no popup is open.
    holdSpace(0.8f);
    // Opens a popup over the HUD, which keeps even the long hold from ending the turn.
    Hud().SettingGroup->ReBattle();
    holdSpace(1.2f);
    EXPECT_THAT(Sent(), IsEmpty());
    Views().CloseUIView(UIViewName::GeneralPopup);
    holdSpace(1.2f);
    EXPECT_THAT(Sent(), ElementsAre("ActionDone"));
}

class Panels : public HudTest {
protected:
    template <class Icon>
    static std::vector<Icon*> IconsOf(const Behaviour* panel) {
        // Gathers from the whole subtree, so the panel may nest its icons as it likes.
        return panel->GetNode().GetAllInChildren<Icon>();
    }
};

TEST_F(Panels, AHerosKitAndStatusesAreListedApart) {
    Hero* hero = HeroIn(1);
    auto* status = As<CountDownBuff>(Battle().GiveBuff("ATKInc", hero));
    staged.Settle();
    Select(hero);
    WarriorAvatarInBattle* panel = Hud().HeroAvatar;
    // ATKInc is a percentage and the division drops the fraction: 50 with 30 percent shows as 65.
    EXPECT_EQ(panel->Info->ATK->GetText(), std::to_string(hero->ATK * (100 + hero->ATKInc) / 100));
    const auto skills = IconsOf<TinySkillIconInBattle>(panel);
    ASSERT_EQ(skills.size(), 2u);
    EXPECT_EQ(skills[0]->GetSkill()->ID, "Sprint");
    EXPECT_EQ(skills[1]->GetSkill()->ID, "HailOfArrows");
    ASSERT_EQ(IconsOf<BuffIcon>(panel).size(), 1u);
    EXPECT_THAT(IconsOf<BuffIcon>(panel)[0]->FloatingTip(), EndsWith("\nStacks: 1\nRounds left: 3"));
    // The tip is composed on each call, and a status without a number of rounds leaves that line
    // out.
    status->RoundNum = 0;
    EXPECT_THAT(IconsOf<BuffIcon>(panel)[0]->FloatingTip(), EndsWith("\nStacks: 1"));

    Tap(panel->Info->SkillIconArea);
    EXPECT_EQ(IconsOf<AvatarSkillDescItem>(panel).size(), 2u);
    // Statuses and skills share one description list. A tap on either area replaces its content:
    // two skills before, one status now.
    Tap(panel->Info->BuffIconArea);
    ASSERT_EQ(IconsOf<AvatarSkillDescItem>(panel).size(), 1u);
    EXPECT_EQ(IconsOf<AvatarSkillDescItem>(panel)[0]->Name->GetText(), "Attack Up");
    EXPECT_LT(panel->SkillDesc->MaskRect->GetNode().Size().y, 200);
    // The list grows with its items up to a height of 500; twelve are more than fit.
    panel->SkillDesc->SetSkills(std::vector<Skill*>(12, status));
    EXPECT_EQ(panel->SkillDesc->MaskRect->GetNode().Size().y, 500);
}

// The monster is dead in the rules at once, but its death waits in the queue. Until it is played,
// the panel, the frame and the reach must stay, or they would vanish before the monster does.
TEST_F(Panels, APanelAndTheSelectionGoWhenItsUnitsDeathIsPlayed) {
    Tap({4, 1});
    // The frame belongs to the cell and not to the monster, so it can still be asked after the
    // death.
    const Image& corners = *Stage().GetMapTileAt(4, 1)->ClickFrame;
    const auto reachShown = [] {
        bool shown = false;
        for (const MapTile* tile : Stage().Tiles)
            shown = shown || IsShown(tile->AttackableFlag) || IsShown(tile->NpcAttackableFlag) ||
                    tile->NpcMoveRange->IsActiveInScene();
        return shown;
    };
    // Delays the queue, so that the step below falls between the death in the rules and the death
    // on screen.
    Queue().WaitSec(0.5f);
    Battle().Force2Die(Foe());
    Driver::Step();
    EXPECT_TRUE(IsShown(Hud().EnemyAvatar));
    EXPECT_TRUE(IsShown(&corners));
    EXPECT_TRUE(reachShown());
    staged.Settle();
    EXPECT_FALSE(IsShown(Hud().EnemyAvatar));
    EXPECT_FALSE(IsShown(&corners));
    EXPECT_FALSE(reachShown()) << "the reach of a monster that is no more";
    EXPECT_EQ(Ops().CurrentTile(), nullptr);
}

TEST_F(Panels, AHoldDescribesTheSkillsWhileItLastsAndATapThenClosesTheDial) {
    Select(HeroIn(1));
    Driver::Press(*Dial().SkillButt);
    // Long enough to count as a hold. The release then closes the descriptions and leaves the hero
    // selected.
    Driver::Wait(0.6f);
    EXPECT_TRUE(IsShown(Dial().SkillDesc));
    EXPECT_EQ(IconsOf<AvatarSkillDescItem>(&Dial()).size(), 2u);
    Driver::Release(*Dial().SkillButt);
    EXPECT_FALSE(IsShown(Dial().SkillDesc));
    EXPECT_EQ(Dial().SelHero, HeroIn(1));
    // A tap on an empty cell closes the dial and clears its hero.
    Tap({0, 0});
    EXPECT_EQ(Dial().SelHero, nullptr);
    EXPECT_FALSE(IsShown(Dial().BgBtn));
}

TEST_F(Panels, AChannelHasAnIconForAsLongAsItLasts) {
    WinLoseCondition& panel = *Hud().WinLoseCondition;
    // The skill is a hero's, but the foe is the one who channels, so the icon below must not count
    // as friendly.
    Channeling* spell = Battle().CreatChannelingSkill("RebirthBuff", Foe(), HeroIn(0)->GetDefaultActiveSkill());
    // Set before the channel is added; it is the 3 in the description's 0/3.
    spell->BreakTime = 3;
    Battle().AddChannelingSkill(spell);
    staged.Settle();
    ASSERT_EQ(panel.ChannelingInfos.size(), 1u);
    EXPECT_FALSE(panel.ChannelingInfos[0]->IsFriendly());
    EXPECT_FALSE(panel.ChannelingInfos[0]->BreakInfo->IsActive());
    EXPECT_THAT(panel.ChannelingInfos[0]->ChannelingFloatingText(), testing::StartsWith("Asimov\n"));

    Tap(panel.ChannelingInfos[0]->SkillIcon);
    const std::string desc = IconsOf<AvatarSkillDescItem>(panel.AvatarSkillDesc).at(0)->Desc->GetText();
    EXPECT_THAT(desc, EndsWith("\nCompletes in 2 round(s)\nInterruptions: 0/3"));
    Battle().RemoveBuff(spell);
    staged.Settle();
    EXPECT_FALSE(panel.ChannelingArea->IsActive());
}

class Setbacks : public HudTest {
protected:
    Setbacks() : HudTest({"IronKayle", "Yuly", "Melissa"}) {}

    static bool RestartOffered() {
        // The view may be absent, so it is checked before its child is looked up.
        const auto tips = Views().GetView<GameTips>(UIViewName::GameTips);
        return tips && tips->GeneralTips->Find("RestartBattle");
    }
};

TEST_F(Setbacks, OnlyAFallenHeroOfOursOffersARestartAndAnEmptyKitIsSaidSo) {
    ASSERT_EQ(HeroIn(0)->ID, "IronKayle");
    // A foe and the hero in the first place offer nothing, while the second hero does. The quiet
    // cases come first, since an offer already showing would spoil them.
    for (Warrior* fallen : {Foe(), static_cast<Warrior*>(HeroIn(0))}) {
        Hud().TryShowRestartBattleTip(fallen);
        EXPECT_FALSE(RestartOffered()) << fallen->ID;
    }
    Hud().TryShowRestartBattleTip(HeroIn(1));
    EXPECT_TRUE(RestartOffered());

    // Every equipment place must be empty here, or the panel would open instead of the tip.
    ASSERT_EQ(std::ranges::count(game.Me().Run().Equipped(), nullptr), std::ssize(game.Me().Run().Equipped()));
    Hud().ShowEquipsInBattle();
    EXPECT_TRUE(TipSays("NoEquip"));
    EXPECT_FALSE(IsShown(Hud().EquipsInBattle));
}

TEST_F(BossStageTest, TheBarStandsUnderTheBossAndRoundsUp) {
    BossBloodBar& bar = *Hud().BossBloodBar;
    const Cell anchor = Boss()->Pos();
    // Cells are 120 wide, so this is half a cell to the side and half a cell down from the middle
    // of the boss's anchor cell.
    const Vector2 expected = SpotOf(anchor) + Vector2{60, -60};
    EXPECT_NEAR((bar.GetNode().WorldPosition() - expected).Length(), 0, 0.5f);
    // The bar and its skull stay within the boss's lower row, clear of the units around it.
    const Vector2 corner = SpotOf(anchor) - Vector2{60, 60};
    // One cell high and as wide as the boss.
    const Rect row{corner, corner + Vector2{120.0f * static_cast<float>(Boss()->W), 120}};
    for (const Node* part : bar.GetNode().Children()) {
        const Rect shown = part->ScreenRect();
        // A negative inset widens the row by half a unit, which forgives rounding at the edges.
        EXPECT_TRUE(row.Inset(Insets(-0.5f)).Contains(shown.Min) && row.Inset(Insets(-0.5f)).Contains(shown.Max))
            << shown.Min.x << ", " << shown.Min.y << " to " << shown.Max.x << ", " << shown.Max.y;
    }
    bar.SetBar(1, Boss());
    EXPECT_EQ(bar.value->GetText(), "1");
    Boss()->HP = 0;
    bar.SetBar(Boss()->MaxHP, Boss());
    EXPECT_EQ(bar.value->GetText(), "1");
}

class EscapeStageTest : public StageTest {
protected:
    EscapeStageTest() : StageTest({.Type = "Escape"}) {}
};

TEST_F(EscapeStageTest, TheObjectiveTakesOneLine) {
    Text& objective = *Hud().WinLoseCondition->WinCondition;
    ASSERT_THAT(objective.GetText(), testing::HasSubstr("rounds"));
    // The characters give one rectangle for each line they fill, so a single one means that the
    // text did not wrap.
    EXPECT_EQ(objective.RangeRects(0, objective.CharacterCount()).size(), 1U);
}

} // namespace
} // namespace Quorin
