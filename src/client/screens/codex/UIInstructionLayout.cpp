/*
 * Builds the manual's screen, with the chapter tabs above a row that holds the section list and
 * the swiped pages, and gives the view the pointers it works through. A page and the pager take
 * their size from the same constants, so one picture fills the pager's view; changing one size
 * alone would break that.
 */
#include "client/screens/codex/TitleBtns.h"
#include "client/screens/codex/UIInstruction.h"
#include "client/theme/Theme.h"
#include "client/widgets/paging/SliderPageUpAndDown.h"

namespace Quorin {

using namespace Ui;

namespace {

// The pictures are drawn at this size (art/screens/manual/).
constexpr float PageWidth = 1280, PageHeight = 720;
constexpr float TitleHeight = 116;

} // namespace

Node& ManualPageLayout() {
    return Picture().Size(PageWidth, PageHeight);
}

Node& UIInstructionLayout(UIInstruction& view) {
    // ShowContent calls this pointer for each picture, and it is null until set here.
    view.ManualContent = ManualPageLayout;
    const Element chapters = Row().Gap(4).Height(84).Bind(view.L1TitleBtnTrans);
    const Element sections =
        Panel(Build(L2TitleBtnListLayout).Bind(view.L2TitleBtnList)).Padding({0, 16}).AlignY(Alignment::Start);
    const Element pages = SwipePager(Row().Bind(view.ManualContentTranform), PageWidth, PageHeight);
    const Element book =
        Column(chapters, Row(sections, pages.Bind(view.SliderPageUpAndDown)).Gap(24).AlignY(Alignment::Start))
            .Gap(12)
            .AlignX(Alignment::Start);
    // The Tasks button is bound to the view but starts hidden.
    return Screen(Backdrop(), Picture().Size(520, TitleHeight).At(Anchor::Top).PassThrough().Bind(view.FrameTitleImage),
                  RoundButton("Back").At(Anchor::TopLeft, {ScreenMargin, -14}).Bind(view.ReturnBtn),
                  RoundButton("Tasks").At(Anchor::TopRight, {ScreenMargin, -14}).Hidden().Bind(view.TaskBookBtn),
                  book.At(Anchor::Bottom, {0, ScreenMargin + 40}));
}

} // namespace Quorin
