/*
 * Sets up the player's battle and keeps its two gauges, energy and card usage. A normal change
 * runs its hooks around the `Force` form, which clamps the gauge and raises the `On` hook.
 * Disassembling joins the two halves by turning the hand into card usage.
 */
#include "battle/pve/BattlePVE.h"

#include <algorithm>

#include "battle/factories/BattleFactory.h"
#include "battle/factories/PlainRun.h"
#include "battle/factories/QuorinFactory.h"
#include "battle/pve/CardRules.h"
#include "battle/pve/RobotPlayers.h"
#include "battle/units/Warrior.h"
#include "framework/Assert.h"

namespace Quorin {
namespace {

/// Unlike `std::clamp` it is defined for a ceiling that an effect has pushed below 0.
int ClampGauge(int value, int max) {
    return value < 0 ? 0 : std::min(value, max);
}

} // namespace

BattlePVE::BattlePVE(std::unique_ptr<BattleMap> map, int randomSeed)
    : Battle(std::move(map), randomSeed), Run(std::make_shared<PlainRun>()) {
    // `Run` is already filled here, so whatever `Build` makes finds a run.
    Build();
}

BattlePVE& BattlePVE::FakeBattle() {
    return QuorinFactory::BattleFactory().FakeBattle();
}

IBattleRun& BattlePVE::FakePlayerInfo() {
    return *FakeBattle().Run;
}

// These subscribe before any effect exists, so they come first in their hooks.
void BattlePVE::Build() {
    Battle::Build({Teams::Player, Teams::Enemy});
    ConsumeCardsOnMoving();
    // Qualified because the method `DisassembleCards` hides the class of that name.
    AddBuff(Make<Quorin::DisassembleCards>(*this));
    AddBuff(Make<GenCards>(*this));
    AddBuff(Make<StashedCardsNum>(*this));
    Robot0 = Make<RobotPlayer0>(*this);
    Robot = Make<RobotPlayer>(*this);
}

void BattlePVE::PlayerPreparedImpl(int) {
    FC::Assert(!playerPrepared, "player already prepared in PVE");
    playerPrepared = true;
}

void BattlePVE::AddEN(int den, Skill* costBySkill) {
    // A refusal ends the call before the gauge or any later hook is touched.
    if (!Allows(PreAddEN, den, costBySkill)) return;

    BeforeAddEN(den, costBySkill, den);
    ForceAddEN(den);
    AfterAddEN(den, costBySkill);
}

void BattlePVE::ForceAddEN(int den) {
    // Energy 90 plus 25 under a `MaxEnergy` of 100 stops at 100, yet `OnAddEN` still hears 25.
    Energy = ClampGauge(Energy + den, MaxEnergy);
    OnAddEN(den);
}

int BattlePVE::EstimatedAddENOnCardConsume(BattleCard* card, Warrior* walker) {
    if (!Allows(PreEstimatedIFENEnable)) return 0;

    // Other cards, and refused ones, start from 0 but still pass through `EstimatedAddEN`, where
    // effects may add energy. The result is not cut to `MaxEnergy`.
    int energy = Allows(PreConsumeCard, card) && dynamic_cast<BattleCardEN*>(card) ? card->IdolValue : 0;
    EstimatedAddEN(card, energy, walker);
    return energy;
}

void BattlePVE::AddCardUsage(int dv) {
    BeforeAddCardUsage(dv, dv);
    ForceAddCardUsage(dv);
    AfterAddCardUsage(dv);
}

void BattlePVE::ForceAddCardUsage(int dv) {
    CardUsage = ClampGauge(CardUsage + dv, MaxCardUsage);
    OnAddCardUsage(dv);
}

void BattlePVE::DisassembleCards(int team) {
    BeforeDisassembleCards(team);
    OnDisassembleCards(team, AvailableCards);
    // Counted before the removal empties the hand, since the last hook needs the number too. Three
    // cards are worth 75 before effects have their say.
    const int count = static_cast<int>(AvailableCards.size());
    AddCardUsage(count * CardUsagePerCard);
    RemoveBattleCards(AvailableCards);
    AfterDisassembleCards(team, count);
}

int BattlePVE::CalculateCardUsage() {
    Percents percents;
    CalculateUseItemCost(percents);
    return ScaleByPercent(MaxCardUsage, Sum(percents));
}

} // namespace Quorin
