#include "skills/statuses/AttackBuffs.h"

#include "battle/Effect.h"

namespace Quorin {

void ArcaneWeapon::OnAttached() {
    Listen(Battle().ExtraBasicDamageByAttack, [this](Warrior* attacker, Warrior*, DamageMap& basic) {
        if (attacker == Owner) basic[DamageType] += DamageNum;
    });
    CountDownBuff::OnAttached();
}

void Concentration::OnAttached() {
    Listen(Battle().BeforeAttack, [this](AttackerWrap& atker) {
        if (atker.Attacker == Owner) Battle().FlagAttacker(atker, Flag::CriticalAttack);
    });
    CountDownBuff::OnAttached();
}

void TempBuffWithOwner::OnAttached() {
    Listen(Battle().AfterSetWarriorActionDoneState, [this](Warrior* unit, bool done) {
        if (unit == Owner && done) Battle().RemoveBuff(this);
    });
}

} // namespace Quorin
