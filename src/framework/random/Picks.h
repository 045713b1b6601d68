#pragma once

#include <algorithm>
#include <ranges>
#include <type_traits>
#include <vector>

#include "framework/collections/InlineVector.h"
#include "framework/collections/Reshape.h"
#include "framework/random/SRandom.h"

/// Seeded picks. Candidates are taken in sequence order, and choosing among fewer than two takes no draw. When there
/// is nothing to pick, a single pick is the element type's default value.
namespace Quorin::FC {

/// `GetRamdomElemWithFilter` for element types whose default value could be mistaken for a pick.
template <Sequence Set, class Filter>
std::optional<ElementOf<Set>> TryGetRandomOne(const Set& set, Filter&& filter, SRandom& srand) {
    if constexpr (std::is_null_pointer_v<std::remove_cvref_t<Filter>> && std::ranges::random_access_range<const Set&> &&
                  std::ranges::sized_range<const Set&>) {
        // Every element is a candidate, in place: no list of them is needed.
        const auto count = std::ranges::size(set);
        if (count == 0) return std::nullopt;
        return std::ranges::begin(set)[srand.NextIndex(static_cast<std::size_t>(count))];
    } else if constexpr (std::is_lvalue_reference_v<std::ranges::range_reference_t<const Set&>>) {
        // Only the pick is copied: lists of names are drawn from many times a battle.
        std::vector<const ElementOf<Set>*> candidates;
        if constexpr (std::ranges::sized_range<const Set&>) candidates.reserve(std::ranges::size(set));
        for (const auto& element : set) {
            if (Passes(filter, element)) candidates.push_back(&element);
        }
        if (candidates.empty()) return std::nullopt;
        return *candidates[srand.NextIndex(candidates.size())];
    } else {
        auto candidates = FC::Select(set, filter);
        if (candidates.empty()) return std::nullopt;
        return std::move(candidates[srand.NextIndex(candidates.size())]);
    }
}

template <Sequence Set, class Filter>
ElementOf<Set> GetRamdomElemWithFilter(const Set& set, Filter&& filter, SRandom& srand) {
    return FC::TryGetRandomOne(set, filter, srand).value_or(ElementOf<Set>{});
}

template <Sequence Set>
ElementOf<Set> GetRandomOne(const Set& set, SRandom& srand) {
    return FC::GetRamdomElemWithFilter(set, nullptr, srand);
}

namespace Detail {

template <class T>
concept Pair = requires(T pair) {
    pair.first, pair.second;
};

/// `num` rounds of picking among the elements not picked yet. With `padded`, a round that finds none adds a default.
template <Sequence Set, class Filter>
std::vector<ElementOf<Set>> PickDistinct(const Set& set, int num, Filter&& filter, bool padded, SRandom& srand) {
    std::vector<ElementOf<Set>> picked;
    if (std::begin(set) == std::end(set)) return picked;
    if constexpr (std::is_null_pointer_v<std::remove_cvref_t<Filter>> &&
                  std::is_lvalue_reference_v<std::ranges::range_reference_t<const Set&>>) {
        // The same candidates in the same order as below, without comparing each with every pick in every round: what
        // is picked leaves the pool with all its equals.
        std::vector<const ElementOf<Set>*> pool;
        if constexpr (std::ranges::sized_range<const Set&>) pool.reserve(std::ranges::size(set));
        for (const auto& element : set) pool.push_back(&element);
        for (int round = 0; round < num; ++round) {
            const std::size_t before = picked.size();
            if (!pool.empty()) {
                const ElementOf<Set>& pick = *pool[srand.NextIndex(pool.size())];
                if (IsPresent(pick)) picked.push_back(pick);
            }
            if constexpr (Pair<ElementOf<Set>>) {
                if (picked.size() == before && padded) picked.emplace_back();
            }
            if (picked.size() > before) std::erase_if(pool, [&](const auto* each) { return *each == picked.back(); });
        }
        return picked;
    }
    const auto isCandidate = [&](const auto& element) {
        return Passes(filter, element) && std::find(picked.begin(), picked.end(), element) == picked.end();
    };
    for (int round = 0; round < num; ++round) {
        auto pick = FC::TryGetRandomOne(set, isCandidate, srand);
        if (pick && IsPresent(*pick)) {
            picked.push_back(std::move(*pick));
        } else if constexpr (Pair<ElementOf<Set>>) {
            if (padded) picked.emplace_back();
        }
    }
    return picked;
}

} // namespace Detail

/// Up to `num` distinct elements that pass the filter. Picks of pairs are padded to `num` with default pairs.
template <Sequence Set, class Filter>
std::vector<ElementOf<Set>> GetRamdomElemWithFilter(const Set& set, int num, Filter&& filter, SRandom& srand) {
    return Detail::PickDistinct(set, num, filter, true, srand);
}

/// Up to `num` distinct elements in drawn order; all of them, in order and without a draw, when there are fewer.
template <Sequence Set>
std::vector<ElementOf<Set>> GetRandom(const Set& set, int num, SRandom& srand) {
    if (std::distance(std::begin(set), std::end(set)) < num) return {std::begin(set), std::end(set)};
    bool padded = false;
    if constexpr (Detail::Pair<ElementOf<Set>>) padded = FC::Contains(set, ElementOf<Set>{});
    return Detail::PickDistinct(set, num, nullptr, padded, srand);
}

/// `GetRandom` of elements that are known to differ from one another, such as a table's keys: the same picks from the
/// same draws, found without comparing elements.
template <std::ranges::random_access_range Set>
std::vector<const ElementOf<Set>*> GetRandomOfDistinct(const Set& set, int num, SRandom& srand) {
    const auto count = static_cast<std::ptrdiff_t>(std::ranges::size(set));
    std::vector<const ElementOf<Set>*> picked;
    if (count < num) {
        for (const auto& element : set) picked.push_back(&element);
        return picked;
    }
    // The pool is the places not taken yet, in order; the few taken are listed instead, in order of place, and kept
    // in place for a handful.
    InlineVector<std::size_t, 8> taken;
    picked.reserve(static_cast<std::size_t>(std::max(num, 0)));
    for (int round = 0; round < num && std::ssize(taken) < count; ++round) {
        auto place = static_cast<std::size_t>(srand.NextIndex(static_cast<std::size_t>(count) - taken.size()));
        std::size_t before = 0;
        for (; before < taken.size() && taken[before] <= place; ++before) ++place;
        taken.push_back(place);
        std::rotate(taken.begin() + before, taken.end() - 1, taken.end());
        picked.push_back(&std::ranges::begin(set)[static_cast<std::ptrdiff_t>(place)]);
    }
    return picked;
}

template <Sequence Set, class Action>
void GetRandomAndAct(const Set& set, int num, SRandom& srand, Action&& act) {
    FC::Travel(FC::GetRandom(set, num, srand), act);
}

template <Sequence Set, class Action>
void GetRandomOneAndAct(const Set& set, SRandom& srand, Action&& act) {
    FC::GetRandomAndAct(set, 1, srand, act);
}

/// The index of the weight under which `draw` falls when the weights are laid end to end; -1 beyond the last.
int IndexByWeight(const std::vector<int>& weights, int draw);

/// Up to `num` distinct keys of a key-to-weight map; all keys, without a draw, when `num` covers them. Every round
/// draws over the first round's total, so later rounds can miss and leave the result short.
template <Sequence Weights>
auto GetRandomWithWeight(const Weights& elemWithWeights, int num, SRandom& srand) {
    auto keys = FC::DicKeyToArr(elemWithWeights);
    if (keys.empty() || num >= std::ssize(keys)) return keys;

    std::vector<int> weights = FC::DicValueToArr(elemWithWeights);
    const int total = FC::Total(elemWithWeights);
    decltype(keys) picked;
    for (int round = 0; round < num; ++round) {
        const int index = IndexByWeight(weights, srand.NextIndex(0, total));
        if (index < 0) continue;
        picked.push_back(keys[index]);
        weights[index] = 0;
    }
    return picked;
}

template <Sequence Weights>
auto GetRandomOneWithWeight(const Weights& elemWithWeights, SRandom& srand) {
    auto picked = FC::GetRandomWithWeight(elemWithWeights, 1, srand);
    picked.resize(1);
    return picked.front();
}

/// One of several maps, chosen by the weight that each holds under `weightKey`; null when all weigh nothing.
template <class Dictionary, class Key>
const Dictionary* GetRandomByWeight(const std::vector<Dictionary>& dicWithWeight, const Key& weightKey,
                                    SRandom& srand) {
    std::vector<int> weights;
    int total = 0;
    for (const Dictionary& dictionary : dicWithWeight) total += weights.emplace_back(dictionary.At(weightKey));
    const int index = IndexByWeight(weights, srand.NextIndex(0, total));
    return index < 0 ? nullptr : &dicWithWeight[index];
}

} // namespace Quorin::FC
