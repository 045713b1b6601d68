#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "battle/factories/QuorinFactory.h"
#include "data/GameData.h"
#include "framework/TemporaryFolder.h"
#include "progression/ProgressionHost.h"
#include "progression/profile/ProfileBytes.h"
#include "progression/requests/ClientCore.h"
#include "progression/requests/Reply.h"
#include "progression/server/FakeServer.h"
#include "support/common/CapturedLog.h"

namespace Quorin {

/// Remembers what progression asks of the program.
class RecordingHost final : public ProgressionHost {
public:
    using ProgressionHost::ProgressionHost;

    std::optional<std::string> Account;
    std::vector<std::string> BugReports;
    Table<int> Preferences;
    /// Each damaged file, and where it is kept.
    std::vector<std::pair<std::filesystem::path, std::filesystem::path>> Damaged;

    std::optional<std::string> AccountID() const override { return Account; }
    void SaveAndSendError(std::string_view message, std::string_view) override { BugReports.emplace_back(message); }
    void SetPreference(const std::string& key, int value) override { Preferences.Set(key, value); }
    void ReportDamaged(const std::filesystem::path& file, const std::filesystem::path& kept) override {
        Damaged.emplace_back(file, kept);
    }
};

/// Both cores on the shipped tables, with saves in a temporary folder.
///
///     NewProfile();
///     Arrange([](Player& p) { p.UnLockHero("Barlok"); });
///     EXPECT_TRUE(Ask(TrialRequests::CreateNewGame, GameMode::Faction, 0));
///
/// After every reply the two copies of the profile must be the same. A test also fails on any logged error or bug
/// report that it has not taken.
class ProfileTest : public testing::Test {
public:
    ProfileTest();
    ~ProfileTest() override;

    CapturedLog Logged;
    TemporaryFolder Folder;
    ManualClock Time;
    RecordingHost Host{Time, Folder.Path};
    GameData Data;
    QuorinFactory Factories;
    ClientCore Client;

    /// Creates a profile and puts it in play on both sides.
    void NewProfile(bool hardCore = false, int slot = 0);
    /// Puts the slot in play as it is on disk, as after a restart.
    void Reload();
    /// Makes the same change to both copies, and saves.
    void Arrange(const std::function<void(Player&)>& change);

    /// The client's copy, and its run.
    Player& Me() const { return Client.Profile(); }
    PlayerInfo& MyRun() const { return Me().Run(); }
    Player& ServerCopy() const;
    static FakeSessionContainer& Store() { return FakeServer::Instance().Store; }

    /// Makes a request with all its arguments but the callback, and gives the reply.
    template <class... Parameters, class... Args>
    auto Ask(void (*request)(Parameters...), Args&&... args) {
        using Callback = std::decay_t<std::tuple_element_t<sizeof...(Args), std::tuple<Parameters...>>>;
        std::optional<decltype(ReplyOf(Callback()))> heard;
        request(std::forward<Args>(args)..., [&](const auto& reply) { heard = reply; });
        Tick();
        if (!heard) throw std::runtime_error("no reply: " + testing::PrintToString(TakeErrors()));
        return *heard;
    }
    /// Lets the server answer, and compares the copies.
    void Tick();
    /// Whether the slot's file holds the server's copy as it is now.
    bool IsSaved() const;
    std::vector<std::string> TakeErrors() { return std::exchange(Logged.Errors, {}); }

private:
    template <class T>
    static Reply<T> ReplyOf(const OnReply<T>&);

    void Enter(const std::string& id);
};

} // namespace Quorin
