/*
 * Picks targets for monsters' skills from the living enemies on the map. A taunter, where it
 * counts, goes before whatever the finder would choose. The searches by distance, health and
 * armour share one scan and differ only in the value they compare.
 */
#include "battle/frames/NpcActiveSkill.h"

#include <limits>

#include "battle/rules/Battle.h"
#include "battle/units/Warrior.h"
#include "battle/units/WarriorEx.h"
#include "framework/BrenkSort.h"
#include "framework/collections/Spares.h"

namespace Quorin {

namespace {

template <class Value>
Warrior* FindBest(const Warrior* owner, bool least, Value valueOf) {
    Warrior* best = nullptr;
    // The bound is the value to beat, so an enemy at exactly the starting bound is not chosen, and
    // with no enemies the result is null.
    int bound = least ? std::numeric_limits<int>::max() : 0;
    // The living enemies, as `GetAllWarriors` lists them, into a lent list.
    auto enemies = ThreadSpares<Warriors>().Borrow();
    owner->Map().ForeachUnitOnce([&](int, int, Warrior* unit) {
        if (!unit->IsDead() && unit->Team != owner->Team) enemies->push_back(unit);
    });
    for (Warrior* enemy : *enemies) {
        const int value = valueOf(enemy);
        // Ties are skipped, so the earlier enemy stays: seeking the least of 30, 20, 20 moves the
        // bound to 30, then 20, and passes over the third.
        if (least ? value >= bound : value <= bound) continue;
        best = enemy;
        bound = value;
    }
    return best;
}

} // namespace

Warrior* NpcActiveSkill::FindTarget(bool includeTaunt, const std::function<Warrior*()>& finder) {
    // The finder runs only when there is no taunter to return.
    Warrior* taunter = includeTaunt ? WarriorEx::TauntBy(Owner) : nullptr;
    return taunter ? taunter : finder();
}

Warrior* NpcActiveSkill::FindTarget(bool includeTaunt, Finder finder) {
    return FindTarget(includeTaunt, [&] { return (this->*finder)(); });
}

Warriors NpcActiveSkill::FindRandomTargets() const {
    Warriors enemies;
    Map().ForeachObjs<Warrior>([&](int, int, Warrior* enemy) { enemies.push_back(enemy); }, Owner->IsLivingEnemy());
    // Shuffled with the battle's own random source, so each call advances it.
    BrenkRandomSort(enemies, Battle().SRand);
    return enemies;
}

Warrior* NpcActiveSkill::FindTatgetByDist(bool nearest) const {
    return FindBest(Owner, nearest, [&](const Warrior* enemy) { return Owner->MinDist(enemy); });
}

Warrior* NpcActiveSkill::FindTargetByHP(bool least) const {
    return FindBest(Owner, least, [](const Warrior* enemy) { return enemy->HP; });
}

Warrior* NpcActiveSkill::FindTargetByARM(bool least) const {
    return FindBest(Owner, least, [](const Warrior* enemy) { return enemy->TotalARM(); });
}

} // namespace Quorin
