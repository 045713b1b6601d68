#include "sim/Forecasts.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "battle/pve/BattleCard.h"
#include "battle/pve/BattlePVE.h"
#include "battle/records/Equip.h"
#include "battle/records/EquipAttr.h"
#include "battle/units/Hero.h"
#include "sim/Command.h"

namespace Quorin::Sim {

/// What the screens show for the cards of a walk, and the state when the cards begin to act.
struct ForecastCheck::Walk {
    Warrior* Hero = nullptr;
    int Energy = 0;
    int Shield = 0;
    bool Started = false;
    bool ShieldCompared = false;
    bool PerWalk = false;
    bool Ended = false;
    int EnergyBefore = 0;
    int ShieldBefore = 0;
    std::uint64_t Draws = 0;
};

namespace {

/// A request to `AddHP` or `AddBuff` whose decision is still to come. They nest: a rule may heal while another heals.
template <class Answer>
struct Asked {
    Answer Forecast;
    std::uint64_t Draws = 0;
    std::string What;
};

std::string_view NameOf(Battle::SimAddBuffResult answer) {
    switch (answer) {
        case Battle::SimAddBuffResult::Immuned: return "immune";
        case Battle::SimAddBuffResult::Resisted: return "resisted";
        case Battle::SimAddBuffResult::Add: return "added";
    }
    return "?";
}

/// The estimate of a walk's energy is a sum over its cards, so it has no place yet for what a walk as a whole gives or
/// takes: a flask's energy for the next walk, or an enchantment that trades energy for card usage after some kinds of
/// cards. Those walks are not compared.
bool HasPerWalkEnchantment(const BattlePVE& battle) {
    for (const auto& [piece, applied] : battle.Equips) {
        for (const auto& enchantment : piece->EnchantAttrs) {
            if (enchantment && (enchantment->ID == "ENToCardUsageAfter3DifferentCard" ||
                                enchantment->ID == "CardUsageToENAfter4DifferentCard")) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

void ForecastCheck::Watch(BattlePVE& battle) {
    const auto health = std::make_shared<std::vector<Asked<int>>>();
    battle.HPChangeAsked.Add(this, [this, &battle, health](Warrior* unit, int dhp, Warrior* by, bool finalDhp) {
        const std::uint64_t draws = battle.SRand.Draws();
        const int forecast = battle.SimulateAddHP(unit, dhp, by, finalDhp);
        if (battle.SRand.Draws() != draws) Fail("the preview of a change of health draws");
        health->push_back({forecast, battle.SRand.Draws(), fmt::format("{} {:+} of {}", unit->ID, dhp, unit->HP)});
    });
    battle.HPChangeDecided.Add(this, [this, &battle, health](Warrior*, int decided) {
        if (health->empty()) return;
        const Asked<int> asked = health->back();
        health->pop_back();
        if (battle.SRand.Draws() == asked.Draws) Expect("the change of health " + asked.What, asked.Forecast, decided);
    });

    using Answer = Battle::SimAddBuffResult;
    const auto buffs = std::make_shared<std::vector<Asked<Answer>>>();
    battle.BuffAsked.Add(this, [this, &battle, buffs](Buff* buff, Warrior* by) {
        const std::uint64_t draws = battle.SRand.Draws();
        const Answer forecast = battle.SimulateAddBuff(buff, by);
        if (battle.SRand.Draws() != draws) Fail("the preview of a buff draws");
        const std::string owner = buff->Owner ? buff->Owner->ID : "the ground";
        buffs->push_back({forecast, battle.SRand.Draws(), fmt::format("{} on {}", buff->ID, owner)});
    });
    battle.BuffDecided.Add(this, [this, &battle, buffs](Buff*, Answer decided) {
        if (buffs->empty()) return;
        const Asked<Answer> asked = buffs->back();
        buffs->pop_back();
        if (battle.SRand.Draws() != asked.Draws) return;
        ++Compared;
        if (asked.Forecast != decided) {
            Fail(fmt::format("the buff {}: forecast {}, outcome {}", asked.What, NameOf(asked.Forecast),
                             NameOf(decided)));
        }
    });

    // The cards act one after the other, then the rules that count them, then the potions; a pattern that the walk
    // completes acts on its own.
    const auto startCards = [this, &battle](Warrior* unit) {
        if (!walk || walk->Hero != unit || walk->Started) return;
        walk->Started = true;
        walk->EnergyBefore = battle.Energy;
        walk->ShieldBefore = unit->ES;
        walk->Draws = battle.SRand.Draws();
    };
    battle.BeforeCardsConsumed.Add(this, startCards);
    // The shield is the cards' own; the energy estimate also counts what rules add to the energy cards and potions.
    battle.OnCardsConsumed.Add(this, [this, &battle] {
        if (!walk || !walk->Started || std::exchange(walk->ShieldCompared, true)) return;
        if (battle.SRand.Draws() != walk->Draws) return;
        Expect(fmt::format("the shield of {}'s walk", walk->Hero->ID),
               std::clamp(walk->ShieldBefore + walk->Shield, 0, walk->Hero->MaxES), walk->Hero->ES);
    });
    const auto endEnergy = [this, &battle] {
        if (!walk || !walk->Started || std::exchange(walk->Ended, true)) return;
        if (battle.SRand.Draws() != walk->Draws || walk->PerWalk || HasPerWalkEnchantment(battle)) return;
        Expect(fmt::format("the energy of {}'s walk", walk->Hero->ID),
               std::clamp(walk->EnergyBefore + walk->Energy, 0, 100), battle.Energy);
    };
    // A flask picked up on the way acts in this same walk, and leaves at once.
    battle.GetDrugEffect.Add(this, [this](Warrior* walker) {
        if (walk && walk->Hero == walker && walker->GetBuffByID("BattleCardPTAddENBuff")) walk->PerWalk = true;
    });
    // The potions end it, or where they are refused, a pattern that the walk completes, or the walk's end.
    battle.BeforeGetDrugTarget.Add(this, endEnergy);
    battle.BeforeWhenPatternMatched.Add(this, endEnergy);
    battle.AfterMoveOnPath.Add(this, endEnergy);
    walkEnded = endEnergy;
}

void ForecastCheck::BeforeCommand(BattlePVE& battle, const Command& command) {
    walk.reset();
    auto* hero = As<Hero>(command.Unit);
    if (command.Walk.empty() || !hero || command.What == Command::Kind::UseItem) return;

    walk = std::make_shared<Walk>();
    walk->Hero = hero;
    const int steps = StepsOf(command.Walk);
    for (int step = 0; step < steps && step < std::ssize(battle.AvailableCards); ++step) {
        BattleCard* card = battle.AvailableCards[static_cast<std::size_t>(step)];
        walk->Energy += battle.EstimatedAddENOnCardConsume(card, hero);
        if (const auto* shield = dynamic_cast<const BattleCardES*>(card)) walk->Shield += shield->CalculateDEs(hero);
    }
}

void ForecastCheck::AfterCommand(BattlePVE&) {
    if (walkEnded) walkEnded();
    walk.reset();
}

void ForecastCheck::Reset() {
    Compared = Mismatches = 0;
    walk.reset();
    walkEnded = nullptr;
    firstMismatch.clear();
}

std::string ForecastCheck::TakeFirstMismatch() {
    return std::exchange(firstMismatch, {});
}

void ForecastCheck::Expect(std::string_view what, int forecast, int outcome) {
    ++Compared;
    if (forecast != outcome) Fail(fmt::format("{}: forecast {}, outcome {}", what, forecast, outcome));
}

void ForecastCheck::Fail(std::string message) {
    ++Mismatches;
    if (firstMismatch.empty()) firstMismatch = std::move(message);
}

} // namespace Quorin::Sim
