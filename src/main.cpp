/*
 * Turns the command line into start options and server addresses, builds the game from them and
 * runs it until its loop returns. Parsing comes first and can end the program before any of the
 * game exists. The addresses reach `PlatformSetting` through a callback given to `GameApp`, which
 * also installs the crash handler. A `std::exception` thrown along the way ends in one handler,
 * which shows the player a message and makes the exit status 1.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "client/account/PlatformSetting.h"
#include "client/shell/app/GameApp.h"
#include "data/reader/DataError.h"
#include "engine/assets/Assets.h"
#include "engine/render/Texture.h"
#include "engine/system/CrashHandler.h"
#include "engine/system/System.h"
#include "engine/window/StartFailure.h"
#include "engine/window/Window.h"
#include "framework/Clock.h"
#include "framework/GameVersion.h"

using namespace Quorin;

// The handler belongs to the whole function, so `game` and the other locals are already destroyed
// when it runs. It can work with the error and with globals, but not with the options.
int main(int argc, char** argv) try {
    Application::Options options;
    std::string size;
    PlatformSetting addresses;

    CLI::App command("Quorin, a tactical card-battle game.");
    command.set_version_flag("--version", GameVersion::CurDevVer);
    command.add_option("--size", size, "Play in a window of this size, as WxH")->check([](const std::string& text) {
        return Application::ParseSize(text) ? "" : "expected a size such as 1280x720";
    });
    command.add_option("--data-dir", options.DataFolder, "Where saves, settings and logs are kept");
    command.add_option("--account-server", addresses.ChannelServer,
                       "Log in at this host or IPv4 address, unencrypted, and not at the game's own server");
    command.add_option("--account-port", addresses.ChannelPort, "Its port")->check(CLI::Range(1, 65535));
    command.add_option("--terms-url", addresses.UserAgreementUrl, "The web page of the user agreement");
    command.add_option("--privacy-url", addresses.PrivacyPolicyUrl, "The web page of the privacy policy");
    command.add_option("--group-url", addresses.PlayerGroupUrl, "The web page of the Chinese players' group");
    command.add_option("--bug-server", addresses.BugReporterIP, "Upload bug reports to this IPv4 address")
        ->check(CLI::ValidIPV4);
    command.add_option("--second-bug-server", addresses.SecondBugReporterIP, "Or else to this one")
        ->check(CLI::ValidIPV4);
    command.add_option("--bug-port", addresses.BugReportPort, "The port of both")->check(CLI::Range(1, 65535));
    // The macro returns from `main` by itself on a bad option, and for `--help` and `--version`
    // too.
    CLI11_PARSE(command, argc, argv);
    // The check on `--size` has already refused a malformed text, so a size given by the player
    // parses here.
    options.WindowSize = Application::ParseSize(size);

    SystemClock clock;
    // The callback borrows `addresses`, which is declared before `game` and so outlives it.
    GameApp game(options, clock, [&] {
        PlatformSetting::Instance() = addresses;
        InstallCrashHandler(System::Instance().DataFolder / "crash.txt");
    });
    if (const auto icon = Assets::Instance().Load<Texture>("Theme/AppIcon"))
        Window::Instance().SetIcon(icon->Picture());
    game.Engine.Run(clock);
    return 0;
} catch (const std::exception& error) {
    // A broken table is logged as the game starts, on the terminal as well as in the player's log.
    const bool broken = dynamic_cast<const DataError*>(&error) != nullptr;
    if (!broken) fmt::print(stderr, "{}\n", error.what());
    // In English, since the texts may be what is broken.
    ShowStartFailure(broken ? fmt::format("The game's data is damaged: {}\n\nInstalling the game again should mend it.",
                                          DataError::InEnglish(error))
                            : error.what());
    return 1;
}
