/*
 * Creates cards of a given type or of random types and appends them to the caller's list. The
 * number per round and the type of each card go through hooks by reference, so handlers can change
 * both, even a type that was asked for.
 */
#include <fmt/format.h>

#include <algorithm>

#include "battle/pve/BattleCard.h"
#include "battle/pve/BattleCardFactory.h"
#include "battle/rules/Battle.h"
#include "framework/Assert.h"

namespace Quorin {

namespace {

int IndexOfCardType(std::string_view type) {
    const auto found = std::ranges::find(BattleCard::CardTypes, type);
    FC::Assert(found != BattleCard::CardTypes.end(), [&] { return fmt::format("unknown card type: {}", type); });
    return static_cast<int>(found - BattleCard::CardTypes.begin());
}

} // namespace

void Battle::AddRandomCards(int num, std::optional<std::string_view> type, std::vector<BattleCard*>& cards) {
    // A negative `num` would become a huge size when cast, so it counts as 0 here; the loop then
    // adds nothing.
    cards.reserve(cards.size() + static_cast<std::size_t>(std::max(num, 0)));
    for (int i = 0; i < num; ++i) {
        int index = type ? IndexOfCardType(*type) : SRand.NextIndex(BattleCard::CardTypes.size());
        BeforeGenRandomCards(index);
        // `at` throws if a handler left an index outside the list.
        cards.push_back(BCF->Create(BattleCard::CardTypes.at(static_cast<std::size_t>(index))));
    }
}

std::vector<BattleCard*> Battle::GenRandomCards(int num, std::optional<std::string_view> type) {
    std::vector<BattleCard*> cards;
    AddRandomCards(num, type, cards);
    return cards;
}

void Battle::GenRandomCardsPerRound(int team, std::vector<BattleCard*>& cards) {
    int num = IsEscapeBattle() ? 3 : 2;
    BeforeGenRandomCardsPerRound(team, num);
    AddRandomCards(num, std::nullopt, cards);
}

} // namespace Quorin
