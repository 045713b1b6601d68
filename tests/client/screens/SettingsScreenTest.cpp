/*
 * Works the settings screen by mouse and keyboard and checks three places that have to agree: the
 * controls, the settings held in memory and the saved file. Open brings the screen up, and closing
 * it followed by ReleaseUnActiveUIView makes the next Open build a new one, which shows whether
 * filling the controls disturbs what is stored. The rest covers giving up a run, the rows that
 * depend on the platform, and the order in which Escape closes what is open.
 */
#include <filesystem>

#include "client/account/PlatformMgr.h"
#include "client/screens/codex/UISetting.h"
#include "client/shell/app/SettingInfo.h"
#include "client/widgets/GameTips.h"
#include "client/widgets/controls/Switches.h"
#include "client/widgets/frame/SideScreens.h"
#include "data/ClientConfig.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "progression/profile/Player.h"
#include "support/client/ClientTest.h"

namespace Quorin {
namespace {

class SettingsScreenTest : public ClientTest {
protected:
    // The wait lets the screen finish opening before it is clicked. The reference holds until the
    // view is released, so a test that releases it must call Open again.
    static UISetting& Open() {
        SideScreens::OpenSettings();
        Driver::Wait(0.3f);
        return *Views().GetView<UISetting>(UIViewName::UISetting);
    }

