/*
 * Adds energy to the owner's team from two hooks, which read `EN2Add` and `Recycle` when they
 * fire, so either may change after attaching.
 */
#include "skills/passives/Artisan.h"

#include "battle/Effect.h"

namespace Quorin {

void Artisan::OnAttached() {
    Listen(Battle().AfterWarriorDead, [this](Warrior* dead) {
        if (Recycle && (dead->ID == "EMP616" || dead->ID == "FastEMP616")) BT().AddEN(10);
    });
    ListenOnOwnTurn(Battle().BeforeStartNextRound2, [this] { BT().AddEN(EN2Add); });
}

void RegisterArtisan(EffectRegistry& registry) {
    registry.Skills.Add<Artisan>("Artisan").Param("EN2Add", &Artisan::EN2Add);
}

} // namespace Quorin
