/*
 * Lays out a ribbon, a text and two buttons, whose clicks go straight to the view's methods.
 */
#include "client/theme/Theme.h"
#include "client/widgets/GeneralPopup.h"

namespace Quorin {

using namespace Ui;

Node& GeneralPopupLayout(GeneralPopup& view) {
    const Element buttons =
        Row(SecondaryButton("Back").Bind(view.BackBtn).OnClick(view, &GeneralPopup::ClickBack),
            PrimaryButton("Confirm").Bind(view.ConfirmBtn).OnClick(view, &GeneralPopup::ClickConfirm));
    // The height is only a minimum, so a longer text makes the dialog grow.
    const Element desc = Paragraph().FontSize(30).Width(760).MinHeight(120).Centered().Bind(view.Desc);
    return Modal(Dialog(Ribbon().MaxWidth(820).Bind(view.Title), Column(desc, buttons.Gap(40)).Gap(32)));
}

} // namespace Quorin
