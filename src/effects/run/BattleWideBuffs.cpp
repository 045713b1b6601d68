// The rules that a run's difficulty, officer and destiny cards lay on its battles.

#include <algorithm>

#include "battle/Effect.h"
#include "effects/run/IdolAddHP.h"

namespace Quorin {

void IdolAddHP::OnAttached() {
    // The same handler serves the real heal and its simulation, so a forecast shows the
    // strengthened amount. Negative changes are left alone.
    ListenWithSim(Battle().PrepareAddHPMulti, Battle().SimPrepareAddHPMulti,
                  [this](Warrior* unit, int dhp, Percents& multis) {
                      if (dhp >= 0 && unit->Team == Team) multis.push_back(Effect);
                  });
}

namespace {

/// Sets energy and card usage to a share of their maxima, whatever the equipment has given.
class StartingGauges final : public PermanentBattleBuff {
public:
    StartingGauges(Quorin::Battle& battle, int percent) : PermanentBattleBuff(battle), percent(percent) {}

    void OnAttached() override {
        // Multiplying before dividing keeps the share in whole numbers: 50 percent of 75 gives 37,
        // while 50 / 100 on its own would be 0.
        BT().Energy = BT().MaxEnergy * percent / 100;
        BT().CardUsage = BT().MaxCardUsage * percent / 100;
    }

private:
    const int percent;
};

// Fills the energy when all heroes are of one faction.
class Gen100EnergeBySameFaction final : public PermanentBattleBuff {
public:
    using PermanentBattleBuff::PermanentBattleBuff;

    void OnAttached() override {
        std::vector<std::string> factions;
        for (const Hero* hero : BT().Heros) {
            if (hero) factions.push_back(hero->Faction());
        }
        // The search looks for two neighbours that differ; finding none means that all are equal.
        // A single hero, or none at all, passes too. Empty slots were skipped above, so they do
        // not break a match.
        if (std::ranges::adjacent_find(factions, std::not_equal_to()) == factions.end()) BT().Energy = BT().MaxEnergy;
    }
};

/// Deals further random cards after those of the player's turn.
class GenExtraCard final : public PermanentBattleBuff {
public:
    GenExtraCard(Quorin::Battle& battle, int count) : PermanentBattleBuff(battle), count(count) {}

    void OnAttached() override {
        Listen(Battle().StartNextRoundGenCard, [this](int team) {
            if (team == Teams::Player) BT().AddBattleCards(Battle().GenRandomCards(count));
        });
    }

private:
    const int count;
};

// Leaves each enemy with a single point of health, except in boss battles. Those already on the
// map are changed at once, later arrivals as they are added.
class BattleEnemy1HP final : public BattleBuff {
public:
    using BattleBuff::BattleBuff;

    void OnAttached() override {
        if (Battle().IsBossBattle()) return;
        std::ranges::for_each(Map().GetAllWarriorsOfTeam(Teams::Enemy), Sicken);
        Listen(Battle().AfterAddWarrior, [](int, int, Warrior* unit) {
            if (unit->Team == Teams::Enemy) Sicken(unit);
        });
    }

private:
    // The maximum falls along with the health, so the unit counts as unhurt and cannot be healed
    // above 1.
    static void Sicken(Warrior* unit) { unit->MaxHP = unit->HP = 1; }
};

} // namespace

void RegisterBattleWideBuffs(EffectRegistry& registry) {
    auto& buffs = registry.BattleBuffs;
    buffs.Add<StartingGauges>("FullEnergeAndCardUsage", 100);
    buffs.Add<StartingGauges>("HalfEnergeAndCardUsage", 50);
    buffs.Add<Gen100EnergeBySameFaction>("Gen100EnergeBySameFaction");
    // One class serves three sources of extra cards, each with its own count and its own listener.
    // If all three are active, a player's turn brings 2 + 1 + 1 = 4 further cards.
    buffs.Add<GenExtraCard>("GenExtraCardByDiff", 2);
    buffs.Add<GenExtraCard>("GenExtraCardByAwardCard", 1);
    buffs.Add<GenExtraCard>("GenExtraCardAfterTrain", 1);
    buffs.Add<BattleEnemy1HP>("BattleEnemy1HP");
    buffs.Add<IdolAddHP>("IdolAddHP");
    // Does nothing; a save that names it still loads.
    buffs.Add<BattleBuff>("BattleDoubleCoin");
}

} // namespace Quorin
