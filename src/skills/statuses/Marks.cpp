#include "skills/statuses/Marks.h"

#include "battle/Effect.h"
#include "skills/statuses/AttackBuffs.h"

namespace Quorin {

void ArcaneMark::OnAttached() {
    Listen(Battle().AfterDamaged, &ArcaneMark::OnAfterDamaged);
    CountDownBuff::OnAttached();
}

void ArcaneMark::OnAfterDamaged(AttackerWrap* atker, TargetWrap& target) {
    Warrior* hitter = UnitOf(atker);
    if (!IsAlive(hitter) || target.Target != Owner || target.dhp + target.des > 0) return;

    Battle().AddHP(hitter, hitter->MaxHP * 15 / 100);
    auto* weapon = Battle().Create<ArcaneWeapon>("ArcaneWeapon", hitter);
    weapon->DamageNum = ArcaneWeaponDamage;
    if (ArcaneWeaponChaosDamage) weapon->DamageType = Damage::Chaos;
    if (OnlyAddBuff2Charles) weapon->DoubleEffect();
    Battle().AddBuff(weapon, Owner);
}

} // namespace Quorin
