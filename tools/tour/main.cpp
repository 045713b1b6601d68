/*
 * Reads the command line and either hands over to the bench, play or monkey command, or lists the
 * shots, or draws the chosen ones to PNG files. The choice narrows in two steps, first by name and
 * then by shard. Faults found in a picture do not stop the run: they are printed under its file
 * name, and the exit code tells at the end whether there were any.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "tour/Shots.h"
#include "tour/bench/BenchCommand.h"
#include "tour/monkey/MonkeyCommand.h"
#include "tour/play/PlayCommand.h"

using namespace Quorin;

namespace {

/// A view's name also asks for its further states.
bool Answers(const Shots::Shot& shot, const std::string& name) {
    // The hyphen keeps apart names that merely begin alike: "shop" asks for "shop-empty" but not
    // for "shopping".
    return shot.Name == name || shot.Name.starts_with(name + "-");
}

} // namespace

int main(int argc, char** argv) try {
    std::filesystem::path folder;
    std::vector<std::string> names;
    std::string language = "en";
    std::string size = "1920x1080";
    std::pair<std::size_t, std::size_t> shard{1, 1};
    bool window = false;

    CLI::App command("Runs the game without a window, and looks at its views.");
    command.require_subcommand(1);
    const CLI::App* list = command.add_subcommand("list", "Print the names of the shots");
    CLI::App* shots = command.add_subcommand("shots", "Write a picture of each view, and fail on any fault in one");
    shots->add_option("DIR", folder, "Where the pictures go")->required();
    shots->add_option("NAME", names, "Only these views");
    shots->add_option("--language", language)->check(CLI::IsMember({"en", "cn"}));
    shots->add_option("--size", size, "Of the screen, as WxH")->check([](const std::string& text) {
        // Runs during the parse, so a size from the command line that cannot be read does not
        // reach the dereference of ParseSize() below.
        return Application::ParseSize(text) ? "" : "expected a size such as 1280x720";
    });
    shots->add_option("--shard", shard, "K N: only the Kth of every N shots")->check(CLI::PositiveNumber);
    shots->add_flag("--window", window, "Draw each in a window on the display, as a player sees it");
    const BenchCommand bench(command);
    const PlayCommand play(command);
    const MonkeyCommand monkey(command);
    CLI11_PARSE(command, argc, argv);
    if (bench.Chosen()) return bench.Run();
    if (play.Chosen()) return play.Run();
    if (monkey.Chosen()) return monkey.Run();

    std::vector<Shots::Shot> chosen = AllShots().All;
    if (list->parsed()) {
        for (const Shots::Shot& shot : chosen) fmt::print("{}\n", shot.Name);
        return 0;
    }
    // Works on the full list, before the filter below: a mistyped name among good ones would
    // otherwise just yield nothing.
    for (const std::string& name : names)
        FC::Assert(std::ranges::any_of(chosen, [&](const auto& shot) { return Answers(shot, name); }),
                   "no shot " + name);
    std::erase_if(chosen, [&](const Shots::Shot& shot) {
        return !names.empty() && std::ranges::none_of(names, [&](const auto& name) { return Answers(shot, name); });
    });

    const HeadlessGame::Options options{
        .Language = language == "en" ? GameLanguage::English : GameLanguage::SimplifiedChinese,
        .ScreenSize = *Application::ParseSize(size),
        .OnDisplay = window};
    std::filesystem::create_directories(folder);
    bool faultless = true;
    // K counts from 1: with 2 3 and eight shots, indices 1, 4 and 7 are drawn. The check for
    // positive numbers keeps the start from wrapping and the step from being zero.
    for (std::size_t index = shard.first - 1; index < chosen.size(); index += shard.second) {
        const Shots::Shot& shot = chosen[index];
        const std::filesystem::path file = folder / (shot.Name + ".png");
        fmt::print("{}\n", file.string());
        // Puts the name out before the shot is taken, even into a buffered pipe, so a crash shows
        // where it happened.
        std::fflush(stdout);
        for (const std::string& fault : shot.Take(options, file)) {
            fmt::print("    {}\n", fault);
            faultless = false;
        }
    }
    return faultless ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
