/*
 * Builds the dialog for both modes of the login view at once and binds each widget to its pointer
 * in the view. Nothing here depends on the mode: SetLoginMode later hides what the current one
 * does not need.
 */
#include "client/account/PlatformSetting.h"
#include "client/account/views/FormParts.h"
#include "client/account/views/LoginView.h"
#include "engine/ui/Toggle.h"

namespace Quorin {

using namespace Ui;

Node& LoginViewLayout(LoginView& view) {
    const PlatformSetting& setting = PlatformSetting::Instance();
    // Kept as one column, so that UserAgreementObj can hide the consent box together with both
    // links.
    const Element agreement = Column(Checkbox("AgreeToTerms").Bind(view.AgreeToggle),
                                     Row(LinkButton("UserAgreement", setting.UserAgreementUrl).Bind(view.UserAgreement),
                                         LinkButton("PrivacyPolicy", setting.PrivacyPolicyUrl).Bind(view.PrivacyPolicy))
                                         .Gap(24));
    // The four buttons share a row, of which each mode shows two: Register and LogIn, or Back and
    // the Register that confirms.
    const Element form = Column(
        FormField("AccountName", view.AccountInput), FormField("Password", view.PasswordInput, true),
        FormField("RepeatPassword", view.ConfirmPWDInput, true).Bind(view.ConfirmPwdObj),
        Row(Checkbox("RememberAccount").Bind(view.RemeberIDToggle),
            Checkbox("RememberPassword").Bind(view.RemeberPsdToggle))
            .Gap(32),
        agreement.Bind(view.UserAgreementObj),
        Row(SecondaryButton("Register").Bind(view.RegisterBtn), PrimaryButton("LogIn").Bind(view.LogInBtn),
            SecondaryButton("Back").Bind(view.ReturnLogin), PrimaryButton("Register").Bind(view.ConfirmRegisterBtn))
            .Gap(40));
    // The exit button is added outside the form and is not touched by SetLoginMode, so it is there
    // in both modes. Its click is subscribed here because OnCreate does not do it.
    return Modal(Dialog(Ribbon().Bind(view.TitleTxt), form.Gap(14)))
        .Add(CaptionedButton("Exit", "ExitBtn")
                 .At(Anchor::TopRight, {-ScreenMargin, -ScreenMargin})
                 .Bind(view.ExitGameBtn)
                 .Edit<Button>([&view](Button& button) { button.Clicked.Add(&view, &LoginView::ExitGame); }));
}

} // namespace Quorin
