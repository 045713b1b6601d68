#include "tour/Inspection.h"

#include "client/theme/Theme.h"
#include "support/client/ClientTest.h"

namespace Quorin {
namespace {

using namespace Ui;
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

} // namespace
} // namespace Quorin
