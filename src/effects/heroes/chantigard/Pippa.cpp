#include "effects/heroes/Kit.h"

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
class EMP616 final : public ActiveSkill,
                     public ISkillWithRange,
                     public ISkillWithPosSel,
                     public ISkillWithTargetFilter,
                     public ISkillWithTileFiter,
                     public ISkillWithoutAttack {
public:
    using ActiveSkill::ActiveSkill;

    bool AccelerateCanon = false;
    bool GiantCanon = false;
    /// No rule reads it.
    bool EMPAttackWithOutRange = false;

    bool TargetFilter(BattleMapObj* obj) const override { return Kit::IsVacant(obj); }
    bool TileFilter(int x, int y, TileType) const override {
        return Map().WalkableAt(x, y, QuorinFactory::WarriorFactory().GetNpcStandableTiles(CannonID()));
    }

    void Fire() override {
        Npc* cannon = QuorinFactory::WarriorFactory().CreateNpc(CannonID(), Battle(), Owner->Team);
        const int size = GiantCanon ? 2 : 1;
        cannon->HP = cannon->MaxHP = size * Owner->MaxES;
        cannon->ATK = size * Owner->TotalATK();
        cannon->POW = size * Owner->TotalPOW();
        cannon->ARM = size * Owner->TotalARM();
        cannon->RES = size * Owner->TotalRES();
        if (GiantCanon) {
            for (Warrior* older : Map().GetAllWarriors(IsCannon)) Battle().Force2Die(older);
        }
        cannon->Summoner = Owner;
        Battle().AddWarriorAt(TX, TY, cannon);
    }

private:
    std::string_view CannonID() const { return AccelerateCanon ? "FastEMP616" : "EMP616"; }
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