    // The list has to be opened first, because Driver::Showing looks for text that is on the
    // screen and throws when there is none.
    static void Choose(Dropdown& list, std::string_view option) {
        Driver::Click(list);
        Driver::Click(Driver::Showing(option));
    }
};

TEST_F(SettingsScreenTest, EveryChangeActsAtOnceAndSurvivesARestart) {
    UISetting& screen = Open();
    Driver::Click(*screen.MusicSwitch);
    Driver::Click(*screen.SoundSwitch);
    EXPECT_EQ(UIExt::Settings().AudibleSoundVolume(), 0);
    // The click lands in the middle of the slider, hence 0.5. It also switches the sound back on,
    // which the switch had just turned off.
    Driver::Click(*screen.SoundSlider);
    EXPECT_NEAR(UIExt::Settings().AudibleSoundVolume(), 0.5f, 0.01f);
    Driver::Click(*screen.BattleAniSwitchBtn);
    Choose(*screen.ResDropdown, "Borderless");
    // The language comes last: after it the options are in Chinese, and "Borderless" could no
    // longer be found by its text.
    Choose(*screen.LanDropdown, "简体中文");
    EXPECT_TRUE(ClientConfig::IsCN());
    EXPECT_NO_THROW(Driver::Showing("无边框全屏"));

    // A new screen fills its controls, which must not switch the music back on.
    Driver::Click(*screen.CloseBtn);
    // Closing alone keeps the view. Once released, `screen` must not be used again, so the next
    // line goes through Open.
    Views().ReleaseUnActiveUIView();
    EXPECT_FALSE(Open().BattleAniSwitchBtn->IsOn());

    game.Restart();
    // Fetched after the restart, so these values have come back from what was saved.
    const SettingInfo& saved = UIExt::Settings();
    EXPECT_TRUE(saved.MusicOff && saved.HasActiveSelectLanguage);
    EXPECT_FALSE(saved.SoundOff || saved.PlayBattleAni);
    EXPECT_NEAR(saved.SoundVolume, 0.5f, 0.01f);
    EXPECT_EQ(saved.ScreenMode, ScreenForm::FullScreenWindow);
    EXPECT_EQ(saved.Language, GameLanguage::SimplifiedChinese);
}

TEST_F(SettingsScreenTest, EnteringSavesTheCopyAndTheSwitchesKeepTheVolumes) {
    // Without the file, finding it again after Open shows that entering the screen wrote it.
    std::filesystem::remove(SettingInfo::SavePath() / "setting");
    ASSERT_FALSE(UIExt::Settings().HasActiveSelectLanguage);
    ASSERT_EQ(UIExt::Settings().Language, GameLanguage::English);
    UISetting& screen = Open();
    EXPECT_TRUE(std::filesystem::exists(SettingInfo::SavePath() / "setting")) << "saved on entry, untouched";
    EXPECT_TRUE(UIExt::Settings().HasActiveSelectLanguage) << "the list first showed its other option";
    EXPECT_EQ(screen.LanDropdown->Value(), static_cast<int>(GameLanguage::English));

    // A slider moved to nothing leaves its kind off; a real volume switches it back on.
    Driver::Click(*screen.SoundSwitch);
    // The sound is already off by the click. Moving the slider to 0 keeps it off and also replaces
    // the stored volume with 0.
    screen.SoundSlider->SetValue(0);
    EXPECT_TRUE(UIExt::Settings().SoundOff);
    EXPECT_EQ(UIExt::Settings().SoundVolume, 0);
    // No click on the switch is needed: a volume above 0 clears SoundOff by itself.
    screen.SoundSlider->SetValue(0.7f);
    EXPECT_FALSE(UIExt::Settings().SoundOff);
    EXPECT_NEAR(UIExt::Settings().AudibleSoundVolume(), 0.7f, 0.001f);

    // Off and on again: the volume comes back and the slider never moved.
    screen.MusicSlider->SetValue(0.4f);
    // Two clicks bring each kind back to where it was. Off hides the volume without erasing it, so
    // 0.4 and 0.7 must return.
    for (Button* kind : {screen.MusicSwitch, screen.SoundSwitch}) {
        Driver::Click(*kind);
        Driver::Click(*kind);
    }
    EXPECT_NEAR(UIExt::Settings().AudibleMusicVolume(), 0.4f, 0.001f);
    EXPECT_NEAR(UIExt::Settings().AudibleSoundVolume(), 0.7f, 0.001f);
    EXPECT_NEAR(screen.MusicSlider->Value(), 0.4f, 0.001f);
    EXPECT_NEAR(screen.SoundSlider->Value(), 0.7f, 0.001f);
    // Read afresh from the saved file, where the lines above look at the copy in memory.
    EXPECT_NEAR(SettingInfo::LoadSetting()->AudibleSoundVolume(), 0.7f, 0.001f);

    // No run: the give-up button is grey and only tells why.
    EXPECT_TRUE(screen.GiveUpGameBtn->GetNode().Grey);
    Driver::Click(*screen.GiveUpGameBtn);
    EXPECT_FALSE(screen.GiveUpPopupObj->IsActive());
    EXPECT_NO_THROW(Driver::Showing(ClientConfig::Translation("FailOutsideGame")));
}

TEST_F(SettingsScreenTest, GivingUpInABattleLeadsHome) {
    game.StartBattle();
    UISetting& screen = Open();
    Driver::Click(*screen.GiveUpGameBtn);
    Driver::Wait(0.3f);
    Driver::Click(*screen.YesBtn);
    // How many frames the way home takes is not fixed, so this waits for the scene. The two
    // seconds after it give a late step of the battle time to bring something back.
    ASSERT_TRUE(Driver::WaitUntil([&] { return game.IsOpen(UIViewName::MainScene); }));
    Driver::Wait(2);
    EXPECT_FALSE(game.Me().Info || game.IsOpen(UIViewName::UIBattleStage));
}

TEST_F(SettingsScreenTest, TheStartScreenKeepsTheRunAndCannotGiveItUp) {
    game.StartRun();
    Driver::Click(*Open().BackMainMuneBtn);
    ASSERT_TRUE(Driver::WaitUntil([&] { return game.IsOpen(UIViewName::UIPlayerLogin); }));
    Driver::Wait(2);
    ASSERT_TRUE(game.Me().Info);

    UISetting& screen = Open();
    // The run still exists here, yet the answer is the one given without a run: being on the start
    // screen is what decides.
    Driver::Click(*screen.GiveUpGameBtn);
    EXPECT_FALSE(screen.GiveUpPopupObj->IsActive());
    EXPECT_NO_THROW(Driver::Showing(ClientConfig::Translation("FailOutsideGame")));
}

TEST_F(SettingsScreenTest, IphonesHaveNoLogOutAndTheChineseOneNoLanguageRow) {
    struct Case {
        Platform Built;
        // Whether the log-out button and the language row are expected to be visible.
        bool LogOut, Language;
    };
    for (const Case build : {Case{Platform::Mi, true, true}, Case{Platform::IphoneEn, false, true},
                             Case{Platform::IphoneCN, false, false}}) {
        // Set before Open, since the screen chooses its rows for the platform it finds.
        PlatformMgr::Instance().CurrentPlatform = build.Built;
        UISetting& screen = Open();
        EXPECT_EQ(screen.ExitAccountBtn->GetNode().IsActive(), build.LogOut) << PlatformName(build.Built);
        EXPECT_EQ(screen.LanguageObj->IsActive(), build.Language) << PlatformName(build.Built);
        // The next case makes the screen anew.
        Driver::Click(*screen.CloseBtn);
        Views().ReleaseUnActiveUIView();
    }
}

TEST_F(SettingsScreenTest, EscapeClosesTheTopPopUpButLeavesAnOpenDropDownsScreen) {
    // Turns the exception for missing text into false. While the game is in English this option
    // can be seen only when the list is open, so its text tells whether the list is.
    const auto listShown = [] {
        try {
            Driver::Showing("简体中文");
            return true;
        } catch (const std::exception&) {
            return false;
        }
    };
    UISetting& screen = Open();
    Driver::Click(*screen.LanDropdown);
    ASSERT_TRUE(listShown());
    // The open list takes this Escape, and the screen under it must stay.
    Driver::HitKey(Key::Escape);
    Driver::Wait(0.3f);
    EXPECT_FALSE(listShown());
    EXPECT_TRUE(game.IsOpen(UIViewName::UISetting));

    UIExt::ShowGameTip(GameTip::Assassin);
    Driver::Wait(0.3f);
    Driver::HitKey(Key::Escape);
    Driver::Wait(0.3f);
    // The GameTips view itself remains; a closed tip is one that is no longer among the children
    // of GeneralTips.
    EXPECT_EQ(Views().GetView<GameTips>(UIViewName::GameTips)->GeneralTips->ChildCount(), 0) << "the tip lay on top";
    EXPECT_TRUE(game.IsOpen(UIViewName::UISetting));
    Driver::HitKey(Key::Escape);
    Driver::Wait(0.3f);
    EXPECT_FALSE(game.IsOpen(UIViewName::UISetting));
    EXPECT_NO_THROW(Driver::HitKey(Key::Escape)) << "with nothing to close it does nothing";
}

} // namespace
} // namespace Quorin
