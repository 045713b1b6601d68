#pragma once

#include <array>
#include <string>
#include <string_view>

#include "battle/frames/Buff.h"
#include "framework/OrderedMap.h"

namespace Quorin {

/// Takes a boss through its three forms, one a turn. Each form has health of its own; when one dies, a new boss takes
/// its place in the first form of the table that still has some.
class WorldDevastators final : public BuffWithOwner {
public:
    using BuffWithOwner::BuffWithOwner;

    static constexpr std::array<std::string_view, 3> ListStateName{"Sakia-Dragon", "Sakia-Shadow", "Sakia-BloodMage"};

    void OnAttached() override;

    /// The health of each form. Throws unless the owner is a boss.
    OrderedMap<std::string, int>& StateHP() const;
    /// The index of the next form with health, which may be the present one; -1 when there is none.
    int NextState() const;
    void ChangeToNextState();
    /// Clears all statuses. The form "Die" kills the boss.
    void StateChange(const std::string& from, const std::string& to);

private:
    void StoreHP(const Warrior* unit);
    void OnBeforeWarriorRemoved(Warrior* unit, std::string_view reason, Actions& delayed);
    void Return(int bx, int by);
};

} // namespace Quorin
