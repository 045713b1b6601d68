/*
 * Builds the maps of the three modes as routes with one card slot to a floor. For a faction run,
 * MapDealer makes a pool of cards from the difficulty's row and deals them in a set order or at
 * random, asking CheckRouteValid which floors can take a card. A fixed map follows the list in its
 * challenge row, and the last battle is a single floor. Cards and draws share the run's generator,
 * so an added, removed or moved draw changes the ones after it.
 */
#include "battle/factories/QuorinFactory.h"
#include "battle/factories/WarriorFactory.h"
#include "framework/BrenkSort.h"
#include "framework/FC.h"
#include "progression/run/DestinyCards.h"
#include "progression/run/RequiredRow.h"
#include "progression/run/TrialManager.h"

namespace Quorin {
namespace {

constexpr char FinalBoss[] = "Sakia";
/// The only floor for a bonfire or a priest: the one before the boss.
constexpr int RestFloor = 3;

// True if the card is of at least one of the kinds or derived from it. An empty slot is of none,
// since casting a null pointer gives null.
template <class... Kind>
bool Is(const DestinyCard* card) {
    return (... || dynamic_cast<const Kind*>(card));
}

template <class... Kind>
constexpr auto OfKind = [](const DestinyCardPtr& card) { return Is<Kind...>(card.get()); };

TrialMap& NewMap(PlayerInfo& pi, int routes, int length) {
    pi.TrialMap = std::make_shared<TrialMap>();
    for (int i = 0; i < routes; ++i) pi.TrialMap->AddRoutes(std::make_shared<TrialRoute>(length));
    // With one route there is nothing to choose, so it is selected at once.
    if (routes == 1) pi.TrialMap->SelectTrialRoute(0);
    return *pi.TrialMap;
}

/// Deals a difficulty's cards onto an empty map. The order of its steps is the order of the draws, which saves rely on.
class MapDealer {
public:
    MapDealer(PlayerInfo& pi, const TrialDiffInfo& row)
        : row(row), map(NewMap(pi, row.Route, row.Length)), random(pi.Random()), seed(pi.SrandSeed) {
        // The cards receive the generator as they are made, so filling the pool is already part of
        // the sequence of draws.
        for (const auto& [id, count] : row.CardDic()) {
            for (int i = 0; i < count; ++i) pool.push_back(DestinyCard::CreateDestinyCard(id, &random));
        }
    }

    /// Every route gets the same four cards.
    void DealInOrder() {
        for (const auto& route : map.TrialRoutes) {
            route->SetDestinyCard(First(OfKind<DCNormal>), 0);
            route->SetDestinyCard(First(OfKind<DCTavern>), 1);
            route->SetDestinyCard(First(OfKind<DCElite>), 2);
            route->SetDestinyCard(First(OfKind<DCTreasure>), 3);
        }
    }

    void DealAtRandom() {
        // Cards tied to a floor go first: bosses and treasures on the last one, then a battle on
        // floor 0 of each route. DealRest fills whatever is empty, so running it earlier could use
        // up those floors.
        DealBosses();
        DealTreasures();
        for (const auto& route : map.TrialRoutes) route->SetDestinyCard(Take(OfKind<DCNormal, DCElite>), 0);
        DealRest();
    }

private:
    // Leaves the card in the pool, so that each route can be given it; Take removes the card, so
    // that it is dealt once.
    DestinyCardPtr First(auto isWanted) const {
        const auto found = std::ranges::find_if(pool, isWanted);
        return found == pool.end() ? nullptr : *found;
    }

    /// Null when there is none left.
    DestinyCardPtr Take(auto isWanted) {
        DestinyCardPtr card = FC::GetRamdomElemWithFilter(pool, isWanted, random);
        // Pointers are compared, so only the drawn card goes and others of the same kind stay.
        std::erase(pool, card);
        return card;
    }

    void DealBosses() {
        // The final boss is kept for the last battle.
        const auto isOrdinary = [](const std::string& id) { return id != FinalBoss; };
        const auto ids =
            FC::GetRamdomElemWithFilter(QuorinFactory::WarriorFactory().GetBossTypes(), row.Boss, isOrdinary, random);
        // The loop below indexes ids without a bounds check, so there must be at least row.Boss of
        // them.
        FC::Assert(std::ssize(ids) >= row.Boss, [&] { return "Config/boss has too few bosses for " + row.ID; });
        const auto routes = FC::GetRandom(map.TrialRoutes, row.Boss, random);
        for (int j = 0; j < row.Boss; ++j) {
            const auto card = std::static_pointer_cast<DCBoss>(Take(OfKind<DCBoss>));
            card->BossID = ids[j];
            routes.at(j)->SetDestinyCard(card, row.Length - 1);
        }
    }

    void DealTreasures() {
        const auto routes = FC::GetRandom(map.TrialRoutes, row.Treasure, random);
        for (int j = 0; j < row.Treasure; ++j) routes.at(j)->SetDestinyCard(Take(OfKind<DCTreasure>), row.Length - 1);
    }

