/*
 * Puts the line on a paper panel away from the middle of the screen and lets the pointer through.
 */
#include "client/theme/Theme.h"
#include "client/widgets/UITipPopup.h"

namespace Quorin {

using namespace Ui;

Node& UITipPopupLayout(UITipPopup& view) {
    const Element tip = PaperPanel(Heading().MaxWidth(1100).Centered().Bind(view.Text)).Padding({64, 28}).MinWidth(480);
    return Screen(PopIn(tip).At(Anchor::Center, {0, 220})).PassThrough();
}

} // namespace Quorin
