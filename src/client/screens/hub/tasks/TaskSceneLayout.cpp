/*
 * Builds the node trees of the task book, its rows, the advice popup and that popup's pages, and
 * binds their widgets to the pointers of the view classes. The book has the chapter and its reward
 * on the left and the task rows on the right. Texts that depend on a task are left empty, and
 * parts that depend on state start hidden, so the views must fill and show them.
 */
#include "client/screens/hub/tasks/RewardIcon.h"
#include "client/screens/hub/tasks/SubTaskFlag.h"
#include "client/screens/hub/tasks/TaskInfoPage.h"
#include "client/screens/hub/tasks/TaskScene.h"
#include "client/shell/input/EscapeCloses.h"
#include "client/theme/Theme.h"
#include "client/widgets/paging/SliderPageUpAndDown.h"

namespace Quorin {

using namespace Ui;

namespace {

// Limits how many tasks a stage can list, since TaskScene::RefreshRows takes one of these rows for
// each task. Raise it before adding a stage with more.
constexpr int TasksOnPage = 5;
constexpr float PageWidth = 720;
constexpr float HelpWidth = 800, HelpHeight = 260;

// Hands out the inner fill image through `fill`, because progress is set on that image and not on
// the bar as a whole.
Element Progress(Tone tone, float width, float height, Image*& fill) {
    const Element bar = Bar(tone, width, height);
    fill = bar.Get<Meter>().Fill;
    return bar;
}

Element ClaimedStamp() {
    return Stack(Paragraph("TaskClaimed").Bold().Colored(Palette::BadOnPaper).NoWrap())
        .Background("UI/Task/Stamp")
        .Size(152, 68)
        .Rotate(8);
}

// Lays out a row as reward icon, texts and state. The count is made of separate texts, so that the
// finished and the needed number can be set on their own around a fixed slash.
Node& SubTaskFlagLayout(SubTaskFlag& view) {
    const auto figure = [](const Wording& wording) { return Paragraph(wording).FontSize(24).Bold().NoWrap(); };
    const Element count =
        Row(figure({}).Bind(view.TaskFinshNumTxt), figure(Literal("/")), figure({}).Bind(view.TaskNeedNumTxt)).Gap(4);
    const Element texts = Column(Heading().FontSize(30).NoWrap().Shrink().MaxWidth(410).Bind(view.TaskName),
                                 Note().Width(410).Bind(view.TaskDesTxt),
                                 Row(Progress(Tone::Green, 260, 20, view.TaskProgressIcon), count).Gap(12));
    // The claim button, the help button and the stamp share one place and all start hidden, so the
    // row has to show the one that fits its state.
    const Element state = Stack(SmallButton("TaskClaim", Tone::Green).Width(156).Hidden().Bind(view.ReciveRewardBtn),
                                RoundButton("Help", Tone::Teal, 68).Hidden().Bind(view.TaskInfoBtn),
                                ClaimedStamp().Hidden().Bind(view.TaskDone));
    return Row(Build(RewardIconLayout).Bind(view.RewardIcon), OnPaper(texts).AlignX(Alignment::Start).Grow(),
               state.Width(156), Divider().Dock(Anchor::Bottom).Bind(view.TaskHideObj))
        .Gap(16)
        .Size(PageWidth, 160);
}

Node& TaskInfoPageLayout(TaskInfoPage& view) {
    // The row inside the pager starts empty; TaskInfoPage::AddPage fills it when a task is opened.
    const Element pager = SwipePager(Row().Bind(view.ImgContaniner), HelpWidth, HelpHeight);
    // Each arrow sits in a box of fixed size, so the pager keeps its place when an arrow is hidden
    // on the first or last page.
    const Element content = Row(Stack(RoundButton("Left").Bind(view.BeforeBtn)).Size(TouchSize),
                                Column(pager.Bind(view.SliderPageUpAndDown), Note().Bind(view.CurIndexTxt)),
                                Stack(RoundButton("Right").Bind(view.NextBtn)).Size(TouchSize));
    return Modal(Dialog(Ribbon().Bind(view.NameTxt), content.Gap(16)).Add(CloseButton().Bind(view.CloseBtn))).Hidden();
}

Element ChapterPage(TaskScene& view) {
    const Element prize = Stack(Build(RewardIconLayout).Scale(1.6f).Bind(view.TaskProgressRewardIcon)).Size(200);
    const Element scene = Picture("UI/Task/Plate").Add(prize.At(Anchor::Center, {0, 6}));
    const Element heading = Column(Paragraph().FontSize(28).Colored(Palette::Gold).Bind(view.ChapterTxt),
                                   Heading().FontSize(48).NoWrap().Shrink().MaxWidth(680).Bind(view.TaskNameTxt));
    const Element reward = Column(Title().FontSize(34).Bind(view.RewardNameTxt),
                                  Paragraph().Width(660).Centered().Bind(view.RewardDescTxt));
    // The stamp is attached to the reward's paper and not to the column, so showing it does not
    // push the other parts down.
    const Element stamp = ClaimedStamp().At(Anchor::TopRight, {0, 4}).Hidden().Bind(view.ReciveStageTaskObj);
    return Column(OnPaper(heading), scene, OnPaper(reward).Width(PageWidth).Add(stamp), Spacer(),
                  Progress(Tone::Gold, 600, 32, view.TaskProgressBarImg),
                  OnPaper(Note().FontSize(24).Width(680).Centered().Bind(view.StageHintTxt)))
        .Gap(14)
        .Padding({0, 12, 0, 8});
}

} // namespace

// The item has the same size as the window that the pager is built with, so one item fills one
// page. The picture stays hidden until AddPage has set one.
Node& TaskPageContentItemLayout(TaskPageContentItem& view) {
    return Row(Picture().Size(340, HelpHeight).Contain().Hidden().Bind(view.Image),
               Paragraph().FontSize(32).Centered().Grow().Bind(view.txt))
        .Gap(20)
        .Padding({24, 0})
        .Size(HelpWidth, HelpHeight);
}

Node& TaskSceneLayout(TaskScene& view) {
    // BindAll below collects these rows into SubTaskFlags, the list from which RefreshRows hands
    // them out in order.
    const Element rows = Column(Repeat(TasksOnPage, [](int) { return Build(SubTaskFlagLayout); }));
    const Element lock = Stack(Column(Symbol("Lock", 96), Heading().Bind(view.LockInfoTxt)).Gap(20));
    // The lock mask comes after both pages so that it covers them, and before the title and the
    // close button, so that a locked book can still be closed.
    const Element book = Picture("UI/Task/Book")
                             .Add(ChapterPage(view).Size(PageWidth, 800).At(Anchor::Center, {-404, 6}),
                                  rows.AlignY(Alignment::Start)
                                      .Size(PageWidth, 800)
                                      .At(Anchor::Center, {408, 6})
                                      .BindAll(view.SubTaskFlags),
                                  lock.Fill(40).Background(Palette::Dim).Hidden().Bind(view.LockMaskObj),
                                  Ribbon("TaskBook").At(Anchor::Top, {0, 40}),
                                  RoundButton("Close", Tone::Red)
                                      .At(Anchor::TopRight, {14, 14})
                                      .With<EscapeCloses>()
                                      .Bind(view.CloseBtn));
    // The dimmed background fills the screen behind the book, so a click beside the book reaches
    // BgBtn and closes it. The advice popup comes last in order to lie over the book.
    return Screen(Solid(Palette::Dim).Fill().Clickable().Bind(view.BgBtn), PopIn(book).At(Anchor::Center, {0, -16}),
                  Build(TaskInfoPageLayout).Bind(view.TaskInfoPage));
}

} // namespace Quorin
