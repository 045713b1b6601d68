#include "battle/pve/WalkGauges.h"

#include <algorithm>

#include "battle/pve/BattlePVE.h"
#include "battle/units/Warrior.h"
#include "framework/math/MU.h"

namespace Quorin {
namespace {

/// As the battle clamps its gauges, also for a ceiling that an effect has pushed below 0.
int ClampGauge(int value, int max) {
    return value < 0 ? 0 : std::min(value, max);
}

} // namespace

int BattleGauges::Energy() const {
    return battle.Energy;
}

int BattleGauges::CardUsage() const {
    return battle.CardUsage;
}

int BattleGauges::ES(const Warrior& unit) const {
    return unit.ES;
}

void BattleGauges::AddEN(int den) {
    battle.AddEN(den);
}

void BattleGauges::ForceAddEN(int den) {
    battle.ForceAddEN(den);
}

void BattleGauges::AddCardUsage(int dv) {
    battle.AddCardUsage(dv);
}

void BattleGauges::ForceAddCardUsage(int dv) {
    battle.ForceAddCardUsage(dv);
}

void BattleGauges::AddES(Warrior* unit, int des) {
    battle.AddES(unit, des);
}

void BattleGauges::ForceAddES(Warrior* unit, int des) {
    battle.ForceAddES(unit, des);
}

void BattleGauges::ForceAddHP(Warrior* unit, int dhp) {
    battle.ForceAddHP(unit, dhp);
}

WalkTally::WalkTally(BattlePVE& battle, const Warrior& walker)
    : battle(battle), walker(walker), energy(battle.Energy), cardUsage(battle.CardUsage), shield(walker.ES) {}

int WalkTally::ES(const Warrior& unit) const {
    return &unit == &walker ? shield : unit.ES;
}

void WalkTally::AddEN(int den) {
    if (!Allows(battle.PreAddEN, den, nullptr)) return;
    battle.BeforeAddEN(den, nullptr, den);
    ForceAddEN(den);
}

void WalkTally::ForceAddEN(int den) {
    energy = ClampGauge(energy + den, battle.MaxEnergy);
}

void WalkTally::AddCardUsage(int dv) {
    battle.BeforeAddCardUsage(dv, dv);
    ForceAddCardUsage(dv);
}

void WalkTally::ForceAddCardUsage(int dv) {
    cardUsage = ClampGauge(cardUsage + dv, battle.MaxCardUsage);
}

void WalkTally::AddES(Warrior* unit, int des) {
    battle.BeforeAddES(unit, des, des);
    ForceAddES(unit, des);
}

void WalkTally::ForceAddES(Warrior* unit, int des) {
    if (unit == &walker) shield = MU::Clamp(shield + des, 0, walker.MaxES);
}

} // namespace Quorin
