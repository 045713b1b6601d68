#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "progression/run/DestinyCard.h"

namespace Quorin {

/// A row of floors, each with one card.
class TrialRoute final : public SerializableData {
public:
    static constexpr int FactionRouteLength = 5;

    explicit TrialRoute(int length = FactionRouteLength) : RouteLength(length), DestinyCards(length) {}

    int RouteLength;
    /// An empty slot is null. A route that was read back has at least five, whatever its length.
    std::vector<DestinyCardPtr> DestinyCards;
    /// Equals the length once the route is walked.
    int CurFloor = 0;

    DestinyCardPtr CurDestinyCard() const { return CurFloor < RouteLength ? DestinyCards.at(CurFloor) : nullptr; }
    bool Finished() const { return CurFloor == RouteLength; }
    /// Of the last floor, if a boss waits there.
    std::optional<std::string> BossID() const;

    void SetDestinyCard(DestinyCardPtr card, int index) { DestinyCards.at(index) = std::move(card); }
    std::vector<int> GetIndexesWithFilter(const std::function<bool(const DestinyCardPtr&)>& filter) const;
    std::vector<int> GetEmptyIndexes() const;
    void TryEnterNextFloor();

protected:
    void Sync() override;

private:
    void WriteCards() const;
    void ReadCards();
};

/// The routes of a run. The player chooses their order, and walks them all.
class TrialMap final : public SerializableData {
public:
    std::vector<std::shared_ptr<TrialRoute>> TrialRoutes;
    /// -1 until the first is chosen.
    int CurrentRouteIndex = -1;

    std::shared_ptr<TrialRoute> CurRoute() const;
    DestinyCardPtr CurrentDestinyCard() const;
    bool Finished() const;
    int TotalFloor() const;
    int CurFinishedFloor() const;

    void AddRoutes(std::shared_ptr<TrialRoute> route) { TrialRoutes.push_back(std::move(route)); }
    void SelectTrialRoute(int i) { CurrentRouteIndex = i; }
    void SetDestinyCard(DestinyCardPtr card, int routeIndex, int cardIndex);

protected:
    void Sync() override;
};

} // namespace Quorin
