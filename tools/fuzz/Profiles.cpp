/*
 * Sets the game up once per fuzz run, with a muted log and English texts, and lets targets
 * assemble a party and play a battle within a limit.
 */
#include "fuzz/Profiles.h"

#include <cstdlib>
#include <stdexcept>

#include "effects/RegisterAllEffects.h"
#include "framework/Log.h"
#include "fuzz/Harness.h"

namespace Quorin::Fuzz {
Profiles::Profiles() : Folder(TemporaryFolder()), Factories(RegisterAllEffects()) {
    quiet.Listen(Log::Received(), [](std::string_view, std::string_view, LogType) {});
    Texts.Init("en");
    Client.StartAlone();
}

Profiles::~Profiles() {
    std::error_code ignored;
    std::filesystem::remove_all(Folder, ignored);
}

Profiles& Profiles::Instance() {
    // Never destroyed: libFuzzer leaves by `exit`, after which the singletons' order of destruction is not ours.
    static Profiles* const profiles = new Profiles();
    return *profiles;
}

BattleContext Profiles::Party(int heroes) {
    const auto run = std::make_shared<PlayerInfo>();
    run->GameMode = GameMode::Faction;
    run->Difficulty = Difficulty::Normal;
    const auto ids = GameData::Instance().Config.FactionInfoDic.begin()->second.GetAllHeros();
    for (int slot = 0; slot < heroes; ++slot) {
        // Heroes come from the first faction in the table; asking for more than it has makes at()
        // throw.
        const std::string& id = ids.at(slot);
        run->AddHeroInfo(std::make_shared<HeroInfo>(id, 1));
        run->InTeam(id, slot);
    }
    StatueLevels statues;
    // Every statue is entered, at level 0.
    for (const auto& [statue, values] : GameData::Instance().Config.idolEffects) statues.Add(statue, 0);
    return {run, statues};
}

void Profiles::Play(RunningBattle& running, int steps) {
    // The outcome is tested before Step, so a decided battle is not advanced further. Play also
    // stops when Step returns false.
    for (int step = 0; step < steps && !running.Outcome && running.Step(); ++step) {
    }
}

} // namespace Quorin::Fuzz
