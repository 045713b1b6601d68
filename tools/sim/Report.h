#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "sim/NameSet.h"

namespace Quorin {

class BattlePVE;

namespace Sim {

/// Two things that must be equal are not: a battle and its replay, or the two copies of a profile.
struct Mismatch : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What came of a series of battles or runs.
class Report {
public:
    struct Score {
        int Played = 0;
        int Won = 0;
        int Rounds = 0;
        void Add(bool won, int rounds = 0);
    };

    Score Total;
    std::int64_t Operations = 0;
    int Errors = 0;
    int Mismatches = 0;
    /// With `--verify`: the forecasts held to their outcomes, and those that differed.
    std::int64_t Forecasts = 0;
    std::int64_t ForecastMismatches = 0;
    /// Walks whose shield was not compared (see `ForecastCheck::ShieldsLeftOut`).
    std::int64_t ShieldsLeftOut = 0;
    /// Battles by kind, and by boss; whatever is being counted, by the heroes who set out.
    std::map<std::string, Score> ByBattle;
    std::map<std::string, Score> ByHero;

    /// When set, every battle leaves a digest of its course here: an MD5 chained over the battle's state at each turn's
    /// end and at its end, so that two builds can be shown to play alike without keeping the states themselves.
    bool KeepsDigests = false;
    std::vector<std::string> Digests;

    /// Notes every effect that the battle holds now or gains later.
    void Watch(BattlePVE& battle);
    void NoteUse(std::string_view id) { used.Insert(id); }

    std::string Tables() const;
    std::string Json(double seconds) const;

private:
    /// Only ever asked whether it holds an ID, so its order reaches nothing; noted at every buff that is added.
    NameSet used;
};

} // namespace Sim
} // namespace Quorin
