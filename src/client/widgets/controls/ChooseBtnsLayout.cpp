/*
 * Puts the return button before the select button and binds just the latter, so that an owner can
 * reach it through `ChooseBtn`.
 */
#include "client/theme/Theme.h"
#include "client/widgets/controls/ChooseBtns.h"

namespace Quorin {

using namespace Ui;

Node& ChooseBtnsLayout(ChooseBtns& view) {
    return Row(SecondaryButton("Back").OnClick(view, &ChooseBtns::ClickReturn),
               PrimaryButton("Choose").Bind(view.ChooseBtn).OnClick(view, &ChooseBtns::ClickSelect))
        .Gap(40);
}

} // namespace Quorin
