#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/Forward.h"

namespace Quorin {

class Player;
class PlayerInfo;
class TrialManager;

/// What an officer's hook could report for a screen to show. All of them leave it empty.
struct AwardCardResult {
    std::optional<std::string> Type;
    std::pair<std::string, int> GetCurrency;
    std::vector<std::string> GetIdols;
    std::shared_ptr<HeroInfo> NewHero;
    EquipPtr NewEquip;
    std::vector<std::pair<std::shared_ptr<HeroInfo>, std::shared_ptr<HeroInfo>>> HeroTrans;
};

struct OfficerContext;

struct OfficerHooks {
    using Hook = void (*)(OfficerContext);

    Hook Start = nullptr;
    Hook Summary = nullptr;
    Hook NewRoute = nullptr;
};

/// An officer, who bends the rules of one run. The run keeps only the ID.
class AwardCard {
public:
    /// An unknown ID is logged, and gives an officer who does nothing.
    static AwardCard CreatAwardCard(const std::string& type);
    static std::vector<std::string> AllIDs();
    /// Takes back what any officer did to a run that has not set out yet. The heroes are left to the caller.
    static void UndoGameStart(PlayerInfo& pi);

    std::string ID;

    /// After the party has joined, and before the equipment and the difficulty.
    AwardCardResult ExcuteOnGameStart(Player& p, TrialManager& mgr) const { return Run(hooks.Start, p, mgr); }
    /// Once, before the difficulty multiplies what the run gathered.
    AwardCardResult ExcuteOnSummary(Player& p, TrialManager& mgr) const { return Run(hooks.Summary, p, mgr); }
    AwardCardResult ExcuteOnEnterNewRoute(Player& p, TrialManager& mgr) const { return Run(hooks.NewRoute, p, mgr); }

private:
    static AwardCardResult Run(OfficerHooks::Hook hook, Player& p, TrialManager& mgr);

    OfficerHooks hooks;
};

} // namespace Quorin
