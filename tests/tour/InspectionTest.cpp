/*
 * Plants faults in screens and staged battles and checks what `FindFaults` says of them. Most
 * tests set a sound layout beside a faulty one that differs in a single point, so that the report
 * can be put down to that point. The battle tests start from `StackTwoHeroes`, which puts two name
 * plates close above each other, and then move a plate or raise a number.
 */
#include "tour/Inspection.h"

#include "battle/map/BattleMap.h"
#include "battle/pve/BattlePVE.h"
#include "battle/units/Hero.h"
#include "client/battle/stage/BattleStage.h"
#include "client/battle/stage/MapAvatar.h"
#include "client/shell/views/UIViewManager.h"
#include "client/theme/Theme.h"
#include "support/client/ClientTest.h"
#include "support/client/StagedBattle.h"

namespace Quorin {
namespace {

using namespace Ui;
using testing::Contains;
using testing::StartsWith;

using InspectionTest = ClientTest;

TEST_F(InspectionTest, FindsEachKindOfFaultAndNothingElse) {
    game.Excused = {"Excused"};
    // Sound pieces stand among the faulty ones and must not be reported: the excused picture, the
    // hidden heading with an unknown key, the caption that shrinks, and the 30 buttons in a list
    // only 200 high. "Confirm" is moved 900 from the middle of the screen at 960, which gives the
    // 1860 expected below.
    game.Show(Column(Picture("No/Picture"), Picture("Excused/Picture"), Heading("NoSuchKey"), Heading("没有英文"),
                     Heading("HiddenKey").Hidden(), Paragraph(Literal("Far too long for its box")).Size(90, 30),
                     Caption(Literal("It shrinks to fit")).Width(150), PrimaryButton("Confirm").Offset({900, 0}),
                     ScrollList(Column(Repeat(30, [](int) { return SmallButton("Back"); }))).Height(200)));
    Log::Error("broken");

    // `ElementsAre` wants exactly these faults in this order, so one too many fails the test as
    // well.
    EXPECT_THAT(FindFaults(game),
                testing::ElementsAre("error: broken", "missing asset: No/Picture", "missing text: NoSuchKey",
                                     "missing text: 没有英文", "text overflows: Far too long for its box",
                                     StartsWith("control off the screen at 1860, ")));
    // The error logged above is taken out here, or the fixture would fail the test for it at the
    // end.
    TakeErrors();
}

/// The first hero stands right below the second, and the board has settled.
void StackTwoHeroes(StagedBattle& staged) {
    staged.Begin({.Rig = [](BattlePVE& battle) {
        BattleMap& map = battle.Map();
        map.ResetTiles([](int, int) { return TileType::Ground; });
        // Both heroes leave the board before either is placed, so neither can stand in the other's
        // way.
        for (Hero* hero : {battle.Heros.at(0), battle.Heros.at(1)}) map.RemoveObj(hero);
        // Y grows downwards: the first hero in row 3 stands below the second in row 2.
        for (const auto& [hero, cell] : {std::pair{battle.Heros[0], Cell{3, 3}}, {battle.Heros[1], Cell{3, 2}}}) {
            map.RemoveObjsAt(cell.X, cell.Y, false);
            map.SetObjAt(cell.X, cell.Y, hero);
        }
    }});
    staged.Fight();
    // Two seconds are 100 frames.
    Driver::Wait(2);
}

TEST_F(InspectionTest, FindsNoFaultInSettledPlatesAndOneInPlatesMovedOntoEachOtherOrOffTheBoard) {
    StagedBattle staged(game);
    StackTwoHeroes(staged);
    MapAvatar& upper = *StagedBattle::Stage().GetAvatarByWarrior(StagedBattle::Battle().Heros[1]);
    MapAvatar& lower = *StagedBattle::Stage().GetAvatarByWarrior(StagedBattle::Battle().Heros[0]);
    // The starting point has to be without faults, so that those found later come from the shifts
    // alone.
    ASSERT_THAT(FindFaults(game), testing::IsEmpty());

    const Rect upperPlate = upper.LabelScreenRect();
    const Rect lowerPlate = lower.LabelScreenRect();
    // The distance between the two centres lays the upper plate right on the lower one.
    upper.ShiftLabel(lowerPlate.Center() - upperPlate.Center());
    EXPECT_THAT(FindFaults(game), testing::ElementsAre(StartsWith("labels overlap: ")));

    const Rect board = StagedBattle::Stage().VisibleBoard();
    // `upperPlate` was measured before the first shift, and a shift counts from the plate's
    // resting place instead of adding to the last one. This one puts the plate's right edge 10 to
    // the left of the visible board.
    upper.ShiftLabel({board.Min.x - upperPlate.Max.x - 10, 0});
    EXPECT_THAT(FindFaults(game), testing::ElementsAre(StartsWith("label off the board's visible area: ")));
}

TEST_F(InspectionTest, FindsAControlUnderAPictureThatLetsItsPressesThrough) {
    for (const bool passesThrough : {true, false}) {
        SCOPED_TRACE(passesThrough);
        // Clears away the button and cover of the round before.
        UIViewManager::Ins().DefaultCanvas->DestroyChildren();
        game.Show(PrimaryButton("Confirm"));
        Element cover = Solid(Color{0.2f, 0.1f, 0.3f, 1}).Size(600, 300);
        if (passesThrough) cover.PassThrough();
        Stack(cover).Fill().Into(*UIViewManager::Ins().DefaultCanvas);

        // A cover that lets presses through leaves a button that can be pressed but not seen,
        // which is the fault. One that takes the presses hides the button altogether, as a dialog
        // does to the screen below.
        if (passesThrough)
            EXPECT_THAT(FindFaults(game), testing::ElementsAre(StartsWith("control under ")));
        else
            EXPECT_THAT(FindFaults(game), testing::IsEmpty());
    }
}

TEST_F(InspectionTest, FindsAControlOfTheTutorialOverAPanelOfTheScreen) {
    game.Show(Panel(Box().Size(600, 300)));
    for (const bool over : {false, true}) {
        SCOPED_TRACE(over);
        UIViewManager::Ins().GuideCanvas->DestroyChildren();
        // The box reaches 300 to either side of its middle, so a button centred at 300 lies across
        // its edge, while one at 500 is clear of it.
        Stack(SmallButton("Back").At(Anchor::Center, {over ? 300.0f : 500.0f, 0}))
            .Fill()
            .PassThrough()
            .Into(*UIViewManager::Ins().GuideCanvas);

        if (over)
            EXPECT_THAT(FindFaults(game), testing::ElementsAre(StartsWith("tutorial control over a panel: ")));
        else
            EXPECT_THAT(FindFaults(game), testing::IsEmpty());
    }
}

TEST_F(InspectionTest, FindsANumberRisingOverTheNameAbove) {
    StagedBattle staged(game);
    StackTwoHeroes(staged);
    StagedBattle::Battle().AddES(StagedBattle::Battle().Heros[0], 7);
    // Long enough, at 20 frames, for the number to rise from the lower hero towards the name
    // above, and short enough for it to be still there.
    Driver::Wait(0.4f);
    // Where the name above rests, and would stay if nothing made room.
    StagedBattle::Stage().GetAvatarByWarrior(StagedBattle::Battle().Heros[1])->ShiftLabel({});

    // `Contains`, because other faults may be reported in the same moment.
    EXPECT_THAT(FindFaults(game), Contains(StartsWith("number over a label: from ")));
}

} // namespace
} // namespace Quorin
