/*
 * Builds the duels that the equipment tests run on and measures their outcome. Duel resets the
 * battle, places the units, brings the effects and begins the first turn, and only then gives the
 * starting statuses; ExpectBlows runs it twice for each row.
 */
#include "effects/equipment/GroundEffectTest.h"

#include "data/GameData.h"

namespace Quorin {

void GroundEffectTest::Bring(const Brought& effect) {
    // The ID alone decides how an effect is brought, and one found in neither table is worn as an
    // attribute. A trial effect takes its value from its table row, so that is written before the
    // effect is added.
    if (Data().BattleEffects.Contains(effect.ID)) {
        Data().BattleEffects.At(effect.ID).p0 = effect.P0;
        AddRunEffect(effect.ID);
    } else if (Data().EnchantAttrs.Contains(effect.ID)) {
        WearEnchant(effect.ID, effect.P0);
    } else {
        WearAttr(effect.ID, effect.P0);
    }
}

void GroundEffectTest::Duel(const std::vector<Brought>& effects, const Duellists& units) {
    Reset();
    hero = AddHero(units.Hero);
    foe = AddEnemy(units.Foe);
    AddEnemy({.At = Cell{9, 5}});
    for (const Brought& effect : effects) Bring(effect);
    Begin();
    // The turn's start has reset the shield.
    if (units.Hero.ES) hero->ES = *units.Hero.ES;
    for (const std::string& status : units.OnHero) Give(hero, status);
    for (const std::string& status : units.OnFoe) Give(foe, status);
}

void GroundEffectTest::ExpectBlows(const std::vector<BlowCase>& cases) {
    for (int number = 1; const BlowCase& row : cases) {
        SCOPED_TRACE(fmt::format("row {}, {}", number++, row.Effect.ID));
        Duel({row.Effect}, row.Units);
        const int foeBefore = foe->HP;
        Attack(hero, foe);
        EXPECT_EQ(foeBefore - foe->HP, row.Dealt);

        Duel({row.Effect}, row.Units);
        const int heroBefore = hero->HP;
        Attack(foe, hero);
        EXPECT_EQ(heroBefore - hero->HP, row.Taken);
    }
}

void GroundEffectTest::Heal(Unit unit, int amount) {
    Arrange([&] { Battle().AddHP(unit, amount); });
}

void GroundEffectTest::Blast(Unit attacker, Unit target) {
    Arrange([&] { Battle().AttackAll(attacker, Targets{target->AsTarget()}, nullptr); });
}

std::string GroundEffectTest::StatusesOf(const Warrior* unit) {
    std::string ids;
    for (const Buff* buff : unit->Buffs()) {
        // Leaves out buffs of other kinds, so tests can compare with an empty string.
        if (Is<ISkillBuffOrDebuff>(buff)) ids.append(ids.empty() ? "" : " ").append(buff->ID);
    }
    return ids;
}

} // namespace Quorin
