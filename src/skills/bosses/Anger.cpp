/*
 * Puts a boss into a rage at a set round: GetAngerAtRounds gives it the Anger buff, whose
 * listeners then change the boss's attacks.
 */
#include "skills/bosses/Anger.h"

#include "battle/Effect.h"

namespace Quorin {

void Anger::OnAttached() {
    Listen(Battle().BeforeAttack, [this](AttackerWrap& atker, TargetWrap* main) {
        if (atker.Attacker == Owner) Battle().AddFlag(atker, main, true, Flag::CriticalAttack);
    });
    Listen(Battle().BeforeAddHP, [this](Warrior* unit, int dhp, const Warrior* by) {
        // A change of 0 counts as a hit too, so a blow that does no harm still kills a unit low on
        // life.
        if (dhp <= 0 && by == Owner && Battle().LowLife(unit)) Battle().Force2Die(unit, Owner);
    });
    Listen(Battle().BeforeCalculateDamageAddFlags, [this](const AttackerWrap& atker, TargetWrap& hit) {
        if (atker.Attacker == Owner) hit.Multis.push_back(100);
    });
}

void GetAngerAtRounds::OnAttached() {
    ListenOnOwnTurn(Battle().BeforeStartNextRound3, [this] {
        // Testing for equality keeps later rounds from giving the buff again.
        if (Battle().RoundNum != AtRound || BT().Run->Terms().AwardCardID == "Bishop") return;
        Battle().GiveBuff("Anger", Owner, Owner);
        BT().BossGetAngerAni(As<BossNpc>(Owner));
    });
}

void RegisterAnger(EffectRegistry& registry) {
    registry.Skills.Add<Anger>("Anger");
    registry.Skills.Add<GetAngerAtRounds>("GetAngerAtRounds").Param("AtRound", &GetAngerAtRounds::AtRound);
}

} // namespace Quorin
