#pragma once

#include <array>
#include <functional>
#include <string>

#include "battle/frames/Buff.h"

namespace Quorin {

/// Keeps the tutorial's hand as its script expects it.
class GuideExchangeCardBuff final : public BattleBuff {
public:
    using BattleBuff::BattleBuff;

    /// The one exchange that can be allowed, in this direction only: group and index, twice.
    static constexpr std::array Pos{0, 3, 0, 2};

    bool Forbid = true;
    std::function<void()> Action_SuccessChange;

    void OnAttached() override;

private:
    void OnPrepareBattleCardsExchange(int g1, int n1, int g2, int n2, std::string& cancel);
    void SuccessChange();
    void Bt_AfterWarriorDead(Warrior* dead);
};

} // namespace Quorin