    /// A card that fits nowhere gives way to an ordinary battle.
    void DealRest() {
        // Not a consistent order, but the exchange sort makes the same of it every time: battles first.
        BrenkSort(pool,
                  [](const DestinyCardPtr& a, const DestinyCardPtr&) { return OfKind<DCNormal, DCElite>(a) ? -1 : 1; });
        // Replacements wait until the whole pool has been tried, so they take only floors that are
        // left over. With two routes and three priests, the third finds floor 3 taken on both and
        // becomes a "Normal" card. If that does not fit either, it is reported and dropped.
        std::vector<DestinyCardPtr> leftovers;
        for (const DestinyCardPtr& card : pool) {
            if (!Place(card)) leftovers.push_back(DestinyCard::CreateDestinyCard("Normal", &random));
        }
        for (const DestinyCardPtr& card : leftovers) {
            if (!Place(card)) ReportUnplaced(*card);
        }
    }

    bool Place(const DestinyCardPtr& card) {
        std::vector<std::pair<TrialRoute*, int>> options;
        for (const auto& route : map.TrialRoutes) {
            std::vector<int> floors;
            TrialManager::CheckRouteValid(*route, card.get(), floors);
            // Each free floor is an option of its own, so a route with three free floors is three
            // times as likely to be drawn as a route with one.
            for (const int floor : floors) options.emplace_back(route.get(), floor);
        }
        if (options.empty()) return false;
        const auto [route, floor] = FC::GetRandomOne(options, random);
        route->SetDestinyCard(card, floor);
        return true;
    }

    void ReportUnplaced(const DestinyCard& card) const {
        auto text = fmt::format("player seed {0}, cannot set {1} to any route \rthe map status:\r", seed, card.ID);
        FC::ForEach(map.TrialRoutes, [&](int i, const auto& route) {
            text += fmt::format("route {0} :", i);
            for (const DestinyCardPtr& slot : route->DestinyCards) text += (slot ? slot->ID : "empty") + " ";
            text += '\r';
        });
        Log::Error(text);
    }

    const TrialDiffInfo& row;
    TrialMap& map;
    SRandom& random;
    int seed;
    std::vector<DestinyCardPtr> pool;
};

} // namespace

void TrialManager::CreateNewTrialMap_Faction(Player& p) {
    PlayerInfo& pi = p.Run();
    MapDealer dealer(pi,
                     RequiredRow("trialDiffInfo", ConfigManager::Instance().TrialDiffInfoDic, EnumName(pi.Difficulty)));
    // Both ways use the pool filled by the constructor. Easy gets the same cards on floors 0 to 3
    // of each route.
    pi.Difficulty == Difficulty::Easy ? dealer.DealInOrder() : dealer.DealAtRandom();
}

bool TrialManager::CheckRouteValid(const TrialRoute& route, const DestinyCard* card, std::vector<int>& indexes) {
    // Whatever the caller had in the list is replaced by the empty floors, which the rules below
    // then narrow down.
    indexes = route.GetEmptyIndexes();
    if (Is<DCElfArtisan, DCTavern, DCPortal, DCBoneFire, DCPriest>(card)) {
        // Cards of these kinds appear at most once on a route, compared by ID; empty slots are
        // passed over.
        const auto isTwin = [&](const DestinyCardPtr& other) { return other && other->ID == card->ID; };
        if (std::ranges::any_of(route.DestinyCards, isTwin)) indexes.clear();
    }
    // Floors count from zero. Of the empty floors 1, 3 and 4 only 3 remains; of 1 and 4 none does,
    // and the route is refused.
    if (Is<DCBoneFire, DCPriest>(card)) std::erase_if(indexes, [](int floor) { return floor != RestFloor; });
    return !indexes.empty();
}

void TrialManager::CreatNewTrialMap_Fixed(PlayerInfo& pi, int battleFixedindex) {
    const BattleFixedInfo& row = ChallengeRow(battleFixedindex);
    const auto ids = row.GetFateCards();
    TrialMap& map = NewMap(pi, 1, static_cast<int>(ids.size()));
    FC::ForEach(ids, [&](int floor, const std::string& id) {
        // An empty id leaves its floor without a card but still counts: in a list of three with
        // the middle one empty, the cards land on floors 0 and 2.
        if (id.empty()) return;
        const DestinyCardPtr card = DestinyCard::CreateDestinyCard(id, &pi.Random());
        // The boss is the first monster listed for that floor.
        if (auto* boss = dynamic_cast<DCBoss*>(card.get())) boss->BossID = row.GetMonstersDic().At(floor).at(0);
        map.SetDestinyCard(card, 0, floor);
    });
}

void TrialManager::CreateNewTrialMap_LastBattle(Player& p) {
    PlayerInfo& pi = p.Run();
    const auto card = std::static_pointer_cast<DCBoss>(DestinyCard::CreateDestinyCard("Boss", &pi.Random()));
    card->BossID = FinalBoss;
    // The card is entered as the map is made, with its battle already named, so this run has no
    // event to choose first.
    card->Enter().BattleType = card->BattleType();
    NewMap(pi, 1, 1).SetDestinyCard(card, 0, 0);

    if (!p.HardCoreInfo) return;
    // The profile keeps these effects with their levels, so each level is set on the effect just
    // added.
    for (const auto& [id, level] : p.HardCoreInfo->battleEffects) pi.AddBattleEffect(id).Lv = level;
}

} // namespace Quorin
