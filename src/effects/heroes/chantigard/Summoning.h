#pragma once

#include "effects/heroes/Kit.h"

namespace Quorin {

/// A skill that builds a machine on a free cell.
class Summoning : public ActiveSkill,
                  public ISkillWithRange,
                  public ISkillWithPosSel,
                  public ISkillWithTargetFilter,
                  public ISkillWithTileFiter,
                  public ISkillWithoutAttack {
public:
    using ActiveSkill::ActiveSkill;

    bool TargetFilter(BattleMapObj* obj) const override { return Kit::IsVacant(obj); }
    bool TileFilter(int x, int y, TileType) const override {
        return Map().WalkableAt(x, y, QuorinFactory::WarriorFactory().GetNpcStandableTiles(SummonID()));
    }

protected:
    virtual std::string_view SummonID() const = 0;

    /// Not yet placed. It fights with the owner's present attack, power and defences.
    Npc* CreateSummon() const {
        Npc* summon = QuorinFactory::WarriorFactory().CreateNpc(SummonID(), Battle(), Owner->Team);
        summon->ATK = Owner->TotalATK();
        summon->POW = Owner->TotalPOW();
        summon->ARM = Owner->TotalARM();
        summon->RES = Owner->TotalRES();
        summon->Summoner = Owner;
        return summon;
    }
};

} // namespace Quorin
