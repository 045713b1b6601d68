#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/factories/IBattleRun.h"
#include "battle/rules/BattleObserver.h"
#include "data/MapData.h"
#include "data/Table.h"

namespace Quorin {

class BattleGuide;
class SRandom;
struct BattlePVEConfig;

/// Statue to its level.
using StatueLevels = Table<int>;

/// Builds battles, with everything on the map but the heroes, from the current `GameData`. The same ID, seed and run
/// always give the same battle.
class BattleFactory {
public:
    static constexpr int MapWidth = MapData::Width;
    static constexpr int MapHeight = MapData::Height;

    std::shared_ptr<BattlePVE> CreatePVE(std::string_view id, int seed, std::shared_ptr<IBattleRun> run,
                                         const StatueLevels& statues,
                                         BattleObserver& observer = BattleObserver::None());
    /// An empty field for the tutorial's script.
    std::shared_ptr<BattleGuide> CreateBattleGuide() const;
    /// See `BattlePVE::FakeBattle`. Built on first use.
    BattlePVE& FakeBattle();

    /// What a statue of that level is worth in the run, or outside any when `run` is null.
    static int GetIdolEffectValue(const IBattleRun* run, std::string_view statue, int level);
    /// The same, for a run whose terms are already known, or outside any.
    static int GetIdolEffectValue(const RunTerms* terms, std::string_view statue, int level);

private:
    using MapsByEnv = Table<std::vector<std::string>>;

    std::string ChooseMap(const BattlePVEConfig& config, SRandom& random);

    /// By battle type; the first battle of a type settles the candidates for all.
    std::map<std::string, MapsByEnv> mapDic;
    std::shared_ptr<BattlePVE> fakeBattle;
};

} // namespace Quorin
