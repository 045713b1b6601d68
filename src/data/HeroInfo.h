#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/Enums.h"
#include "data/ITrialElem.h"
#include "framework/bytes/SerializableData.h"

namespace Quorin {

struct WarriorConfig;

/// A hero of a run.
class HeroInfo final : public SerializableData, public ITrialElem {
public:
    static constexpr int MaxLv = 4;
    static constexpr int RuneSlots = 4;

    HeroInfo() = default;
    explicit HeroInfo(std::string id, int lv = 0) : ID(std::move(id)), Lv(lv) {}

    std::string ID;
    HeroHealtyState HealthyState = HeroHealtyState::Healthy;
    int Lv = 0; ///< Shown as one more.
    std::array<bool, RuneSlots> Runes{};

    int LevelUpCost() const { return Lv + 1; }
    void LevelUp(int up);
    /// Also switches off the runes that the new level has not unlocked.
    void LevelDown(int down);
    void SetHealthyState(HeroHealtyState state) { HealthyState = state; }

    /// Which of the hero's two card types it brings.
    int CurrentBattleCardIndex() const { return currentBattleCardIndex; }
    void SetCurrentBattleCardIndex(int index);
    bool ExtraBattleCardUnlocked() const { return true; }
    const std::string& CurrentCardType() const { return CardType(currentBattleCardIndex); }
    const std::string& AnotherCardType() const { return CardType(currentBattleCardIndex == 0 ? 1 : 0); }

    bool RuneUnlocked(int slotIndex) const { return slotIndex < Lv; }
    static int GetRuneUnlockLevel(int slotIndex) { return slotIndex + 1; }
    bool RuneSlotEquipped(int slotIndex) const { return Runes.at(static_cast<std::size_t>(slotIndex)); }
    std::vector<int> EquippedRuneSlots() const;
    static int RunePoint(int slotIndex);
    int TotalRunePoints() const;

protected:
    void Sync() override;

private:
    const std::string& CardType(int index) const;
    const WarriorConfig& Config() const;

    int currentBattleCardIndex = 0;
    /// The hero's row, remembered with the revision of the table that held it (no two tables share one) and the ID it
    /// was found by: every round deals the hero's cards by type.
    struct KnownRow {
        std::uint64_t Revision = 0;
        std::string ID;
        const WarriorConfig* Row = nullptr;
    };
    mutable KnownRow known;
};

namespace HeroInfoExt {

/// The living first, then higher levels first, then by ID.
std::vector<std::shared_ptr<HeroInfo>>& SortHeroInfo(std::vector<std::shared_ptr<HeroInfo>>& heros);

} // namespace HeroInfoExt
} // namespace Quorin
