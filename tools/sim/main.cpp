/*
 * Plays whole games by the seed and reports what went wrong and how they ended. The command line
 * fills one Options, from which Simulate loads the tables, builds a Referee and hands PlaySeries a
 * function that plays one seed. The Referee and the Report are shared by the whole series, while
 * saves, profile and player are made anew for each run or campaign. An exception ends only the
 * game that threw it and is counted, so the series goes on to the next seed. The program exits
 * with 0 if nothing was counted, 1 if something was, and 2 if an exception came from outside the
 * games.
 */
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include <CLI/CLI.hpp>

#include "battle/factories/QuorinFactory.h"
#include "data/ClientConfig.h"
#include "data/GameData.h"
#include "effects/RegisterAllEffects.h"
#include "framework/Clock.h"
#include "framework/Log.h"
#include "framework/MemoryFolder.h"
#include "framework/TemporaryFolder.h"
#include "progression/ProgressionHost.h"
#include "sim/Campaign.h"
#include "sim/RandomBattle.h"
#include "sim/RunPlayer.h"

using namespace Quorin;
using namespace Quorin::Sim;

namespace {

struct Options {
    int Count = 100;
    int Seed = 1;
    std::string Player = "greedy";
    std::string Difficulty;
    int Challenge = 0;
    bool LastBattle = false;
    bool Bosses = false;
    bool Verify = false;
    bool Tables = false;
    std::string Digests;
};

/// What a run saves, from its new profile to its end: made up and thrown away, so held in memory rather than written
/// and flushed after every step, which would measure the disk. The folder on disk only lends them a name of their own.
class ThrowawaySaves {
public:
    ThrowawaySaves(int seed, const std::filesystem::path& folder) : clock(seed), host(clock, folder), held(folder) {}

private:
    // Members are built in the order they are declared, whatever the initialiser list says: the
    // host takes the clock, so the clock must stay above it. The held folder is built last and
    // goes first.
    ManualClock clock;
    ProgressionHost host;
    const Files::MemoryFolder held;
};

void PlayRun(int seed, const Options& options, const Veterancy& veterancy, Referee& referee,
             const std::filesystem::path& saves) {
    // Needs its name although nothing reads it: an unnamed temporary would be gone at the end of
    // the statement. Declared before the player, it also outlives it.
    const ThrowawaySaves profile(seed, saves);
    RunPlayer player(seed, referee);
    // Zero means that no challenge was asked for. A challenge ignores the veterancy, which is then
    // only a default one.
    if (options.Challenge > 0) {
        player.PlayChallenge(options.Challenge);
    } else if (options.LastBattle) {
        player.PlayLastBattle(veterancy);
    } else {
        player.Play(veterancy);
    }
}

void PlayCampaign(int seed, Referee& referee, const std::filesystem::path& saves) {
    // The task book reads its stages from the client's tables.
    ClientConfig texts;
    texts.Init("en");
    const ThrowawaySaves profile(seed, saves);
    Campaign campaign(seed, referee);
    try {
        campaign.Play();
    } catch (...) {
        // The campaign is gone once the exception leaves this function, so how far it came is
        // printed here; PlaySeries then counts the failure.
        fmt::print(stderr, "{}", campaign.Summary());
        throw;
    }
    fmt::print("{}", campaign.Summary());
}

/// Each of the series has a seed of its own, so that a failure can be repeated alone with `--count 1`.
void PlaySeries(const Options& options, Report& report, const std::function<void(int seed)>& play) {
    int seed = options.Seed;
    // Holds the seed by reference, so a message names the game being played at that moment, not
    // the first of the series.
    const auto fail = [&](int& counter, std::string_view message) {
        ++counter;
        fmt::print(stderr, "seed {}: {}\n", seed, message);
    };
    Subscriptions log;
    // A logged failure counts as an error even when the game plays on and returns normally, so one
    // game can add several.
    log.Listen(Log::Failures(), [&](std::string_view message, LogType) { fail(report.Errors, message); });

    std::unique_ptr<std::FILE, int (*)(std::FILE*)> digests(nullptr, &std::fclose);
    if (!options.Digests.empty()) {
        digests.reset(std::fopen(options.Digests.c_str(), "w"));
        if (!digests) throw std::runtime_error(fmt::format("cannot write {}", options.Digests));
        report.KeepsDigests = true;
    }
    const bool showsProgress = isatty(STDERR_FILENO) != 0;
    // With `--seed 5 --count 3` this plays 5, 6 and 7. A count of zero plays nothing, and the
    // report is still printed.
    for (int played = 0; played < options.Count; ++played, ++seed) {
        if (showsProgress) fmt::print(stderr, "{} of {}\r", played, options.Count);
        // Stays empty if the failure was only logged; such a game gets no closing line among the
        // digests.
        std::string_view failure;
        try {
            play(seed);
        } catch (const Mismatch& mismatch) {
            // Handlers are tried from the top, so this one stands before the general one to have
            // mismatches counted apart from errors.
            fail(report.Mismatches, mismatch.what());
            failure = " mismatch";
        } catch (const std::exception& error) {
            fail(report.Errors, error.what());
            failure = " error";
        }
        report.Total.Played = played + 1;
        if (digests) {
            // A game with seed 7 that finishes two battles and then differs gives lines starting
            // "7 0" and "7 1", then "7 mismatch". The space comes from the failure text itself.
            for (std::size_t battle = 0; battle < report.Digests.size(); ++battle) {
                fmt::print(digests.get(), "{} {} {}\n", seed, battle, report.Digests[battle]);
            }
            if (!failure.empty()) fmt::print(digests.get(), "{}{}\n", seed, failure);
            // Without this the next seed would repeat these digests as its own, and its battles
            // would not be numbered from 0.
            report.Digests.clear();
        }
    }
}

enum class Series { Battles, Runs, Campaigns };

int Simulate(const Options& options, Series series) {
    const GameData data;
    const QuorinFactory factories(RegisterAllEffects());
    Report report;
    Referee referee(options.Player == "greedy" ? PlayGreedily : PlayRandomly, options.Verify, report);

    // Where whatever is not held in memory would go, and go with it.
    const TemporaryFolder saves;
    const SystemClock clock;
    // Read after the tables are loaded, so the seconds reported leave out loading. They do include
    // printing the result tables, if those are asked for.
    const auto start = clock.Uptime();
    if (series == Series::Campaigns) {
        PlaySeries(options, report, [&](int seed) { PlayCampaign(seed, referee, saves.Path); });
    } else if (series == Series::Runs) {
        // Worked out once, before the first seed: an unknown difficulty throws here and ends the
        // program with 2 instead of failing every game. A challenge comes without a difficulty, so
        // it must not reach For.
        const Veterancy veterancy = options.Challenge > 0 ? Veterancy() : Veterancy::For(options.Difficulty);
        PlaySeries(options, report, [&](int seed) { PlayRun(seed, options, veterancy, referee, saves.Path); });
    } else {
        const BattleKinds kinds = options.Bosses ? BattleKinds::Bosses : BattleKinds::All;
        PlaySeries(options, report, [&](int seed) { PlayRandomBattle(seed, referee, kinds); });
    }

    if (options.Tables) fmt::print("{}\n", report.Tables());
    fmt::print("{}\n", report.Json(std::chrono::duration<double>(clock.Uptime() - start).count()));
    return report.Errors + report.Mismatches == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app("Plays Quorin by itself, to prove the rules and to measure the tables.");
    app.require_subcommand(1);
    CLI::App* battles = app.add_subcommand("battles", "Single battles, drawn from all of the data");
    CLI::App* runs = app.add_subcommand("runs", "Whole runs, with the unlocks usual at that difficulty");
    CLI::App* campaign = app.add_subcommand("campaign", "A new profile through the task book to the finale");

    Options options;
    // The commands can share one Options because exactly one of them is parsed.
    for (CLI::App* command : {battles, runs, campaign}) {
        command->add_option("--count", options.Count, "How many to play")->check(CLI::NonNegativeNumber);
        command->add_option("--seed", options.Seed, "The seed of the first; the others count up from it");
        command->add_option("--player", options.Player)->check(CLI::IsMember({"random", "greedy"}));
        command->add_flag("--verify", options.Verify, "Replay, undo, compare the profile's copies, reload the slot");
        command->add_flag("--tables", options.Tables, "Also print the results by battle and by hero");
        command->add_option("--digests", options.Digests,
                            "Write a digest of each battle's course to this file, a line for each: seed, battle, MD5");
    }
    battles->add_flag("--bosses", options.Bosses, "Only boss battles: each boss and the last battle as often");
    // Exactly one of the two must be given. As `--last-battle` needs the difficulty, it can never
    // be joined with a challenge.
    CLI::App* kind = runs->add_option_group("kind")->require_option(1);
    auto* difficulty = kind->add_option("--difficulty", options.Difficulty, "Mini, Easy, Normal, Hard, Suffering1...");
    kind->add_option("--challenge", options.Challenge, "The number of a challenge")->check(CLI::PositiveNumber);
    runs->add_flag("--last-battle", options.LastBattle, "Only Sakia, with that difficulty's unlocks")
        ->needs(difficulty);
    CLI11_PARSE(app, argc, argv);

    try {
        // Asks whether the option was given, not what it holds: `campaign` plays one, while
        // `campaign --count 100` does play a hundred.
        if (campaign->parsed() && campaign->count("--count") == 0) options.Count = 1;
        return Simulate(options, campaign->parsed() ? Series::Campaigns
                                 : runs->parsed()   ? Series::Runs
                                                    : Series::Battles);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 2;
    }
}
