#pragma once

#include <filesystem>
#include <memory>

#include "battle/factories/QuorinFactory.h"
#include "battle/messages/RunningBattle.h"
#include "data/ClientConfig.h"
#include "data/GameData.h"
#include "framework/Clock.h"
#include "framework/Event.h"
#include "progression/ProgressionHost.h"
#include "progression/requests/ClientCore.h"
#include "progression/run/PlayerInfo.h"
#include "progression/server/FakeServer.h"

namespace Quorin::Fuzz {

/// The shipped tables, both cores and a save folder of its own, made once for the whole run of a fuzz target.
/// What is logged is dropped: a reader that refuses its input is expected to say so.
class Profiles {
public:
    Profiles();
    ~Profiles();

    static Profiles& Instance();

    std::filesystem::path Folder;
    ManualClock Time;
    ProgressionHost Host{Time, Folder};
    GameData Data;
    ClientConfig Texts;
    QuorinFactory Factories;
    ClientCore Client;

    static FakeSessionContainer& Store() { return FakeServer::Instance().Store; }
    /// Lets the server answer what was asked.
    void Tick() { Client.RunOneFrame(20); }

    /// A faction run with the first heroes of a faction in its party, and statues of the lowest level, for battles.
    static BattleContext Party(int heroes);
    /// Lets a battle run for a few steps, or until it ends. What the battle throws goes on.
    static void Play(RunningBattle& running, int steps);

private:
    Subscriptions quiet;
};

} // namespace Quorin::Fuzz
