// The settings file, read at start-up before anything else of the player's, and copied as the settings screen opens.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <stdexcept>

#include "client/shell/app/SettingInfo.h"
#include "engine/application/Application.h"
#include "framework/Files.h"
#include "framework/Log.h"
#include "framework/bytes/BufferExtension.h"
#include "framework/bytes/WriteBuffer.h"
#include "fuzz/Harness.h"

namespace Quorin::Fuzz {
namespace {

/// The engine without window or sound, in a folder of its own, made once for the whole run.
class Engine {
public:
    static Engine& Instance() {
        // Never destroyed: libFuzzer leaves by `exit`, after which the singletons' order of destruction is not ours.
        static Engine* const engine = new Engine();
        return *engine;
    }

    std::filesystem::path File() const { return SettingInfo::SavePath() / "setting"; }

private:
    Engine() : folder(TemporaryFolder()), application({.DataFolder = folder, .Headless = true}) {
        quiet.Listen(Log::Received(), [](std::string_view, std::string_view, LogType) {});
    }

    std::filesystem::path folder;
    Application application;
    Subscriptions quiet;
};

Bytes Written(const SettingInfo& settings) {
    WriteBuffer writer;
    BufferExtension::Write(writer, settings);
    return writer.Data();
}

/// As a player leaves them after the settings screen and a few tips.
Bytes Changed() {
    SettingInfo settings;
    settings.AutoSortBattleCards = false;
    settings.MusicVolume = 0.8f;
    settings.SoundOff = true;
    settings.GameTips = {"Boss", "Inn", "Statue"};
    settings.BeforeBeginGame = false;
    settings.HasActiveSelectLanguage = true;
    settings.Language = GameLanguage::English;
    settings.ScreenMode = ScreenForm::Windowed_1600_900;
    return Written(settings);
}

} // namespace
} // namespace Quorin::Fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    using namespace Quorin;
    Fuzz::Engine::Instance();
    Fuzz::WriteSeedsIfAsked([](const auto& seed) {
        // What a first start writes.
        std::filesystem::remove(Fuzz::Engine::Instance().File());
        SettingInfo::LoadSetting();
        seed("new", Files::ReadBytes(Fuzz::Engine::Instance().File()).value());
        seed("changed", Fuzz::Changed());
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Quorin;
    const std::filesystem::path file = Fuzz::Engine::Instance().File();
    Files::Replace(file, ByteView(data, size), Files::Durability::Cached);
    std::shared_ptr<SettingInfo> settings;
    try {
        settings = SettingInfo::LoadSetting();
    } catch (const std::exception& error) {
        Fuzz::Fail(std::string("a broken settings file throws instead of giving the defaults: ") + error.what());
    }
    if (!settings) Fuzz::Fail("no settings for a broken file");

    // The file now holds what was read, or the defaults that replaced it; either reads back as itself.
    const Bytes saved = Fuzz::Written(*settings);
    const auto stored = Files::ReadBytes(file);
    if (!stored) Fuzz::Fail("the settings file is gone");
    if (*stored != Bytes(data, data + size) && *stored != saved)
        Fuzz::Fail("the settings file holds neither the input nor the defaults");
    if (Fuzz::Written(*SettingInfo::LoadSetting()) != saved)
        Fuzz::Fail("the settings read back otherwise than written");

    // The settings screen works on a copy.
    try {
        if (Fuzz::Written(*settings->Clone<SettingInfo>()) != saved) Fuzz::Fail("a copy of the settings differs");
    } catch (const std::exception& error) {
        Fuzz::Fail(std::string("the settings that were read cannot be copied: ") + error.what());
    }
    return 0;
}
