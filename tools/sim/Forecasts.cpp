#include "sim/Forecasts.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "battle/frames/Buff.h"
#include "battle/map/ItemOnMap.h"
#include "battle/messages/BattleDigest.h"
#include "battle/pve/BattlePVE.h"
#include "battle/units/Hero.h"
#include "sim/Command.h"

namespace Quorin::Sim {

/// What the screens show for a walk, and the draws when its cards begin to act.
struct ForecastCheck::Walk {
    Warrior* Hero = nullptr;
    WalkEstimate Estimate;
    bool Started = false;
    bool Ended = false;
    /// What the forecast leaves out came to pass: see `ForecastCheck::ShieldsLeftOut`.
    bool LeftOut = false;
    /// Where the walk is planned to end, whose map item the forecast counts.
    Cell End;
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
    // completes acts on its own, so the walk is compared before the pattern acts or, without one, once it is over.
    const auto startCards = [this, &battle](Warrior* unit) {
        if (!walk || walk->Hero != unit || walk->Started) return;
        walk->Started = true;
        walk->Draws = battle.SRand.Draws();
    };
    battle.BeforeCardsConsumed.Add(this, startCards);
    // The forecast follows each heal, status and blow of the walk through what answers it, and the statuses that it
    // would put on the walker answer the later ones. It leaves out a map item picked up anywhere but where the walk
    // was planned to end, and the shield of such a walk is not compared.
    const auto walking = [this] { return walk && walk->Started && !walk->Ended; };
    battle.BeforeUseItem2.Add(this, [this, walking](ItemOnMap*, Warrior* target, int x, int y) {
        if (walking() && target == walk->Hero && Cell{x, y} != walk->End) walk->LeftOut = true;
    });
    // A map item that a unit of the player's side picks up, once paid for, is forecast on its own as the battle then
    // stands: so is the share of the item where a walk ends after the pattern skill that the walk completes, which
    // the walk's forecast cannot know.
    const auto pickups = std::make_shared<std::vector<Asked<std::optional<WalkEstimate>>>>();
    battle.OnUseingItem2.Add(this, [this, &battle, pickups](ItemOnMap* item, Warrior* target, int x, int y) {
        if (!target || target->Team != battle.PlayerIndex) {
            pickups->push_back({});
            return;
        }
        const std::uint64_t draws = battle.SRand.Draws();
        const std::string before = BattleDigest(battle);
        const WalkEstimate forecast = battle.EstimatePickUp(target, *item, {x, y});
        if (battle.SRand.Draws() != draws) Fail("the forecast of a map item draws");
        if (BattleDigest(battle) != before)
            Fail(fmt::format("the forecast of {}'s {} changes the battle", target->ID, item->ID));
        pickups->push_back({forecast, draws, fmt::format("{}'s {}", target->ID, item->ID)});
    });
    battle.AfterUseItem2.Add(this, [this, &battle, pickups](ItemOnMap*, Warrior* target) {
        if (pickups->empty()) return;
        const Asked<std::optional<WalkEstimate>> asked = pickups->back();
        pickups->pop_back();
        if (!asked.Forecast || battle.SRand.Draws() != asked.Draws) return;
        Expect("the shield of " + asked.What, asked.Forecast->ES, target->ES);
        Expect("the energy of " + asked.What, asked.Forecast->EN, battle.Energy);
    });
    const auto endWalk = [this, &battle](bool beforeItem) {
        if (!walk || !walk->Started || std::exchange(walk->Ended, true)) return;
        if (battle.SRand.Draws() != walk->Draws) return;
        if (walk->LeftOut) {
            ++ShieldsLeftOut;
        } else {
            Expect(fmt::format("the shield of {}'s walk", walk->Hero->ID),
                   beforeItem ? walk->Estimate.ESBeforeItem : walk->Estimate.ES, walk->Hero->ES);
        }
        Expect(fmt::format("the energy of {}'s walk", walk->Hero->ID), walk->Estimate.EN, battle.Energy);
    };
    // The map item that the walk ends on is picked up after the pattern skills that the walk completes, so the shield
    // is held to what the forecast gives before that item; the item's share, which follows the pattern, is held to the
    // item's own forecast when it is picked up.
    battle.BeforeWhenPatternMatched.Add(
        this, [this, &battle, endWalk] { endWalk(walk && battle.Map().GetAt<ItemOnMap>(walk->End.X, walk->End.Y)); });
    walkEnded = [endWalk] { endWalk(false); };
}

void ForecastCheck::BeforeCommand(BattlePVE& battle, const Command& command) {
    walk.reset();
    auto* hero = As<Hero>(command.Unit);
    if (command.Walk.empty() || !hero || command.What == Command::Kind::UseItem) return;

    walk = std::make_shared<Walk>();
    walk->Hero = hero;
    // The forecast asks some of the real hooks that only answer, such as those that reckon a blow's damage.
    const std::uint64_t draws = battle.SRand.Draws();
    const std::string before = BattleDigest(battle);
    walk->Estimate = battle.EstimateWalk(hero, command.Walk);
    if (battle.SRand.Draws() != draws) Fail("the forecast of a walk draws");
    if (BattleDigest(battle) != before) Fail(fmt::format("the forecast of {}'s walk changes the battle", hero->ID));
    walk->End = {command.Walk[command.Walk.size() - 2], command.Walk.back()};
    // Map items placed since the check began answer the end of a walk after it, so it moves to the end of the line.
    battle.AfterMoveOnPath.RemoveAll(&walkEnded);
    if (walkEnded) battle.AfterMoveOnPath.Add(&walkEnded, walkEnded);
}

void ForecastCheck::AfterCommand(BattlePVE&) {
    if (walkEnded) walkEnded();
    walk.reset();
}

void ForecastCheck::Reset() {
    Compared = Mismatches = ShieldsLeftOut = 0;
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
