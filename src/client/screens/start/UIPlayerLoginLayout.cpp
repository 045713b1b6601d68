/*
 * Composes the start screen and binds its parts into the view's fields. MenuEntry turns a plain
 * button into a LoginButton, Menu and Corner group the entries, and Notice wraps a text and its
 * buttons in a dialog. The slot panel is built by its own layout function and starts hidden, as
 * the notices do, until the view shows it.
 */
#include "client/screens/start/LoginButton.h"
#include "client/screens/start/UIPlayerLogin.h"
#include "client/screens/start/UISelectSaveData.h"
#include "client/theme/Theme.h"
#include "client/widgets/Ambience.h"

namespace Quorin {

using namespace Ui;

namespace {

// field refers to the view's own pointer. The first Bind must fill it before the next line reaches
// through it to give the LoginButton its button and text.
Element MenuEntry(Element button, LoginButton*& field) {
    button.With<LoginButton>().Bind(field);
    return button.Bind(field->Button).Bind(field->Text);
}

Element Menu(UIPlayerLogin& view) {
    return Column(MenuEntry(PrimaryButton("StartBtn").Width(440), view.StartBtn),
                  MenuEntry(SecondaryButton("HelpBtn").Width(380), view.HelpBtn),
                  MenuEntry(SecondaryButton("SettingBtn").Width(380), view.SettingBtn),
                  MenuEntry(SecondaryButton("ExitBtn").Width(380), view.ExitBtn))
        .Gap(8);
}

Element Corner(UIPlayerLogin& view) {
    // The group button is bound twice, as a Button for its click and as a Node that RefreshTexts
    // switches on or off.
    return Row(CaptionedButton("Party", "PlayerGroup").Bind(view.EnterQQGroupBtn).Bind(view.EnterQQGroupInfoObj),
               CaptionedButton("Codex", "BattleMenuCodex").Bind(view.GalleryBtn),
               CaptionedButton("Person", "AgeRating").Bind(view.AgeBtn),
               MenuEntry(CaptionedButton("Info", "InfoBtn"), view.InfoBtn))
        .Gap(24);
}

Element Notice(const char* title, Element text, Element buttons) {
    return Modal(Dialog(Ribbon(title), Column(text.FontSize(28).Width(860).MinHeight(120).Centered(), buttons).Gap(32)))
        .Hidden();
}

} // namespace

Node& UIPlayerLoginLayout(UIPlayerLogin& view) {
    // BindAll closes the chain, when the menu's four entries and the corner's one are already in
    // the tree to be collected.
    return Screen(
               Backdrop("Login/Backdrop"), Motes(), Picture("Login/Title").At(Anchor::Top, {0, -40}),
               Menu(view).At(Anchor::Bottom, {0, 96}),
               Corner(view).At(Anchor::TopRight, {-ScreenMargin, -ScreenMargin}),
               Caption({}, TextSize::Small).At(Anchor::BottomLeft, {ScreenMargin, ScreenMargin}).Bind(view.VersionText),
               Build(UISelectSaveDataLayout).Hidden().Bind(view.UISelectSaveData),
               Notice("DeleteSaveTitle", Paragraph("DeleteSaveDesc"),
                      Row(SecondaryButton("Cancel").Bind(view.PopupNoBtn),
                          SecondaryButton("DeleteSave", Tone::Red).Bind(view.PopupYesBtn))
                          .Gap(40))
                   .Bind(view.DeleteSaveDataPopup),
               Notice("InfoBtn", Paragraph("StartWarning").Bind(view.BeforeBeginGameTip),
                      PrimaryButton("Close").Bind(view.BeginGameBtn))
                   .Bind(view.BeforeBeginGame),
               Notice("AgeRating", Paragraph("AgeRatingDesc"), PrimaryButton("Close").Bind(view.AgeConfirmBtn))
                   .Bind(view.AgeTipsObj))
        .BindAll(view.LoginButtons);
}

} // namespace Quorin
