/*
 * Keeps a player's place on the map and saves it. The map passes questions about the current card
 * to the chosen route, whose floor counts from 0 up to its length, the value that means it is
 * walked. Reading and writing share one Sync, so both must keep the same order of fields.
 */
#include "progression/run/TrialMap.h"

#include "framework/FC.h"
#include "progression/run/DestinyCards.h"

namespace Quorin {

std::optional<std::string> TrialRoute::BossID() const {
    if (RouteLength <= 0) return std::nullopt;
    const auto boss = std::dynamic_pointer_cast<DCBoss>(DestinyCards.at(RouteLength - 1));
    return boss ? boss->BossID : std::nullopt;
}

std::vector<int> TrialRoute::GetIndexesWithFilter(const std::function<bool(const DestinyCardPtr&)>& filter) const {
    std::vector<int> indexes;
    for (int i = 0; i < RouteLength; ++i) {
        if (FC::Passes(filter, DestinyCards.at(i))) indexes.push_back(i);
    }
    return indexes;
}

std::vector<int> TrialRoute::GetEmptyIndexes() const {
    return GetIndexesWithFilter([](const DestinyCardPtr& card) { return card == nullptr; });
}

void TrialRoute::TryEnterNextFloor() {
    // On a route of 5, floor 4 becomes 5, which marks it finished, and further calls leave it at
    // 5.
    CurFloor = std::clamp(CurFloor + 1, 0, RouteLength);
}

void TrialRoute::Sync() {
    BeginSync();
    SyncInt(RouteLength);
    // The length goes first, because ReadCards counts its slots by it.
    IsWrite() ? WriteCards() : ReadCards();
    SyncInt(CurFloor);
    EndSync();
    FC::Assert(CurFloor >= 0 && CurFloor <= RouteLength, "a route's floor lies outside it");
}

void TrialRoute::WriteCards() const {
    for (int i = 0; i < RouteLength; ++i) {
        const DestinyCardPtr& card = DestinyCards.at(i);
        // The flag keeps empty slots in place. The ID follows because it chooses the card to
        // create, which then reads the rest.
        W().Write(card != nullptr);
        if (!card) continue;
        W().Write(card->ID);
        card->Serialize(W());
    }
}

void TrialRoute::ReadCards() {
    DestinyCards.clear();
    for (int i = 0; i < RouteLength; ++i) {
        DestinyCardPtr& card = DestinyCards.emplace_back();
        if (!R().ReadBool()) continue;
        card = DestinyCard::CreateDestinyCard(R().ReadStringOrEmpty(), nullptr);
        card->Deserialize(R());
    }
    // A route of 3 reads back with 5 slots, the last two null.
    DestinyCards.resize(std::max(RouteLength, FactionRouteLength));
}

std::shared_ptr<TrialRoute> TrialMap::CurRoute() const {
    return CurrentRouteIndex == -1 ? nullptr : TrialRoutes.at(CurrentRouteIndex);
}

DestinyCardPtr TrialMap::CurrentDestinyCard() const {
    const auto route = CurRoute();
    return route ? route->CurDestinyCard() : nullptr;
}

bool TrialMap::Finished() const {
    // A map without routes counts as finished.
    return std::ranges::all_of(TrialRoutes, &TrialRoute::Finished);
}

int TrialMap::TotalFloor() const {
    int floors = 0;
    for (const auto& route : TrialRoutes) floors += route->RouteLength;
    return floors;
}

int TrialMap::CurFinishedFloor() const {
    int floors = 0;
    for (const auto& route : TrialRoutes) floors += route->CurFloor;
    return floors;
}

void TrialMap::SetDestinyCard(DestinyCardPtr card, int routeIndex, int cardIndex) {
    TrialRoutes.at(routeIndex)->SetDestinyCard(std::move(card), cardIndex);
}

void TrialMap::Sync() {
    BeginSync();
    SyncInt(CurrentRouteIndex);
    SyncListObj(TrialRoutes);
    EndSync();
    // The sums and lookups above use each route without a null check.
    FC::Assert(!FC::Contains(TrialRoutes, nullptr), "the map has a route without a record");
}

} // namespace Quorin
