/*
 * Drives the map's input layers by taps, drags and buttons and checks that the plan on screen, the
 * commands sent and the battle agree. A drag only plans: the hero is moved as a preview and
 * nothing is sent. A command goes out when the dial, a target or the confirm button is used, and
 * it carries the planned walk with it. Settle then plays out the animations, after which
 * Mismatches compares the stage with the battle. State names the present input state, from OpNone
 * with nobody selected to OpPreAttack with a walk planned.
 */
#include "HudTest.h"
#include "battle/factories/MapItemFactory.h"
#include "battle/factories/QuorinFactory.h"
#include "battle/factories/WarriorFactory.h"
#include "battle/frames/ActiveSkill.h"
#include "battle/frames/Capabilities.h"
#include "battle/map/ItemOnMap.h"
#include "client/battle/hud/ConfirmAndCancel.h"
#include "client/battle/hud/MapItemOp.h"
#include "client/battle/hud/WarriorAvatarInBattle.h"
#include "client/battle/input/PosSelOps.h"
#include "client/battle/input/UseMapItemOps.h"
#include "client/battle/stage/BoardLabels.h"
#include "client/battle/stage/MapObj.h"
#include "client/battle/stage/PoniterIndicator.h"
#include "framework/PlayerOpLog.h"

namespace Quorin {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

using PathInput = HudTest;

TEST_F(PathInput, APlannedWalkShowsItsCardsAndEstimatesAndIsSentOnlyByTheDial) {
    Hero* hero = HeroIn(0);
    DragAlong({{1, 1}, {2, 1}, {2, 0}});
    EXPECT_EQ(State(), "OpPreAttack");
    EXPECT_THAT(Sent(), IsEmpty());
    // Each step lays its card on the cell it leaves: EN on the first, ES on the second. The last
    // cell is only arrived at and has none.
    EXPECT_EQ(Stage().GetMapTileAt(1, 1)->Card()->Name, "EN");
    EXPECT_EQ(Stage().GetMapTileAt(2, 1)->Card()->Name, "ES");
    EXPECT_EQ(Stage().GetMapTileAt(2, 0)->Card(), nullptr);
    EXPECT_TRUE(Area().CardsAvailable[1]->SelectedInPath());
    EXPECT_FALSE(Area().CardsAvailable[2]->SelectedInPath());
    // The estimates are kept here and compared with the real values once the walk is done.
    const int energy = Area().Energy;
    const std::string shield = Hud().HeroAvatar->Info->ESText->GetText();
    EXPECT_GT(energy, Battle().Energy);
    // The shield is still an estimate too; the hero himself has none yet.
    EXPECT_EQ(hero->ES, 0);
    // The bars stay solid up to what there is now and pale on to the estimate.
    const float barWidth = Area().MaskImage->GetNode().Parent()->Size().x;
    // The full width stands for 100 energy: on a bar 300 wide, 20 energy take 60.
    const auto widthOf = [&](int value) { return barWidth * static_cast<float>(value) / 100; };
    EXPECT_NEAR(Area().MaskImage->GetNode().Size().x, widthOf(Battle().Energy), 0.5f);
    ASSERT_TRUE(IsShown(Area().ChangeImg));
    EXPECT_NEAR(Area().ChangeImg->GetNode().Size().x, widthOf(energy - Battle().Energy), 0.5f);
    EXPECT_TRUE(IsShown(Hud().HeroAvatar->Info->ESChange));
    // With no shield at present the solid part is empty, and the pale part shows the whole
    // estimate.
    EXPECT_EQ(Hud().HeroAvatar->Info->ESBar->GetNode().Anchors().Max.x, 0);

    // This commits the plan. Everything above it was preview.
    Tap(Dial().CompleteMoveButt);
    staged.Settle();
    EXPECT_THAT(Sent(), ElementsAre("MoveOnPath"));
    EXPECT_EQ(hero->Pos(), (Cell{2, 0}));
    EXPECT_EQ(Battle().Energy, energy);
    EXPECT_GT(hero->ES, 0);
    EXPECT_EQ(fmt::format("{}/{}", hero->ES, hero->MaxES), shield);
    EXPECT_FALSE(IsShown(Area().ChangeImg));
    EXPECT_FALSE(IsShown(Hud().HeroAvatar->Info->ESChange));
    // The two steps used up the first two cards of the hand.
    EXPECT_EQ(Shown(Area().CardsAvailable), (Names{"ATK", "PT"}));
    EXPECT_THAT(staged.Mismatches(), IsEmpty());
}

TEST_F(PathInput, TheEstimatesOfAWalkStopAtFullEnergyAndAFullShield) {
    Hero* hero = HeroIn(0);
    ASSERT_GT(hero->MaxES, 0);
    // One short of the limit, so a walk that brings 2 or more would pass 100.
    Battle().Energy = 99;
    hero->ES = hero->MaxES;
    // Holds the drag without releasing it, so the estimates are read while the path is still being
    // drawn.
    HoldAlong({{1, 1}, {2, 1}, {2, 0}});
    // Without this, the cap below could hold without being reached by an overflow.
    EXPECT_GT(Ops().PathEnergy, 1);
    EXPECT_EQ(Ops().EstimatedEnery, 100);
    EXPECT_EQ(Ops().EstimatedES, hero->MaxES);
}

TEST_F(PathInput, TheDragExtendsCutsAndReroutesThePathWithinTheMoveRange) {
    // Each pair gives the cells dragged over and the path that results. Going back cuts the path,
    // a jump to a distant cell is filled in or rerouted, a fifth step is left out, and the enemy's
    // cell at 4, 1 is not entered. A friend's cell may be crossed, but a walk cannot end there.
    const std::pair<Cells, Cells> cases[] = {
        {{{1, 1}, {1, 0}, {2, 0}, {2, 1}}, {{1, 1}, {1, 0}, {2, 0}, {2, 1}}},
        {{{1, 1}, {2, 1}, {3, 1}, {2, 1}}, {{1, 1}, {2, 1}}},
        {{{1, 1}, {0, 1}, {3, 1}}, {{1, 1}, {2, 1}, {3, 1}}},
        {{{1, 1}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}, {{1, 1}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}},
        {{{1, 1}, {2, 1}, {3, 1}, {4, 1}}, {{1, 1}, {2, 1}, {3, 1}}},
        {{{1, 1}, {1, 2}, {2, 2}}, {{1, 1}, {1, 2}, {2, 2}}},
        // Back to the start, and onto a friend.
        {{{1, 1}, {2, 1}, {1, 1}}, {}},
        {{{1, 1}, {2, 1}, {2, 2}, {1, 2}}, {}},
    };
    for (const auto& [dragged, planned] : cases) {
        DragAlong(dragged);
        EXPECT_EQ(PlannedPath(), planned);
        // A walk that ends where it began is no walk, so the hero is not left in the planning
        // state.
        EXPECT_EQ(State(), planned.empty() ? "OpNone" : "OpPreAttack");
        // Drops the plan, which puts the hero back on his start for the next pair.
        Tap({6, 4});
        EXPECT_EQ(HeroIn(0)->Pos(), (Cell{1, 1}));
        EXPECT_THAT(staged.Mismatches(), IsEmpty());
    }
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(PathInput, ARightClickTakesTheWalkBackAndTheDialThenIdles) {
    DragAlong({{1, 1}, {2, 1}});
    // A second drag from the end of the path lengthens the same walk, as the three cells below
    // show.
    DragAlong({{2, 1}, {3, 1}});
    EXPECT_EQ(PlannedPath(), (Cells{{1, 1}, {2, 1}, {3, 1}}));
    // Takes the whole walk back, not just its last part, and leaves the hero selected.
    Tap({6, 4}, PointerButton::Right);
    EXPECT_EQ(State(), "OpPrepare1");
    EXPECT_EQ(HeroIn(0)->Pos(), (Cell{1, 1}));
    EXPECT_THAT(staged.Mismatches(), IsEmpty());

    // With no walk planned, the same button lets the hero idle. That uses up his action, so the
    // next drag is refused with a tip.
    Tap(Dial().CompleteMoveButt);
    EXPECT_THAT(Sent(), ElementsAre("Idle"));
    DragAlong({{1, 1}, {2, 1}});
    EXPECT_TRUE(TipSays("CantMoveTips"));
}

TEST_F(PathInput, ARightClickLeavesEveryStateButTheIdleOneForTheHeroOnItsStart) {
    // Each entry brings the input into one state and names the state that a right click must leave
    // behind.
    const std::pair<std::function<void()>, std::string_view> cases[] = {
        {[] {}, "OpNone"},
        {[] { Select(HeroIn(0)); }, "OpPrepare1"},
        {[] {
             HoldAlong({{1, 1}, {2, 1}, {3, 1}});
             // During the drag the hero already stands on the path's last cell, so the right click
             // has a real move to undo.
             ASSERT_EQ(HeroIn(0)->Pos(), (Cell{3, 1}));
         },
         "OpPrepare1"},
        // The attack button tries the hero's own cell, which fails; after that taps only inspect.
        {[this] {
             DragAlong({{1, 1}, {2, 1}, {3, 1}});
             Ops().ClickAttackBtn();
             ASSERT_EQ(State(), "OpSelAttackTarget");
             // An enemy in reach is tapped, yet the state stays as it is and nothing is sent.
             Tap({4, 1});
             EXPECT_EQ(State(), "OpSelAttackTarget");
             EXPECT_THAT(Sent(), IsEmpty());
         },
         "OpPrepare1"},
    };
    for (const auto& [reach, after] : cases) {
        // The third entry leaves the pointer pressed, and it has to be released at the end of the
        // round. It is recognised by its address.
        const bool held = &reach == &cases[2].first;
        reach();
        // Called directly, because the pointer may still be held down by the drag.
        Ops().OnRightClicked(0, 0);
        EXPECT_EQ(State(), after);
        const MapAvatar& avatar = *Stage().GetAvatarByWarrior(HeroIn(0));
        EXPECT_EQ(HeroIn(0)->Pos(), (Cell{1, 1}));
        // The avatar has to come back along with the hero, without waiting for an animation.
        EXPECT_EQ((Cell{avatar.X(), avatar.Y()}), (Cell{1, 1}));
        EXPECT_THAT(Sent(), IsEmpty());
        if (held) Driver::Release(SpotOf({3, 1}));
        // Clears the selection, so that the next entry starts from OpNone.
        Ops().Reset();
    }
}

TEST_F(PathInput, ADragStepIsTakenOncePerCellEntered) {
    HoldAlong({{1, 1}, {2, 1}});
    // Forgets the steps logged so far, so the log below holds just the four calls.
    PlayerOpLog::ClearLog();
    // The first two points lie in cell 2, 1, where the drag already is, and the last two in cell
    // 3, 1. Four calls therefore log one step.
    for (const auto& [x, y] : {std::pair{2.2f, 1.3f}, {2.8f, 1.7f}, {3.1f, 1.5f}, {3.9f, 1.1f}}) {
        const Vector2 at = Stage().MapPos2WorldPos(x, y);
        Ops().OnDragging(0, 0, at.x, at.y);
    }
    EXPECT_EQ(PlayerOpLog::Log(), "OpSelMovingPath  OnDragging  3 + 1\n");
    EXPECT_EQ(PlannedPath(), (Cells{{1, 1}, {2, 1}, {3, 1}}));
    Driver::Release(SpotOf({3, 1}));
}

TEST_F(PathInput, StepsBeyondTheHandShowNoCardAndAShrinkingHandCutsThePath) {
    Deal({"EN", "EN"});
    // Raises the range, so that the hand of two cards and not the range is what runs short.
    HeroIn(0)->MoveRange = 4;
    DragAlong({{1, 1}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
    // The first two cells have cards; the third step finds none left.
    EXPECT_EQ(Stage().GetMapTileAt(2, 0)->Card(), nullptr);
    // Both cards are alike, so two steps with cards bring twice the energy of one. The steps
    // beyond them bring nothing.
    EXPECT_EQ(Ops().PathEnergy, 2 * Battle().EstimatedAddENOnCardConsume(Battle().AvailableCards[0]));

    // Stashing a card leaves a hand of one, and the path is cut back to a single step.
    Driver::Drag(*Area().CardsAvailable[1], *Area().CardsStash[0]);
    Driver::Step(2);
    EXPECT_EQ(PlannedPath(), (Cells{{1, 1}, {1, 0}}));
    Tap(Dial().CompleteMoveButt);
    EXPECT_EQ(HeroIn(0)->Pos(), (Cell{1, 0}));
}

TEST_F(PathInput, ReorderingAHandThatStillPaysForTheWalkKeepsItsOutline) {
    Deal({"EN", "ES"});
    DragAlong({{1, 1}, {1, 0}, {2, 0}});
    const MapTile& end = *Stage().GetMapTileAt(2, 0);
    ASSERT_EQ(State(), "OpPreAttack");
    // Must show beforehand, or the check after the swap would prove nothing.
    ASSERT_TRUE(end.NpcMoveRange->IsActiveInScene());

    Driver::Drag(*Area().CardsAvailable[0], *Area().CardsAvailable[1]);
    Driver::Step(2);
    EXPECT_EQ(Shown(Area().CardsAvailable), (Names{"ES", "EN"}));
    EXPECT_EQ(PlannedPath(), (Cells{{1, 1}, {1, 0}, {2, 0}}));
    // The path is unchanged, but the first cell now shows the card that has become first.
    EXPECT_EQ(Stage().GetMapTileAt(1, 1)->Card()->Name, "ES");
    EXPECT_TRUE(end.NpcMoveRange->IsActiveInScene());
}

TEST_F(PathInput, AForcedRouteAdmitsOnlyItsOwnCellsAndOnlyWhole) {
    int ensured = 0;
    // The route is a flat list of x and y in turn: 1, 1, then 2, 1, then 3, 1.
    Ops().PreSetHeroMovePath({1, 1, 2, 1, 3, 1}, [&] { ++ensured; });
    // The cells 1, 0 and 2, 0 are not on the route and are passed over.
    HoldAlong({{1, 1}, {1, 0}, {2, 1}, {2, 0}});
    EXPECT_EQ(PlannedPath(), (Cells{{1, 1}, {2, 1}}));
    // Released halfway, the path stays open and can be taken up again from its last cell.
    Driver::Release(SpotOf({2, 0}));
    EXPECT_EQ(State(), "OpSelMovingPath");

    DragAlong({{2, 1}, {3, 1}});
    EXPECT_EQ(State(), "OpPreAttack");
    // The callback ran once, although the route was drawn in two drags.
    EXPECT_EQ(ensured, 1);
}

TEST_F(PathInput, EndingTheTurnDropsAPlannedWalk) {
    DragAlong({{1, 1}, {1, 0}});
    // The plan was never sent, so the hero must be back on his start both in the battle and on the
    // stage.
    Tap(Hud().EndRoundBtn);
    staged.Settle();
    EXPECT_EQ(HeroIn(0)->Pos(), (Cell{1, 1}));
    EXPECT_THAT(staged.Mismatches(), IsEmpty());
}

using AttackInput = HudTest;

TEST_F(AttackInput, OneCommandCarriesTheWalkAndTheBlow) {
    Warrior* foe = Foe();
    DragAlong({{1, 1}, {2, 1}, {3, 1}});
    // The reach is counted from the end of the walk. From his start the hero could not hit this
    // cell.
    EXPECT_EQ(Marked(&MapTile::AttackableFlag), (Cells{{4, 1}}));
    Tap({4, 1});
    staged.Settle();
    // One command does both; a separate MoveOnPath would show up here.
    EXPECT_THAT(Sent(), ElementsAre("Attack"));
    EXPECT_EQ(HeroIn(0)->Pos(), (Cell{3, 1}));
    EXPECT_LT(foe->HP, 900);
    EXPECT_EQ(Hud().EnemyAvatar->Info->HpText->GetText(), fmt::format("{}/900", foe->HP));
}

TEST_F(AttackInput, ATapAttacksInRangeAndInspectsOutsideIt) {
    Select(HeroIn(0));
    EXPECT_THAT(Marked(&MapTile::SelRangeFlag), UnorderedElementsAre(Cell{0, 1}, Cell{1, 0}, Cell{1, 2}, Cell{2, 1}));
    // The enemy stands three cells away, out of reach, so the tap only opens its panel and shows
    // its range.
    Tap({4, 1});
    EXPECT_THAT(Sent(), IsEmpty());
    EXPECT_TRUE(IsShown(Hud().EnemyAvatar));
    EXPECT_THAT(Marked(&MapTile::NpcMoveRangeDirect), Contains(Cell{5, 1}));

    // Puts the enemy next to the hero, where the same kind of tap becomes an attack.
    Battle().MoveWarriorsDirectly(Foe(), 2, 1);
    staged.Settle();
    Select(HeroIn(0));
    Tap({2, 1});
    EXPECT_THAT(Sent(), ElementsAre("Attack"));
    // An attack without a walk costs no card.
    EXPECT_EQ(Battle().AvailableCards.size(), 4u);
}

TEST_F(AttackInput, TheDialNeverCoversAnEnemyThatItCanAvoid) {
    const Warriors foes = Foes();
    const Cells around{{2, 2}, {3, 3}, {4, 2}, {3, 1}};
    // The cells are taken by the index of the enemy, so the stage may hold no more than four.
    for (std::size_t i = 0; i < foes.size(); ++i) Battle().MoveWarriorsDirectly(foes[i], around[i].X, around[i].Y);
    Battle().MoveWarriorsDirectly(HeroIn(0), 3, 2);
    staged.Settle();
    Select(HeroIn(0));
    for (const Cell cell : around) {
        // A little smaller than the cell of 120, so that a button that just touches the border
        // does not count as covering it.
        const Rect area = Rect::Around(SpotOf(cell), {118, 118});
        EXPECT_TRUE(area.Intersection(Dial().SkillButt->GetNode().ScreenRect()).Empty());
        EXPECT_TRUE(area.Intersection(Dial().CompleteMoveButt->GetNode().ScreenRect()).Empty());
    }
}

TEST_F(AttackInput, StackedUnitsAndTheBottomRowShowEveryNameAndBarWhole) {
    Warriors units = Foes();
    // Places in the team may be empty. Each hero goes to the front, so the heroes come before the
    // enemies.
    for (Hero* hero : Battle().Heros)
        if (hero) units.insert(units.begin(), hero);
    // Every row of one column, and the rest on the bottom row, above the hand.
    for (int i = 0; Warrior * unit : units) {
        // The first six units fill column 2 from row 0 to 5. The seventh goes to 3, 5 and the
        // eighth to 4, 5.
        const Cell cell = i < 6 ? Cell{2, i} : Cell{i - 3, 5};
        Battle().MoveWarriorsDirectly(unit, cell.X, cell.Y);
        ++i;
    }
    staged.Settle();
    // One more frame after the queue is empty, so that the labels are laid out for the final
    // positions.
    Driver::Step();

    const Rect area = Stage().VisibleBoard();
    const std::vector<Rect> covers = Stage().Hud().CoveredScreen();
    // Without anything covering the board, the checks for fit would ask too little.
    ASSERT_FALSE(covers.empty());
    std::vector<Rect> earlier;
    for (const Warrior* unit : units) {
        const MapAvatar& avatar = AvatarOf(unit);
        EXPECT_TRUE(avatar.NameText->GetNode().IsActiveInScene() && avatar.NameText->Color.a == 1) << unit->ID;
        const std::vector<Rect> parts = avatar.LabelParts();
        for (const Rect& part : parts) {
            EXPECT_TRUE(BoardLabels::Fits(part, area, covers)) << unit->ID;
            // Earlier holds the labels of the units before this one, so parts of one unit are not
            // compared with each other.
            for (const Rect& other : earlier) EXPECT_FALSE(BoardLabels::Overlap(part, other)) << unit->ID;
        }
        earlier.insert(earlier.end(), parts.begin(), parts.end());
    }
}

TEST_F(AttackInput, TheDialLeavesTheNamesOfItsNeighboursReadable) {
    const Warriors foes = Foes();
    Battle().MoveWarriorsDirectly(foes[0], 2, 2);
    Battle().MoveWarriorsDirectly(foes[1], 4, 2);
    Battle().MoveWarriorsDirectly(HeroIn(0), 3, 2);
    staged.Settle();
    Select(HeroIn(0));
    for (const Warrior* foe : {foes[0], foes[1]}) {
        const Rect name = AvatarOf(foe).NameText->GetNode().ScreenRect();
        for (const Node* part : {&Dial().SkillButt->GetNode(), &Dial().CompleteMoveButt->GetNode()})
            EXPECT_TRUE(name.Intersection(part->ScreenRect()).Empty()) << foe->ID;
    }
}

TEST_F(AttackInput, NeighboursInARowKeepTheirNamesApart) {
    // An enemy, a hero and another enemy on neighbouring cells, listed from left to right, as the
    // comparison of pairs needs.
    const Warriors row{Foes()[0], HeroIn(0), Foes()[1]};
    for (int x = 0; x < 3; ++x) Battle().MoveWarriorsDirectly(row[x], 2 + x, 2);
    staged.Settle();
    for (std::size_t i = 0; i + 1 < row.size(); ++i) {
        const Rect left = AvatarOf(row[i]).NameText->GetNode().ScreenRect();
        const Rect right = AvatarOf(row[i + 1]).NameText->GetNode().ScreenRect();
        EXPECT_TRUE(left.Intersection(right).Empty()) << row[i]->ID << " and " << row[i + 1]->ID;
    }
}

TEST_F(AttackInput, APositionOfferTakesOnlyItsOwnCellsAndEndsWithAnyTap) {
    PosSelOps& layer = *Stage().PosSelOps;
    Cells picked;
    layer.onSelPos = [&](int x, int y) { picked.push_back({x, y}); };
    // Taps reach a layer only while it is the current one.
    Stage().SetCurrentOpLayer(&layer);
    // The strip left of the map counts as its first column.
    for (const Cell tapped : {Cell{5, 3}, Cell{-1, 3}}) {
        // Given anew each time, since any tap ends the offer and empties the range.
        layer.Range = {Stage().GetMapTileAt(0, 3)};
        Tap(tapped);
        EXPECT_THAT(layer.Range, IsEmpty());
    }
    // Only the second tap picked a cell. The one at 5, 3 lay outside the offer and was dropped.
    EXPECT_EQ(picked, (Cells{{0, 3}}));
}

TEST_F(AttackInput, ARangeIsClippedToTheMapAndCountsEachListedDistance) {
    struct Case {
        Cell centre;
        Distances ranges;
        Cells marked;
        // How often the callback runs. With two distances listed it exceeds the number of marked
        // cells, 4 against 3 and 8 against 5, so a callback must not take its calls for a count of
        // cells.
        int visits;
    };
    const Case cases[] = {
        {{0, 0}, {1}, {{1, 0}, {0, 1}}, 2},
        {{0, 0}, {0, 1}, {{0, 0}, {1, 0}, {0, 1}}, 4},
        {{9, 5}, {2}, {{7, 5}, {8, 4}, {9, 3}}, 3},
        {{9, 0}, {1, 2}, {{8, 0}, {9, 1}, {7, 0}, {8, 1}, {9, 2}}, 8},
    };
    for (const auto& [centre, ranges, marked, visits] : cases) {
        int called = 0;
        // Each call replaces the marks of the one before, as the exact match below requires.
        Ops().ShowSelRange(centre.X, centre.Y, ranges, nullptr, [&](MapTile&) { ++called; });
        EXPECT_THAT(Marked(&MapTile::SelRangeFlag), testing::UnorderedElementsAreArray(marked));
        EXPECT_EQ(called, visits);
    }
}

TEST_F(AttackInput, AnOutlineAlongTheBorderTurnsInwardOnly) {
    StageOpsLayer::Tiles border;
    for (const MapTile* tile : Stage().Tiles)
        if (tile->X() == 0 || tile->Y() == 0) border.push_back(Stage().GetMapTileAt(tile->X(), tile->Y()));
    Ops().ShowMoveRangeByTileList(border);
    // The first row and the first column meet in one inward corner. The edge of the map itself
    // adds none.
    EXPECT_THAT(Marked(&MapTile::NpcMoveRangeCorner), ElementsAre(Cell{0, 0}));
    EXPECT_EQ(Marked(&MapTile::NpcMoveRangeDirect).size(), border.size());
}

TEST_F(AttackInput, AMonsterThatCannotWalkShowsNoOutline) {
    Foe()->MoveRange = 0;
    Ops().ShowNpcAttackAndMoveRange(4, 1);
    // The attack range is still shown, so an empty outline does not mean that nothing was drawn.
    EXPECT_THAT(Marked(&MapTile::SelRangeFlag), Contains(Cell{4, 0}));
    for (const MapTile* tile : Stage().Tiles) EXPECT_FALSE(tile->NpcMoveRange->IsActive());
}

class SkillInput : public HudTest {
protected:
    SkillInput() : HudTest({"Ward", "Barlok", "Fizwick", "Melissa"}) {}

    // Selecting the hero opens the dial, which has to show him before its button is pressed.
    static void PressSkillOf(const Hero* hero) {
        Select(hero);
        Tap(Dial().SkillButt);
    }
};

TEST_F(SkillInput, ASkillWithoutAimFiresAtOnceOnTheEnergyThatTheWalkBrings) {
    Deal({"EN", "EN"});
    PressSkillOf(HeroIn(1));
    // Refused before anything is sent, because the energy does not suffice yet.
    EXPECT_TRUE(TipSays("LackEnergy"));
    EXPECT_NE(Dial().SkillButt->Img->Color, Color::White);

    DragAlong({{1, 2}, {2, 2}, {3, 2}});
    // The button already counts the energy that the two EN cards of the planned walk will bring,
    // although the walk has not been made.
    EXPECT_EQ(Dial().SkillButt->Img->Color, Color::White);
    Tap(Dial().SkillButt);
    // The walk travels with the skill, so its energy is there when the skill is paid for.
    EXPECT_THAT(Sent(), ElementsAre("FireActiveSkill"));
    EXPECT_EQ(HeroIn(1)->Pos(), (Cell{3, 2}));
    EXPECT_EQ(HeroIn(1)->State, "BarlokArcher");
}

TEST_F(SkillInput, ADirectionIsAimedFromThePathsEndAndAimingCanBeLeft) {
    Warrior* foe = Foe();
    Battle().ForceAddEN(100);
    PressSkillOf(HeroIn(0));
    EXPECT_TRUE(IsShown(Hud().ConfirmAndCancel));
    EXPECT_FALSE(IsShown(&Area()));
    // Cancelling leaves the aim and not the selection: the hand is back and a walk can still be
    // planned.
    Tap(Hud().ConfirmAndCancel->BtnCancel);
    EXPECT_EQ(State(), "OpPreAttack");
    EXPECT_TRUE(IsShown(&Area()));
    EXPECT_THAT(Marked(&MapTile::SelDirectFlag), IsEmpty());

    DragAlong({{1, 1}, {2, 1}});
    Tap(Dial().SkillButt);
    // The four neighbours of 2, 1, where the walk ends. The hero's starting cell is among them,
    // since he will have left it.
    EXPECT_THAT(Marked(&MapTile::SelDirectFlag), UnorderedElementsAre(Cell{1, 1}, Cell{3, 1}, Cell{2, 0}, Cell{2, 2}));
    Tap({3, 1});
    EXPECT_THAT(Sent(), ElementsAre("FireActiveSkillAt"));
    EXPECT_EQ(HeroIn(0)->Pos(), (Cell{2, 1}));
    EXPECT_LT(foe->HP, 900);
    EXPECT_FALSE(IsShown(Hud().ConfirmAndCancel));
}

TEST_F(SkillInput, TheDialSaysWhyItRefuses) {
    // Full energy, so that neither refusal below can be for lack of it.
    Battle().ForceAddEN(100);
    PressSkillOf(HeroIn(3));
    EXPECT_TRUE(TipSays("NoActionFire"));
    Battle().GiveBuff("Stun", HeroIn(0));
    staged.Settle();
    PressSkillOf(HeroIn(0));
    EXPECT_TRUE(TipSays("HeroControlled"));
    // A stunned hero cannot complete a move either.
    EXPECT_FALSE(Dial().CompleteMoveButt->IsInteractable());
    EXPECT_THAT(Sent(), IsEmpty());
}

using SelectionInput = HudTest;

TEST_F(SelectionInput, TheFrameGoesAlongWithAHeroWhomHisSkillCarriesOff) {
    const Hero* asimov = HeroIn(0);
    Battle().ForceAddEN(100);
    Select(asimov);
    ASSERT_THAT(Marked(&MapTile::ClickFrame), ElementsAre(Cell{1, 1}));
    Tap(Dial().SkillButt);
    // The skill moves its own hero to the tapped cell, so the frame must follow a change of place
    // that no walk caused.
    Tap({3, 1});
    staged.Settle();
    ASSERT_EQ(asimov->Pos(), (Cell{3, 1}));
    EXPECT_THAT(Marked(&MapTile::ClickFrame), ElementsAre(Cell{3, 1}));
}

// Builds on the plain client fixture, because the test begins a new staged battle for each hero.
class EveryAim : public ClientTest {};

TEST_F(EveryAim, EachHerosSkillIsCastByTapsOrSaysThatItHasNoTarget) {
    StagedBattle staged(game);
    int aimed = 0, direct = 0, anywhere = 0;
    for (const std::string& id : QuorinFactory::WarriorFactory().GetHeroIDs()) {
        SCOPED_TRACE(id);
        staged.Begin({.Heroes = {id, "Delroy"}, .Rig = OpenField()});
        BattlePVE& battle = StagedBattle::Battle();
        const ActiveSkill* skill = battle.Heros[0]->GetDefaultActiveSkill();
        // Heroes without an active skill have nothing to cast.
        if (!skill) continue;
        staged.Fight();
        battle.ForceAddEN(100);
        int casts = 0;
        // Skills with and without a position raise different events. Both feed one counter, so a
        // skill fired twice would show.
        battle.BeforeFireSkill.Add(this, [&] { ++casts; });
        battle.BeforeFireSkillAt.Add(this, [&] { ++casts; });

        DragAlong({{1, 1}, {2, 1}, {3, 1}});
        Tap(Hud().HeroControlBtns->SkillButt);
        const BattleStage& stage = StagedBattle::Stage();
        // Takes the first cell offered as a target. None may be offered, even to a skill that
        // needs one.
        const auto target = std::ranges::find_if(
            stage.Tiles, [](const MapTile* tile) { return tile->SkillOnTeammateFlag->GetNode().IsActive(); });
        const bool needsAim = Is<ISkillWithPosSel>(skill), hasTarget = target != stage.Tiles.end();
        if (hasTarget) Tap({(*target)->X(), (*target)->Y()});
        // A skill that needs a position but finds no target is not cast. Each other one is cast
        // exactly once.
        EXPECT_EQ(casts, needsAim && !hasTarget ? 0 : 1);
        EXPECT_FALSE(Hud().ConfirmAndCancel->GetNode().IsActive());
        // Raises one of three counters: skills without aim, skills aimed within a range, and those
        // aimed anywhere.
        ++(!needsAim ? direct : Is<ISkillWithRange>(skill) ? aimed : anywhere);
        staged.Settle();
    }
    // Each kind must have come up at least once, or the loop would have tested less than it seems
    // to.
    EXPECT_GT(std::min({aimed, direct, anywhere}), 0);
}

class ItemInput : public HudTest {
protected:
    // Puts the item on the map, provides the card usage that pays for it, and enters the item mode
    // by the button. The queue is played out first, so that the item is there to be seen.
    ItemInput() {
        Battle().AddObjAt(5, 3, item);
        Battle().ForceAddCardUsage(100);
        staged.Settle();
        Tap(Hud().ItemOp->DoBtn);
    }

    static bool InItemMode() { return Stage().CurrentOpLayer() == Stage().UseMapItemOps.get(); }

    // Created after the base fixture, which supplies the battle, and before the constructor's body
    // places it.
    ItemOnMap* item = MapItemFactory::Create("VitalityFruit", Battle());
};

TEST_F(ItemInput, AnItemDroppedOnAUnitIsThrownOnceAndPaidFor) {
    EXPECT_EQ(Marked(&MapTile::RespawnFlag), (Cells{{5, 3}}));
    // A drag that begins on a cell without the item picks nothing up, so no confirmation is
    // offered.
    DragAlong({{6, 3}, {1, 1}});
    EXPECT_FALSE(IsShown(Hud().ConfirmAndCancel->BtnConfirm));
    DragAlong({{5, 3}, {1, 1}});
    // Confirms twice in a row. The first already sends the command, and the single entry below
    // shows that the second is ignored.
    Hud().ConfirmAndCancel->BtnConfirm->Clicked();
    Tap(Hud().ConfirmAndCancel->BtnConfirm);
    staged.Settle();
    EXPECT_THAT(Sent(), ElementsAre("UseItem2"));
    EXPECT_NE(HeroIn(0)->GetBuffByID("Regeneration"), nullptr);
    EXPECT_FALSE(InItemMode());
    EXPECT_FALSE(Hud().ItemOp->DoBtn->IsInteractable());
}

TEST_F(ItemInput, PressesOffTheMapPickNothingAndOnlyTheCurrentUnbannedLayerTakesTheButtons) {
    // The map spans columns 0 to 9 and rows 0 to 5, so these lie just outside on three sides. Here
    // column -1 does not count as the first one.
    for (const Cell press : {Cell{-1, 3}, Cell{10, 3}, Cell{5, 6}}) {
        DragAlong({press, {5, 4}});
        EXPECT_FALSE(Stage().PointerIndicator->GetNode().IsActive());
        EXPECT_FALSE(IsShown(Hud().ConfirmAndCancel->BtnConfirm));
    }

    UseMapItemOps& layer = *Stage().UseMapItemOps;
    // Prepares a valid throw that must outlast all the refused presses below.
    DragAlong({{5, 3}, {5, 4}});
    layer.BanClick = true;
    Tap(Hud().ConfirmAndCancel->BtnConfirm);
    Tap(Hud().ConfirmAndCancel->BtnCancel);
    layer.BanClick = false;
    // With another layer current, even direct calls of the handlers must do nothing.
    Stage().SetCurrentOpLayer(&Ops());
    layer.OnClickConfirmBtnFuc();
    layer.OnClickCancelBtnFuc();
    Stage().SetCurrentOpLayer(&layer);
    EXPECT_THAT(Sent(), IsEmpty());
    ASSERT_TRUE(InItemMode());

    // The throw prepared above is still pending and goes through now that the layer is current and
    // not banned.
    Tap(Hud().ConfirmAndCancel->BtnConfirm);
    staged.Settle();
    EXPECT_THAT(Sent(), ElementsAre("UseItem2"));
    EXPECT_EQ(item->Pos(), (Cell{5, 4}));
}

TEST_F(ItemInput, EveryWayOutLeavesTheItemWhereItWas) {
    // High ground does not take the item, which gives the last way out a throw that fails.
    Battle().Map().SetTile(6, 3, TileType::HighLand);
    const std::function<void()> waysOut[] = {
        [] { Tap(Hud().ConfirmAndCancel->BtnCancel); },
        [] {
            Tap({7, 4}, PointerButton::Right);
        },
        [] { Driver::HitKey(Key::Q); },
        [] {
            // Dropped off the board, beyond the last column.
            DragAlong({{5, 3}, {10, 2}});
        },
        [] {
            // Confirmed onto the high ground; no command may be sent for it.
            DragAlong({{5, 3}, {6, 3}});
            Tap(Hud().ConfirmAndCancel->BtnConfirm);
        },
    };
    for (const auto& leave : waysOut) {
        ASSERT_TRUE(InItemMode());
        leave();
        EXPECT_FALSE(InItemMode());
        EXPECT_TRUE(IsShown(Stage().MapObjs.At(5, 3)));
        EXPECT_TRUE(IsShown(&Area()));
        // The key that leaves the item mode also enters it, so the next way out starts inside.
        // After the last one it serves the throw below.
        Driver::HitKey(Key::Q);
    }
    EXPECT_THAT(Sent(), IsEmpty());

    // A valid throw still works after all the abandoned ones.
    DragAlong({{5, 3}, {5, 4}});
    Tap(Hud().ConfirmAndCancel->BtnConfirm);
    staged.Settle();
    EXPECT_EQ(item->Pos(), (Cell{5, 4}));
    EXPECT_THAT(staged.Mismatches(), IsEmpty());
}

} // namespace
} // namespace Quorin
