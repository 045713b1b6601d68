#pragma once

#include "skills/statuses/Statuses.h"
#include "support/battle/Skirmish.h"

namespace Quorin {

class StatusTest : public BattleTest {
protected:
    /// Adds a status that lasts `rounds`, after `prepare` has set what its creator would.
    template <class T = CountDownBuff>
    void Put(Unit unit, std::string_view id, int rounds = 2,
             const std::type_identity_t<std::function<void(T&)>>& prepare = nullptr) {
        Begin();
        Arrange([&] {
            T* status = Battle().Create<T>(id, unit);
            status->RoundNum = status->MaxRoundNum = rounds;
            if (prepare) prepare(*status);
            Battle().AddBuff(status);
        });
    }

    /// What the target loses to one normal attack, which leaves the attacker free to act.
    int Blow(Unit attacker, Unit target) {
        const int before = target->HP;
        Attack(attacker, target);
        Ready(attacker);
        return before - target->HP;
    }

    /// An attack on `main` that also reaches `other`.
    void Sweep(Unit attacker, Unit main, Unit other) {
        Arrange([&] {
            const Targets others{other->AsTarget()};
            Battle().Attack(attacker, main, main->Pos().X, main->Pos().Y, nullptr, others);
        });
    }

    void ChangeHP(Unit unit, int dhp) {
        Arrange([&] { Battle().AddHP(unit, dhp); });
    }
};

} // namespace Quorin
