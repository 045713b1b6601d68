#pragma once

#include "battle/rules/BattleHooks.h"
#include "progression/requests/TrialRequests.h"
#include "progression/run/DestinyCards.h"
#include "support/progression/ProfileTest.h"

namespace Quorin {

/// A profile with every faction, hero and officer, and ways to move its run along through requests.
class RunTest : public ProfileTest {
public:
    RunTest();

    /// Creates a faction run with the faction's first four heroes, up to the choice of difficulty.
    void Muster(const std::string& faction = "Chantigard", std::optional<std::string> officer = std::nullopt);
    /// Replaces the map by one route of these cards, at a difficulty with round numbers: P is 3, and a battle pays
    /// coins, medal, cipee and hiralion of 1 2 3 4 (Normal), 5 6 7 8 (Elite), 9 10 0 12 (Boss), 13 0 15 16 (Protect).
    void StandOn(const std::vector<std::string>& cards, int coins = 0);

    Reply<> Choose(CardEventEnums event) { return Ask(TrialRequests::SelDestinyCardEvent, static_cast<int>(event)); }
    /// Enters the current card's battle unless an event has, reports that outcome and accepts it.
    void Fight(WinInfo result = WinInfo::Win, std::array<int, 4> health = {100, 100, 100, 100}, Table<int> bossHp = {});

    template <class Card>
    Card& Current() const {
        return CurrentCardOf<Card>(MyRun());
    }
    int Floor() const { return MyRun().Map().CurFinishedFloor(); }
    std::vector<std::string> HeroIDs() const;
    TrialManager& Rules() const { return Client.TrialManager(); }
};

} // namespace Quorin
