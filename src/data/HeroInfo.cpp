/*
 * Keeps a hero's level, runes and chosen card type within their limits, and saves and loads them.
 * Card types come from the hero's row in `GameData`, which `Config` finds by ID and remembers, so
 * `GameData` must hold that ID before a card type is asked for.
 */
#include "data/HeroInfo.h"

#include <algorithm>
#include <tuple>

#include "data/GameData.h"

namespace Quorin {

void HeroInfo::LevelUp(int up) {
    Lv = std::clamp(Lv + up, 0, MaxLv);
}

void HeroInfo::LevelDown(int down) {
    Lv = std::clamp(Lv - down, 0, MaxLv);
    // The level is also the number of unlocked slots. Going from 3 down by 2 leaves level 1, so
    // slot 0 keeps its rune and slots 1 to 3 are cleared. The clamp above keeps the start of the
    // range inside the array.
    std::fill(Runes.begin() + Lv, Runes.end(), false);
}

void HeroInfo::SetCurrentBattleCardIndex(int index) {
    if (index != 0 && index != 1) {
        throw std::runtime_error(fmt::format("can not set CurrentBattleCardIndex as {} to hero: {}", index, ID));
    }
    currentBattleCardIndex = index;
}

const WarriorConfig& HeroInfo::Config() const {
    const auto& heroes = GameData::Instance().Heros;
    // A table made anew, or one that gained or lost a row, may have moved the rows; a row changed in place is read
    // afresh through the pointer.
    if (known.Revision != heroes.Revision() || known.ID != ID) known = {heroes.Revision(), ID, heroes.Find(ID)};
    // A failed lookup is remembered too, and throws again until the ID or the table's revision
    // changes.
    if (!known.Row) throw std::runtime_error("can not find cfg of " + ID);
    return *known.Row;
}

const std::string& HeroInfo::CardType(int index) const {
    const WarriorConfig& config = Config();
    if (index < 0 || index >= std::ssize(config.CardTypes)) {
        throw std::out_of_range(fmt::format("hero {} has no card type {}", ID, index));
    }
    return config.CardTypes[index];
}

std::vector<int> HeroInfo::EquippedRuneSlots() const {
    std::vector<int> slots;
    for (int slot = 0; slot < RuneSlots; ++slot) {
        if (Runes[slot]) slots.push_back(slot);
    }
    return slots;
}

int HeroInfo::RunePoint(int slotIndex) {
    static constexpr std::array<int, RuneSlots> points{1, 1, 3, 5};
    if (slotIndex < 0 || slotIndex >= RuneSlots) {
        throw std::out_of_range(fmt::format("rune slot index should be in range [0, 3] instead of {}", slotIndex));
    }
    return points[slotIndex];
}

int HeroInfo::TotalRunePoints() const {
    int total = 0;
    for (const int slot : EquippedRuneSlots()) total += RunePoint(slot);
    return total;
}

void HeroInfo::Sync() {
    BeginSync();
    SyncString(ID);
    SyncInt(Lv);
    SyncInt(currentBattleCardIndex);
    if (IsWrite()) {
        // No count is written, so both branches must handle the same number of runes in the same
        // order, with the health state last.
        for (const bool equipped : Runes) W().Write(equipped);
        W().Write(static_cast<int>(HealthyState));
    } else {
        for (bool& equipped : Runes) equipped = R().ReadBool();
        // Any number from 3 up loads as dead, and any lower one, such as 1 or 2, as healthy.
        const bool dead = R().ReadInt() >= static_cast<int>(HeroHealtyState::Dead);
        HealthyState = dead ? HeroHealtyState::Dead : HeroHealtyState::Healthy;
    }
    EndSync();
}

std::vector<std::shared_ptr<HeroInfo>>& HeroInfoExt::SortHeroInfo(std::vector<std::shared_ptr<HeroInfo>>& heros) {
    std::ranges::stable_sort(heros, [](const auto& a, const auto& b) {
        // The levels are swapped between the two sides to put the higher first, while health and
        // ID ascend.
        return std::tie(a->HealthyState, b->Lv, a->ID) < std::tie(b->HealthyState, a->Lv, b->ID);
    });
    return heros;
}

} // namespace Quorin
