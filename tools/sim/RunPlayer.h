#pragma once

#include "progression/requests/ClientCore.h"
#include "progression/requests/Reply.h"
#include "progression/run/PlayerInfo.h"
#include "sim/Referee.h"
#include "sim/Veterancy.h"

namespace Quorin::Sim {

/// Plays one run on a profile of its own, through the same requests as the screens. The greedy player also hires,
/// revives, enchants and sets runes. Needs a `ProgressionHost`.
class RunPlayer {
public:
    RunPlayer(int seed, Referee& referee) : dice(seed), referee(referee) {}

    /// The run is won when its map is finished with a hero left alive.
    void Play(const Veterancy& veterancy);
    void PlayChallenge(int index);
    /// With the heroes and equipment of a profile that has come that far.
    void PlayLastBattle(const Veterancy& veterancy);

    // For a profile that lives longer than one run.

    ClientCore& Client() { return client; }
    SRandom& Dice() { return dice; }
    /// Sets out on a run of the profile in play, up to its first route.
    void SetOut(const TeamInfo& team, Difficulty difficulty, int sufferingLv);
    /// Plays the run that has begun until it is won or lost, and says which.
    bool WalkTheMap();
    /// Puts the heroes into the last battle's party and gives them their default equipment.
    void ChooseLastBattleParty(const TeamInfo& team);

    /// Makes a request, lets the server answer, and says whether it was accepted.
    template <class... Parameters, class... Args>
    bool Ask(void (*request)(Parameters...), Args&&... args) {
        std::optional<bool> accepted;
        request(std::forward<Args>(args)..., [&](const auto& reply) { accepted = reply.Accepted; });
        AwaitServer();
        if (!accepted) throw std::runtime_error("a request got no reply");
        return *accepted;
    }
    void AwaitServer();

private:
    void CreateProfile(const Veterancy& veterancy);
    void LoadProfile();
    void Enter(const DestinyCard& card);
    void UseService(const DestinyCard& card);
    void FillParty();
    void SetRunes();
    bool Fight(const DestinyCard& card);

    bool IsSensible() const { return referee.Player == PlayGreedily; }
    PlayerInfo& Run() const;

    SRandom dice;
    Referee& referee;
    ClientCore client;
};

} // namespace Quorin::Sim
