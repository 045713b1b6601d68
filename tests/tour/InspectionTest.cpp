#include "tour/Inspection.h"

#include "battle/map/BattleMap.h"
#include "battle/pve/BattlePVE.h"
#include "battle/units/Hero.h"
#include "client/battle/stage/BattleStage.h"
#include "client/battle/stage/MapAvatar.h"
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
    game.Show(Column(Picture("No/Picture"), Picture("Excused/Picture"), Heading("NoSuchKey"), Heading("没有英文"),
                     Heading("HiddenKey").Hidden(), Paragraph(Literal("Far too long for its box")).Size(90, 30),
                     Caption(Literal("It shrinks to fit")).Width(150), PrimaryButton("Confirm").Offset({900, 0}),
                     ScrollList(Column(Repeat(30, [](int) { return SmallButton("Back"); }))).Height(200)));
    Log::Error("broken");

    EXPECT_THAT(FindFaults(game),
                testing::ElementsAre("error: broken", "missing asset: No/Picture", "missing text: NoSuchKey",
                                     "missing text: 没有英文", "text overflows: Far too long for its box",
                                     StartsWith("control off the screen at 1860, ")));
    TakeErrors();
}

TEST_F(InspectionTest, FindsANumberRisingOverTheNameAbove) {
    StagedBattle staged(game);
    // The first hero stands right below the second.
    staged.Begin({.Rig = [](BattlePVE& battle) {
        BattleMap& map = battle.Map();
        map.ResetTiles([](int, int) { return TileType::Ground; });
        for (Hero* hero : {battle.Heros.at(0), battle.Heros.at(1)}) map.RemoveObj(hero);
        for (const auto& [hero, cell] : {std::pair{battle.Heros[0], Cell{3, 3}}, {battle.Heros[1], Cell{3, 2}}}) {
            map.RemoveObjsAt(cell.X, cell.Y, false);
            map.SetObjAt(cell.X, cell.Y, hero);
        }
    }});
    staged.Fight();
    Driver::Wait(2);
    StagedBattle::Battle().AddES(StagedBattle::Battle().Heros[0], 7);
    Driver::Wait(0.4f);
    // Where the name above rests, and would stay if nothing made room.
    StagedBattle::Stage().GetAvatarByWarrior(StagedBattle::Battle().Heros[1])->ShiftLabel({});

    EXPECT_THAT(FindFaults(game), Contains(StartsWith("number over a label: from ")));
}

} // namespace
} // namespace Quorin
