/*
 * Builds the certification dialog and binds the two inputs and two buttons that the view's
 * handlers use. The clicks themselves are subscribed in NameCertificateView::OnCreate.
 */
#include "client/account/views/FormParts.h"
#include "client/account/views/NameCertificateView.h"

namespace Quorin {

using namespace Ui;

Node& NameCertificateViewLayout(NameCertificateView& view) {
    const Element form = Column(FormField("RealName", view.NameInput), FormField("IdNumber", view.IDCardInput),
                                Note("CertifyNote").Width(640), PrimaryButton("Confirm").Bind(view.ConfirmBtn));
    return Modal(Dialog(Ribbon("CertifyTitle"), form.Gap(24)).Add(CloseButton().Bind(view.CloseBtn)));
}

} // namespace Quorin
