#include "effects/heroes/Kit.h"
#include "effects/heroes/chantigard/Summoning.h"

namespace Quorin {
namespace {

bool IsCannon(const Warrior* unit) {
    return unit->ID == "EMP616" || unit->ID == "FastEMP616";
}

/// Feeds the team energy each turn; with its rune, also whenever a cannon is destroyed.
class Artisan final : public BuffWithOwner {
public:
    using BuffWithOwner::BuffWithOwner;

    int EN2Add = 0;
    bool Recycle = false;

    void OnAttached() override {
        Listen(Battle().AfterWarriorDead, [this](Warrior* dead) {
            if (Recycle && IsCannon(dead)) BT().AddEN(10);
        });
        ListenOnOwnTurn(Battle().BeforeStartNextRound2, [this] { BT().AddEN(EN2Add); });
    }
};

/// Builds a cannon with the owner's stats, and as much health as the owner can have shield.
class EMP616 final : public Summoning {
public:
    using Summoning::Summoning;

    bool AccelerateCanon = false;
    bool GiantCanon = false;
    /// No rule reads it: the cannons' AI looks at their maker's rune slot.
    bool EMPAttackWithOutRange = false;

    void Fire() override {
        Npc* cannon = CreateSummon();
        cannon->HP = cannon->MaxHP = Owner->MaxES;
        if (GiantCanon) {
            for (int* stat : {&cannon->MaxHP, &cannon->HP, &cannon->ATK, &cannon->POW, &cannon->ARM, &cannon->RES})
                *stat *= 2;
            for (Warrior* older : Map().GetAllWarriors(IsCannon)) Battle().Force2Die(older);
        }
        Battle().AddWarriorAt(TX, TY, cannon);
    }

private:
    std::string_view SummonID() const override { return AccelerateCanon ? "FastEMP616" : "EMP616"; }
};

} // namespace

void RegisterPippa(EffectRegistry& registry) {
    registry.Skills.Add<Artisan>("Artisan").Param("EN2Add", &Artisan::EN2Add);
    registry.Skills.Add<EMP616>("EMP616");

    RuneRegistry& runes = registry.Runes;
    runes.Switch("GiantCanon", 0, &EMP616::GiantCanon);
    runes.Switch("AccelerateCanon", 1, &EMP616::AccelerateCanon);
    runes.Switch("Recycle", 2, &Artisan::Recycle);
    runes.Switch("LegendaryArtisan", 3, &EMP616::EMPAttackWithOutRange);
}

} // namespace Quorin
