/*
 * Writes settings files byte by byte and checks what the game makes of them, then changes settings
 * in a running game and restarts it. A file holds a flag for a present record, the length of the
 * body, and the body, whose first field is the version. Loading replaces an unusable file by the
 * defaults, while a body that merely ends early keeps what it has. The last two tests turn to the
 * window's mode and size, which the engine remembers by itself between starts.
 */
#include "client/shell/app/SettingInfo.h"
#include "client/theme/Theme.h"
#include "data/ClientConfig.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Scene.h"
#include "engine/window/Window.h"
#include "framework/Files.h"
#include "framework/bytes/WriteBuffer.h"
#include "support/client/ClientTest.h"
#include "support/common/FailureOf.h"

namespace Quorin {
namespace {

namespace fs = std::filesystem;

class SettingsTest : public ClientTest {
protected:
    /// A file whose body ends after the screen form.
    void StoreOlderFile(const char* version, int language) {
        WriteBuffer body;
        // The fields have no names, so the order is the format: version, card sorting, music
        // volume and mute, effect volume and mute, language, screen form.
        body.Write(version);
        body.Write(false);
        body.Write(0.25f);
        body.Write(true);
        body.Write(0.75f);
        body.Write(false);
        body.Write(language);
        // Read back as the 1600 by 900 window.
        body.Write(3);
        WriteBuffer file;
        file.Write(true);
        // The length lets the reader tell where the body ends, and so which later fields are
        // absent.
        file.WriteCount(body.Data().size());
        file.Write(body.Data());
        Files::Replace(game.Folder.Path / "data/setting", file.Data(), Files::Durability::Cached);
    }
};

TEST_F(SettingsTest, AShorterFileLeavesTheLaterFieldsAtTheirDefaults) {
    StoreOlderFile("1.8.2", 0);
    // The file is read at the start of the game, so storing it has no effect until this restart.
    game.Restart();
    const SettingInfo& settings = UIExt::Settings();
    EXPECT_FALSE(settings.AutoSortBattleCards);
    EXPECT_EQ(settings.ScreenMode, ScreenForm::Windowed_1600_900);
    EXPECT_TRUE(settings.BeforeBeginGame && settings.PlayBattleAni);
    // The stored volume is 0.25, but the flag after it mutes the music. The effects are not muted
    // and keep their 0.75.
    EXPECT_EQ(Audio::Instance().MusicVolume(), 0);
    EXPECT_EQ(Audio::Instance().EffectVolume(), 0.75f);
    EXPECT_FALSE(ClientConfig::IsCN()) << "a language that the player did not choose follows the system";
}

TEST_F(SettingsTest, AFullFileIsReadAndWrittenInItsFieldOrder) {
    WriteBuffer body;
    body.Write("1.8.2");
    body.Write(true);
    body.Write(0.5f);
    body.Write(false);
    body.Write(0.3f);
    body.Write(false);
    body.Write(1);
    body.Write(2);
    // A list is preceded by a flag of its own, as the whole record is.
    body.Write(true); // the list is present
    body.Write(std::vector<std::string>{"Boss", "Assassin"});
    body.Write(false);
    body.Write(false);
    body.Write(true);
    WriteBuffer file;
    file.Write(true);
    file.WriteCount(body.Data().size());
    file.Write(body.Data());
    const fs::path path = game.Folder.Path / "data/setting";
    Files::Replace(path, file.Data(), Files::Durability::Cached);

    const auto loaded = SettingInfo::LoadSetting();
    EXPECT_EQ(loaded->Language, GameLanguage::English);
    EXPECT_EQ(loaded->ScreenMode, ScreenForm::Windowed_1280_720);
    EXPECT_THAT(loaded->GameTips, testing::ElementsAre("Boss", "Assassin"));
    EXPECT_FALSE(loaded->BeforeBeginGame);
    EXPECT_FALSE(loaded->PlayBattleAni);
    EXPECT_TRUE(loaded->HasActiveSelectLanguage);
    // With the file gone, the bytes compared below can only come from SaveSetting.
    fs::remove(path);
    loaded->SaveSetting();
    EXPECT_EQ(Files::ReadBytes(path), file.Data());
}

TEST_F(SettingsTest, AFileOfAnotherBuildIsReplacedByDefaults) {
    // The fixture's own start has already written a file of defaults, which serves as the measure
    // here.
    const auto defaults = Files::ReadBytes(game.Folder.Path / "data/setting");
    ASSERT_TRUE(defaults);
    StoreOlderFile("1.8.3", 1);
    // The stored file says 0.25, so 0.5 shows that nothing of it was kept. Loading has also
    // rewritten the file.
    EXPECT_EQ(SettingInfo::LoadSetting()->MusicVolume, 0.5f);
    EXPECT_EQ(Files::ReadBytes(game.Folder.Path / "data/setting"), defaults);
}

TEST_F(SettingsTest, ABrokenFileIsReplacedByDefaults) {
    const fs::path file = game.Folder.Path / "data/setting";
    const auto defaults = Files::ReadBytes(file);
    ASSERT_TRUE(defaults);
    // Takes the length apart from the body, so that the two can disagree.
    const auto framed = [](int length, const Bytes& body) {
        WriteBuffer framing;
        framing.Write(true);
        framing.Write(length);
        framing.Write(body);
        return framing.Data();
    };
    WriteBuffer started;
    started.Write("1.8.2");
    // The opposite of the default for card sorting: a loader that kept the readable start of a
    // broken body would return false below.
    started.Write(false);
    const Bytes begun = started.Data();
    WriteBuffer otherVersion;
    // The trailing space checks that versions are compared exactly.
    otherVersion.Write("1.8.2 ");
    const std::pair<const char*, Bytes> files[] = {
        {"empty", {}},
        {"no record", {0}},
        {"body longer than the file", framed(100, begun)},
        {"version cut short", framed(3, Bytes(begun.begin(), begun.begin() + 3))},
        {"another version", framed(static_cast<int>(otherVersion.Data().size()), otherVersion.Data())},
    };
    for (const auto& [name, bytes] : files) {
        Files::Replace(file, bytes, Files::Durability::Cached);
        const auto loaded = SettingInfo::LoadSetting();
        EXPECT_TRUE(loaded->AutoSortBattleCards) << name;
        EXPECT_EQ(Files::ReadBytes(file), defaults) << name;
    }
    fs::remove(file);
    EXPECT_EQ(SettingInfo::LoadSetting()->MusicVolume, 0.5f);
    EXPECT_EQ(Files::ReadBytes(file), defaults) << "a missing file is written at once";
}

TEST_F(SettingsTest, AChosenLanguageRedrawsWhatIsOpenAndOutlivesTheGame) {
    const Text& label = game.Show(Ui::PrimaryButton("Confirm")).Get<Text>();
    // Editing a clone leaves the running settings alone until ApplySettings; SaveSetting is what
    // the restart depends on.
    const auto edited = UIExt::Settings().Clone<SettingInfo>();
    edited->Language = GameLanguage::SimplifiedChinese;
    edited->HasActiveSelectLanguage = true;
    edited->GameTips = {"Boss"};
    edited->ApplySettings();
    edited->SaveSetting();
    Driver::Step();
    // The button was open before the change, so its text has been redrawn in place.
    EXPECT_EQ(label.GetText(), "确定");

    game.Restart();
    EXPECT_TRUE(ClientConfig::IsCN());
    EXPECT_EQ(UIExt::Settings().GameTips, edited->GameTips);
}

TEST_F(SettingsTest, AnUnknownLanguageResetsTheSettingsToChinese) {
    // Seven names no language. The flag below marks it as the player's choice, so the start looks
    // at it instead of following the system.
    UIExt::Settings().Language = static_cast<GameLanguage>(7);
    UIExt::Settings().HasActiveSelectLanguage = true;
    UIExt::Settings().SaveSetting();
    game.Restart();
    EXPECT_TRUE(ClientConfig::IsCN());
    EXPECT_FALSE(SettingInfo::LoadSetting()->HasActiveSelectLanguage);
}

TEST_F(SettingsTest, ScreenFormsMustFitTheDisplay) {
    using enum ScreenForm;
    // A window of exactly the display's size still fits, and the two full-screen forms are offered
    // on a display of any of these sizes.
    EXPECT_THAT(Enums::ValidScreenForms({1920, 1080}),
                testing::ElementsAre(ExclusiveFullScreen, FullScreenWindow, Windowed_1280_720, Windowed_1600_900,
                                     Windowed_1920_1080));
    EXPECT_THAT(Enums::ValidScreenForms({3840, 2160}),
                testing::ElementsAre(ExclusiveFullScreen, FullScreenWindow, Windowed_1280_720, Windowed_1600_900,
                                     Windowed_1920_1080, Windowed_2560_1440));
    EXPECT_THAT(Enums::ValidScreenForms({1024, 768}), testing::ElementsAre(ExclusiveFullScreen, FullScreenWindow));
    // IsValid accepts this form on such a display, although the list above does not offer it.
    EXPECT_TRUE(Enums::IsValid(Windowed_3840_2160, {3840, 2160}));
    EXPECT_EQ(Enums::ScreenFormToString(ScreenForm::Windowed_3840_2160), "3840 * 2160");
    EXPECT_EQ(FailureOf([] { Enums::ScreenFormToString(static_cast<ScreenForm>(-1)); }), "unknown ScreenForm -1");

    // The headless display is 1920 by 1080.
    SettingInfo& settings = UIExt::Settings();
    for (const ScreenForm tooLarge : {Windowed_2560_1440, static_cast<ScreenForm>(9)}) {
        // Each round begins from a window that fits, so the full screen checked at its end must
        // come from the second call.
        settings.ScreenMode = ScreenForm::Windowed_1280_720;
        settings.SetScreenResolution();
        EXPECT_EQ(Window::Instance().PixelSize(), Vector2(1280, 720));
        settings.ScreenMode = tooLarge;
        // The unsuitable form is saved first, so the form loaded below has been corrected since.
        settings.SaveSetting();
        settings.SetScreenResolution();
        EXPECT_EQ(Window::Instance().Mode(), WindowMode::ExclusiveFullScreen);
        EXPECT_EQ(SettingInfo::LoadSetting()->ScreenMode, ScreenForm::ExclusiveFullScreen);
    }
}

TEST(WindowModeTest, TheEngineRestoresTheLastOne) {
    const TemporaryFolder folder;
    const Application::Options options{.DataFolder = folder.Path, .Headless = true};
    // This application is a temporary and is gone by the end of the statement, so the next one
    // learns the size from the data folder.
    Application(options).SetWindowMode(WindowMode::Windowed, Vector2(1600, 900));
    const Application again(options);
    EXPECT_EQ(Window::Instance().PixelSize(), Vector2(1600, 900));
}

TEST(WindowModeTest, TheFirstStartOpensTheWindowThatTheSettingsName) {
    const TemporaryFolder folder;
    ManualClock clock;
    const Application::Options options{.DataFolder = folder.Path, .Headless = true};
    {
        const GameApp first(options, clock);
        EXPECT_EQ(UIExt::Settings().ScreenMode, ScreenForm::ExclusiveFullScreen);
        EXPECT_EQ(Window::Instance().Mode(), WindowMode::ExclusiveFullScreen);
        // Changes the window directly at the engine, not through the settings object. The later
        // start opens this window again.
        Application::Instance().SetWindowMode(WindowMode::Windowed, Vector2(1280, 720));
        Scene::Instance().NotifyQuit();
    }
    const GameApp later(options, clock);
    EXPECT_EQ(Window::Instance().Mode(), WindowMode::Windowed);
    EXPECT_EQ(Window::Instance().PixelSize(), Vector2(1280, 720));
}

} // namespace
} // namespace Quorin
