/*
 * Lays out a dialog with the two input fields and the download button in a column, and binds each
 * control to the view's pointer, through which the confirm handler reads the fields.
 */
#include "client/account/developer/CheatDownCloadDataView.h"
#include "client/account/views/FormParts.h"

namespace Quorin {

using namespace Ui;

Node& CheatDownCloadDataViewLayout(CheatDownCloadDataView& view) {
    const Element form =
        Column(FormField("ChannelCode", view.ChannelInput), FormField("AccountName", view.AccountInput),
               PrimaryButton("Download").Bind(view.ConfirmBtn).OnClick(view, &CheatDownCloadDataView::OnConfirm));
    return Modal(Dialog(Ribbon("CloudSave"), form.Gap(24))
                     .Add(CloseButton().Bind(view.CloseBtn).OnClick(view, &CheatDownCloadDataView::OnClose)));
}

} // namespace Quorin
