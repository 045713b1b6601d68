/*
 * Runs the previous and next buttons and the page label. It only reports presses; the owner turns
 * the page and calls `SetCurrentPage` back.
 */
#include "client/widgets/paging/PageableContent.h"

#include <fmt/format.h>

#include "client/shell/View.h"
#include "client/theme/Theme.h"
#include "client/widgets/Widget.h"

namespace Quorin {

void PageUpAndDown::OnCreate() {
    AddClickOp(*PageUpBtn, [this] { CallIfSet(OnPageUpOrDown, true); });
    AddClickOp(*PageDownBtn, [this] { CallIfSet(OnPageUpOrDown, false); });
}

void PageUpAndDown::SetCurrentPage(int page) {
    currentPage = page;
    // Pages count from zero, and `TotalPagesNum` must be set first. Without items the page is -1,
    // which reads "0/0" and hides both buttons.
    if (PageText) PageText->SetText(fmt::format("{}/{}", page + 1, TotalPagesNum));
    UIExt::SetActive(PageDownBtn, page > 0);
    UIExt::SetActive(PageUpBtn, page < TotalPagesNum - 1);
}

Node& PageUpAndDownLayout(PageUpAndDown& view) {
    using namespace Ui;
    return Box(RoundButton("Left", Tone::Violet, 72).At(Anchor::Left).Bind(view.PageDownBtn),
               Caption({}, 30).At(Anchor::Center).Bind(view.PageText),
               RoundButton("Right", Tone::Violet, 72).At(Anchor::Right).Bind(view.PageUpBtn))
        .Size(280, 72);
}

} // namespace Quorin
