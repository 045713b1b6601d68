/*
 * Builds the settings dialog as one element tree and binds its controls to the fields of
 * UISetting. UISettingLayout stacks the setting rows above a row of exit buttons, with Setting as
 * the common frame of a row and Volume as the control of the two sound rows. The question about
 * giving up is a second modal, which is added to the first and starts hidden.
 */
#include "client/screens/codex/UISetting.h"
#include "client/theme/Theme.h"
#include "client/widgets/controls/Switches.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"

namespace Quorin {

using namespace Ui;

namespace {

constexpr float ControlWidth = 520;

// The label grows to fill the room between symbol and control, which pushes the control to the
// right end of the row whatever the length of the text.
Element Setting(std::string_view symbol, const char* name, Element control) {
    const Element label = Paragraph(name).FontSize(30).NoWrap().Grow();
    return Well(Row(Symbol(symbol, 48), label, control).Gap(20).Height(TouchSize)).Padding({28, 4}).Stretch();
}

// The pointers are taken by reference, so that Bind reaches the view's own fields and one helper
// can serve both music and sound.
Element Volume(Slider*& slider, Button*& mute) {
    return Row(SliderBar(400).Bind(slider), Pressable(Picture(UISetting::On).Blocking(TouchSize)).Bind(mute)).Gap(40);
}

Element GiveUpPopup(UISetting& view) {
    const Element buttons =
        Row(SecondaryButton("Cancel").Bind(view.NoBtn), PrimaryButton("Confirm").Bind(view.YesBtn)).Gap(40);
    const Element question = Paragraph("GiveUpTrialDesc").FontSize(30).Width(740).Centered();
    return Modal(Dialog(Ribbon("GiveUpTrialTitle"), Column(question, buttons).Gap(36)));
}

} // namespace

Node& UISettingLayout(UISetting& view) {
    const Element account = Row(
        Paragraph("SettingNoAccount").Colored(Palette::Muted).NoWrap().Shrink().MaxWidth(380).Bind(view.AccountText),
        SmallButton("SettingLogOut").Bind(view.ExitAccountBtn));
    const Element settings = Column(
        Setting("Music", "SettingMusic", Volume(view.MusicSlider, view.MusicSwitch)),
        Setting("Sound", "SettingSound", Volume(view.SoundSlider, view.SoundSwitch)),
        Setting("Language", "SettingLanguage", Chooser(ControlWidth).Bind(view.LanDropdown)).Bind(view.LanguageObj),
        Setting("Eye", "SettingScreen", Chooser(ControlWidth).Bind(view.ResDropdown)),
        Setting("Battle", "SettingBattleAni", Build(SliderButtonLayout).Bind(view.BattleAniSwitchBtn)),
        Setting("Person", "SettingAccount", account.Gap(24)));
    const Element exits = Row(SecondaryButton("SettingGiveUp", Tone::Red).Bind(view.GiveUpGameBtn),
                              SecondaryButton("SettingMainMenu").Bind(view.BackMainMuneBtn),
                              SecondaryButton("SettingQuit").Bind(view.ExitBtn));
    const Element dialog = Dialog(Ribbon("SettingTitle"), Column(settings.Gap(10).Width(1020), exits.Gap(28)).Gap(32));
    // The popup is bound as a whole, so that switching GiveUpPopupObj shows or hides its question
    // and both buttons together.
    return Modal(dialog.Add(CloseButton().Bind(view.CloseBtn)))
        .Add(GiveUpPopup(view).Hidden().Bind(view.GiveUpPopupObj));
}

} // namespace Quorin
