/*
 * Builds the dialog that only registers and binds its three inputs and two buttons to the view,
 * whose OnCreate then listens to them.
 */
#include "client/account/views/FormParts.h"
#include "client/account/views/RegisterView.h"

namespace Quorin {

using namespace Ui;

Node& RegisterViewLayout(RegisterView& view) {
    const Element form = Column(
        FormField("AccountName", view.AccountInput), FormField("Password", view.PasswordInput, true),
        FormField("RepeatPassword", view.ConfirmPasswordInput, true), PrimaryButton("Register").Bind(view.ConfirmBtn));
    return Modal(Dialog(Ribbon("注册账号"), form.Gap(24)).Add(CloseButton().Bind(view.CloseBtn)));
}

} // namespace Quorin
