/*
 * Builds the summary screen, with the party on the left and a dialog of spoils on the right that
 * has one line for each resource under a shared header.
 */
#include "client/screens/run/UISummary.h"
#include "client/theme/Theme.h"
#include "client/widgets/Ambience.h"
#include "client/widgets/WidgetParts.h"
#include "client/widgets/frame/GeneralFrame.h"
#include "client/widgets/heroes/PartyFigures.h"

namespace Quorin {

using namespace Ui;

namespace {

constexpr float NumberWidth = 150;

// The pointers come in by reference, because binding has to write the new labels into the view's
// own fields. Both numbers read 0 until the reply of SummeryRaiseRes fills them.
Element Line(const char* resource, Text*& earned, Text*& paid) {
    const auto number = [](Element text) { return text.Width(NumberWidth).Centered(); };
    const Element line =
        Row(CurrencyPicture(resource, 72), Heading(resource).Grow(), number(Heading(Literal("0"))).Bind(earned),
            Symbol("Forward"), number(Title(Literal("0"))).Bind(paid));
    return Tile(line.Gap(12)).Stretch();
}

} // namespace

Node& UISummaryLayout(UISummary& view) {
    // The captions build on the same NumberWidth as the columns below, here 202 and 210 wide, so
    // changing that constant moves captions and numbers together.
    const Element header = Row(Spacer(), Note("SpoilsEarned").Width(NumberWidth + 52).Centered(),
                               Note("SpoilsPaid").Width(NumberWidth + 60).Centered());
    const Element content =
        Column(Paragraph().FontSize(30).MinHeight(84).Centered().Bind(view.PText), Divider(), header.Stretch(),
               Line("Medal", view.MetalText, view.MetalFinalText), Line("Cipee", view.CipeeText, view.CipeeFinalText),
               Line("Hiralion", view.HiralionText, view.HiralionFinalText));
    const Element party = Party({{-110, 10}, {110, 10}, {-310, -40}, {310, -40}}, 2).Bind(view.Party);
    return Screen(Backdrop("UI/Summary/Bg"), party.At(Anchor::Center, {-450, -330}), Motes(),
                  Dialog(Ribbon("RunSpoils"), content.Gap(14).Width(720)).At(Anchor::Center, {470, 0}),
                  Build(GeneralFrameLayout).Bind(view.Frame));
}

} // namespace Quorin
