#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/rules/WinInfo.h"
#include "framework/components/Component.h"
#include "progression/profile/Player.h"

namespace Quorin {

class DCCasino;
class EquipManager;
class PlayerManager;
class TeamInfo;
struct AwardCardResult;

/// What a finished run brings home.
using RaiseResTotals = OrderedMap<RaiseRes, int>;

/// The rules of a run, from its creation to its summary. Each core has one, which works on that core's copy of the
/// profile; screens reach both through `TrialRequests`. An operation that gives false has changed nothing.
class TrialManager final : public Component {
public:
    explicit TrialManager(bool onClient = false) : OnClient(onClient) {}

    /// Only the client's reports to tasks and achievements, and marks new heroes.
    const bool OnClient;

    Quorin::PlayerManager& PlayerManager() const;
    Quorin::EquipManager& EquipManager() const;

    /// The heroes who could still join: unlocked, not resting at the inn and not in the run.
    std::vector<std::string> Recruits(const Player& p, const std::optional<std::string>& faction = std::nullopt) const;
    /// A record of the hero, at the level at which it would join.
    HeroInfoPtr Newcomer(const Player& p, const std::string& id) const;

    // Creating and dropping runs

    /// Replaces the profile's run by one of that mode. Throws for an unknown mode.
    void CreateGame(Player& p, GameMode mode, int battleFixedindex, int seed);
    void CreateFactionMode(Player& p, int seed);
    void AddHardCoreHeroAndFaction(Player& p, int seed);
    /// Leaves storing the run to the caller.
    std::shared_ptr<PlayerInfo> CreateFixedModeGame(Player& p, int battleFixedindex, int seed);
    void FixedModeAddHeros(PlayerInfo& pi, int modeIndex);
    void FixedModeAddEquips(PlayerInfo& pi, int modeIndex);
    void CreateLastBattleGame(Player& p, int seed);
    void AddAllUnlockedHeros(Player& p);
    void AddAllUnlockedEquips(Player& p);
    void ResetGame(Player& p);

    // Party, difficulty and route

    void ResetTeam(Player& p);
    bool FinishAdjustTeam(Player& p, const TeamInfo& info);
    AwardCardResult SelectAwardCard(Player& p, const std::string& cardID);
    void FinishDiffSelect(Player& p, Difficulty diff, int sufferlv);
    void SetTrialDiffEffect(Player& p);
    bool SelectTrialRoute(Player& p, int i);

    // Maps

    void CreateNewTrialMap_Faction(Player& p);
    void CreatNewTrialMap_Fixed(PlayerInfo& pi, int battleFixedindex);
    void CreateNewTrialMap_LastBattle(Player& p);
    /// Gives the floors of the route that could take the card.
    static bool CheckRouteValid(const TrialRoute& route, const DestinyCard* card, std::vector<int>& indexes);

    // Events

    bool EventAvalible(const Player& p, int eventid) const;
    bool SelDestinyCardEvent(Player& p, int eventid);
    bool PurchaseHeroInTavern(Player& p, const std::string& hi);
    void PreparePlayCasino(PlayerInfo& pi, DCCasino& card, int betNum);
    /// Throws the die, pays a winning bet, and gives the number thrown.
    int GetCasinoReward(PlayerInfo& pi, DCCasino& card, bool selectEven, int betNum);

    // Battles

    bool EnterPrepareForBattleDCCard(Player& p);
    /// Works out what the battle means for the run, which changes only when the player accepts it.
    void GetBattleResult(Player& p, WinInfo win, const std::string& btType, const std::vector<int>& heroHPPercent,
                         SavedHealth bossHpInfos, SavedHealth bossStatesHp);
    void AfterAcceptBattleResult(Player& p);

    // Moving on

    bool FinishCard(Player& p);
    bool EnterNextFloor(Player& p);
    /// False until the map is finished. Pays once, and gives the same totals however often it is asked.
    bool SummaryRaiseRes(Player& p, RaiseResTotals& dic);
    /// On every few days of a hard-core profile, the last battle gains an effect.
    void AddLastBattleHardCoreEffectDic(Player& p);
};

/// The run's current card. Throws unless there is one, and of that kind.
template <class Card = DestinyCard>
Card& CurrentCardOf(const PlayerInfo& pi) {
    const DestinyCardPtr card = pi.CurrentCard();
    if (!card) throw std::runtime_error("the run has no current card");
    if (auto* wanted = dynamic_cast<Card*>(card.get())) return *wanted;
    throw std::runtime_error("the current card, " + card->ID + ", does not offer this");
}

} // namespace Quorin
