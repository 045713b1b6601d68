#pragma once

#include "battle/messages/RunningBattle.h"
#include "data/GameData.h"
#include "support/battle/Skirmish.h"

namespace Quorin {

/// Heals its owner by 10.
class Mend final : public ActiveSkill {
public:
    using ActiveSkill::ActiveSkill;
    int Fired = 0;

    void Fire() override {
        ++Fired;
        Battle().AddHP(Owner, 10);
    }
};

/// Takes 30 from whoever stands on the cell.
class Bolt final : public ActiveSkill, public ISkillWithPosSel {
public:
    using ActiveSkill::ActiveSkill;

    void Fire() override {
        if (Warrior* target = SkillEx::Target(this)) Battle().AddHP(target, -30, Owner);
    }
};

/// After two attack cards and a shield card, the next blow takes 7 instead.
class Jab final : public PatternSkillWithAttackTarget {
public:
    using PatternSkillWithAttackTarget::PatternSkillWithAttackTarget;
    CardPattern Pattern{"ATK", "ATK", "ES"};

    CardPattern CardsPattern() const override { return Pattern; }
    void FireOn(Warrior* target, int, int) override { Battle().ForceAddHP(target, -7); }
};

/// Replaces the game's units, maps and battles with a handful whose numbers the tests can rely on.
class SmallWorld : public BattleTest {
protected:
    SmallWorld();

    std::shared_ptr<BattlePVE> Create(std::string_view id, int seed = 1);
    MapData& EditMap(const std::string& name);

    /// Of a knight, an empty slot and a mage, on Normal.
    std::shared_ptr<PlainRun> run = std::make_shared<PlainRun>();
    BattleContext context{run, {{"ATK", 1}, {"ES", 1}, {"PT", 0}, {"EN", 1}}};
};

} // namespace Quorin
