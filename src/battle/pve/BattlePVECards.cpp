#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "battle/map/EscapePort.h"
#include "battle/map/ItemOnMap.h"
#include "battle/pve/BattlePVE.h"
#include "battle/pve/PatternSkill.h"
#include "battle/units/Hero.h"
#include "framework/Assert.h"
#include "framework/PlayerOpLog.h"
#include "framework/collections/Spares.h"

namespace Quorin {
namespace {

/// Moves the earliest cards that spell the pattern from `rest` to the end of `sorted`: all of them, or none.
// In lent lists, and copied back into the room the hand has: a hand is sorted whenever it changes.
bool TakePattern(const CardPattern& pattern, BattleCards& rest, BattleCards& sorted) {
    auto leftLoan = ThreadSpares<BattleCards>().Borrow();
    auto takenLoan = ThreadSpares<BattleCards>().Borrow();
    BattleCards& left = *leftLoan;
    BattleCards& taken = *takenLoan;
    left.assign(rest.begin(), rest.end());
    for (const std::string_view name : pattern) {
        const auto card =
            std::ranges::find_if(left, [&](const BattleCard* each) { return SameCardName(each->Name, name); });
        if (card == left.end()) return false;
        taken.push_back(*card);
        left.erase(card);
    }
    rest.assign(left.begin(), left.end());
    sorted.insert(sorted.end(), taken.begin(), taken.end());
    return !taken.empty();
}

BattleCard* CardAt(const BattleCards& group, int index) {
    return index < std::ssize(group) ? group[index] : nullptr;
}

void PutCard(BattleCards& group, int index, BattleCard* card) {
    if (index < std::ssize(group)) {
        group[index] = card;
    } else {
        group.push_back(card);
    }
}

} // namespace

void BattlePVE::AddBattleCard(BattleCard* card) {
    AddSingleBattleCard(card);
    ResetMoveRange();
}

void BattlePVE::AddBattleCards(const BattleCards& cards) {
    for (BattleCard* card : cards) AddSingleBattleCard(card);
    ResetMoveRange();
}

void BattlePVE::AddSingleBattleCard(BattleCard* card) {
    PrepareAddBattleCard(card);
    FC::Assert(card, "a card being added can be replaced, but not by none");
    BeforeAddBattleCard(card);
    // Room for a full hand and the card past it at once, rather than grown card by card.
    constexpr auto RoomInHand = static_cast<std::size_t>(PlayerMaxCardNum) + 1;
    if (AvailableCards.capacity() < RoomInHand) AvailableCards.reserve(RoomInHand);
    AvailableCards.push_back(card);
    if (std::ssize(AvailableCards) > PlayerMaxCardNum) AvailableCards.resize(PlayerMaxCardNum);
    OnAddBattleCard(card);
    AfterAddBattleCard(card);
}

void BattlePVE::RemoveBattleCard(BattleCard* card) {
    RemoveSingleBattleCard(card);
    ResetMoveRange();
}

void BattlePVE::RemoveBattleCards(const BattleCards& cards) {
    // A copy, since the list may be the hand itself.
    auto loan = ThreadSpares<BattleCards>().Borrow();
    loan->assign(cards.begin(), cards.end());
    for (BattleCard* card : *loan) RemoveSingleBattleCard(card);
    ResetMoveRange();
}

void BattlePVE::RemoveSingleBattleCard(BattleCard* card) {
    BeforeRemoveBattleCard(card);
    if (const auto held = std::ranges::find(AvailableCards, card); held != AvailableCards.end()) {
        AvailableCards.erase(held);
    }
    OnRemoveBattleCard(card);
    AfterRemoveBattleCard(card);
}

void BattlePVE::ResetMoveRange() {
    const int range = static_cast<int>(AvailableCards.size());
    Map().ForeachUnitOfTeamAsItStands<Hero>(PlayerIndex, [range](int, int, Hero* hero) { hero->MoveRange = range; });
}

void BattlePVE::GenCardPerRoundByHero(BattleCards& cards, Hero* hero) {
    if (Allows(BefoeGenCardPerRoundByHero, hero)) cards.push_back(BCF->Create(hero->CardType()));
}

void BattlePVE::SortBattleCard(Warrior* warrior) {
    BeforeSortBattleCard(warrior, AvailableCards);
    AutoSortCards(warrior);
    OnSortBattleCard(warrior, AvailableCards);
    AfterSortBattleCard(warrior, AvailableCards);
}

void BattlePVE::AutoSortCards(Warrior* warrior) {
    const PatternSkill* skill = warrior->PatternSkill();
    if (!skill) return;

    const CardPattern pattern = skill->CardsPattern();
    // Lent: a hand is sorted whenever it changes.
    auto sortedLoan = ThreadSpares<BattleCards>().Borrow();
    BattleCards& sorted = *sortedLoan;
    while (TakePattern(pattern, AvailableCards, sorted)) {
    }
    AvailableCards.insert(AvailableCards.begin(), sorted.begin(), sorted.end());
}

void BattlePVE::ExchangeBattleCards(int g1, int n1, int g2, int n2) {
    if ((g1 == StashGroup && n1 >= StashedNum) || (g2 == StashGroup && n2 >= StashedNum)) return;
    const auto isPlace = [this](int group, int index) {
        return index >= 0 && (group == HandGroup || index < std::ssize(StashedCards));
    };
    FC::Assert(isPlace(g1, n1) && isPlace(g2, n2),
               [&] { return fmt::format("no such card positions: {},{} and {},{}", g1, n1, g2, n2); });

    std::string cancel = "false";
    PrepareBattleCardsExchange(g1, n1, g2, n2, cancel);
    if (cancel != "false") {
        OnCancelExchangeBattleCards(cancel);
        return;
    }
    BeforeBattleCardsExchange(g1, n1, g2, n2);

    BattleCards& first = g1 == HandGroup ? AvailableCards : StashedCards;
    BattleCards& second = g2 == HandGroup ? AvailableCards : StashedCards;
    BattleCard* fromFirst = CardAt(first, n1);
    BattleCard* fromSecond = CardAt(second, n2);
    PutCard(first, n1, fromSecond);
    PutCard(second, n2, fromFirst);
    std::erase(AvailableCards, nullptr);

    ResetMoveRange();
    OnBattleCardsExchange(g1, n1, g2, n2);
    AfterBattleCardsExchange(g1, n1, g2, n2);
    PlayerOpLog::AddLog(fmt::format("CardExchanged {},{}to{},{}", g1, n1, g2, n2));
}

void BattlePVE::ChangeStashedNum(int num) {
    StashedNum = num;
    OnChangeStashedNum(num);
}

void BattlePVE::RemoveStashedCard(BattleCard* card) {
    const auto slot = std::ranges::find(StashedCards, card);
    FC::Assert(slot != StashedCards.end(), "the card is not in the stash");
    *slot = nullptr;
    OnRemoveStashedCard();
}

void BattlePVE::ConsumeCardsOnMoving() {
    AfterMoveOnPath.Add(this, &BattlePVE::OnAfterMoveOnPath);
}

void BattlePVE::OnAfterMoveOnPath(Warrior* warrior, int, int, const Path& path, bool forced) {
    if (warrior->Team != PlayerIndex || forced) return;

    const auto cells = std::ssize(path) / 2;
    FC::Assert(std::ssize(AvailableCards) >= cells, "moved path grids should not be more than cards number");
    auto consumedLoan = ThreadSpares<BattleCards>().Borrow();
    auto enabledLoan = ThreadSpares<CardsEnabled>().Borrow();
    BattleCards& consumed = *consumedLoan;
    CardsEnabled& enabled = *enabledLoan;
    consumed.assign(AvailableCards.begin(), AvailableCards.begin() + cells);
    enabled.Reserve(consumed.size());
    for (BattleCard* card : consumed) enabled.Set(card, true);

    PrepareCardsConsumed(warrior, path, consumed, enabled);
    BeforeCardsConsumed(warrior, path, consumed);
    for (BattleCard* card : consumed) {
        if (enabled.At(card)) card->ExecuteOn(warrior);
    }
    RemoveBattleCards(consumed);
    OnCardsConsumed(warrior, path, consumed);
    BattleGauges gauges(*this);
    AfterCardsConsumed(warrior, path, consumed, gauges);

    ApplyPotions(warrior, consumed, gauges, false);
    CheckPatternTrigger(warrior, path, consumed);
}

void BattlePVE::ApplyPotions(Warrior* warrior, const BattleCards& consumed, WalkGauges& gauges, bool forecast) {
    if (!Allows(BeforeGetDrugEffect, warrior)) return;

    // One list of each for the three rounds: each round starts them afresh, in the room of the one before.
    auto effectsLoan = ThreadSpares<CardEffects>().Borrow();
    auto targetsLoan = ThreadSpares<Warriors>().Borrow();
    CardEffects& effects = *effectsLoan;
    Warriors& targets = *targetsLoan;
    using EffectsHook = decltype(GetDrugEffect);
    using TargetsHook = decltype(BeforeGetDrugTarget);
    struct Round {
        const EffectsHook* Effects;
        const TargetsHook* Targets;
    };
    // A loop rather than a call for each round: a walk and every forecast of one make all three.
    const std::array rounds{
        Round{forecast ? &SimGetDrugEffect : &GetDrugEffect, &BeforeGetDrugTarget},
        Round{forecast ? &SimGetPoisonEffect : &GetPoisonEffect, &BeforeGetPoisonTarget},
        Round{forecast ? &SimGetCatalyzerEffect : &GetCatalyzerEffect, &BeforeGetCatalyzerTarget},
    };
    for (const Round& round : rounds) {
        effects.clear();
        (*round.Effects)(warrior, consumed, effects, gauges);
        targets.clear();
        if (!warrior->IsDead()) targets.push_back(warrior);
        (*round.Targets)(warrior, targets);
        for (const auto& effect : effects) {
            for (Warrior* target : targets) effect(target, gauges);
        }
    }
}

WalkEstimate BattlePVE::EstimateWalk(Warrior* walker, const Path& walk) {
    const auto steps = std::min(std::ssize(walk) / 2, std::ssize(AvailableCards));
    const Cell end = walk.size() >= 2 ? Cell{walk[walk.size() - 2], walk.back()} : walker->Pos();
    WalkTally tally(*this, *walker, end);
    if (walker->Team != PlayerIndex || steps <= 0) return {tally.Energy(), tally.ES(*walker), tally.ES(*walker)};

    // The steps of `OnAfterMoveOnPath`, each rule asked through its Sim twin. The cards' own effects are only energy
    // and shield, so they are poured straight into the tally. The cards taken and enabled are worked out as there, in
    // line: a function that both call, even forced in line, cost every walk and forecast a few instructions.
    auto consumedLoan = ThreadSpares<BattleCards>().Borrow();
    auto enabledLoan = ThreadSpares<CardsEnabled>().Borrow();
    BattleCards& consumed = *consumedLoan;
    CardsEnabled& enabled = *enabledLoan;
    consumed.assign(AvailableCards.begin(), AvailableCards.begin() + steps);
    enabled.Reserve(consumed.size());
    for (BattleCard* card : consumed) enabled.Set(card, true);
    PrepareCardsConsumed(walker, walk, consumed, enabled);
    for (BattleCard* card : consumed) {
        if (!enabled.At(card)) continue;
        // Each kind of card is one final class with a name of its own, so the name tells the kind: cheaper than a
        // cast or a comparison of types, which compares their names as strings, and forecasts are asked for at
        // every walk that a player weighs.
        if (card->Name == BattleCardEN::TypeName) tally.AddEN(card->IdolValue);
        if (card->Name == BattleCardES::TypeName)
            tally.AddES(walker, static_cast<const BattleCardES*>(card)->CalculateDEs(walker));
    }
    SimAfterCardsConsumed(walker, walk, consumed, tally);
    ApplyPotions(walker, consumed, tally, true);
    const int beforeItem = tally.ES(*walker);
    // The map item that the walk ends on is picked up next, as `UseItem2` allows it to be.
    if (const auto* item = Map().GetAt<ItemOnMap>(end.X, end.Y);
        item && !Map().GetAt<EscapePort>(end.X, end.Y) &&
        (item->OnlyOnce() || Matches(Map().Tiles(end.X, end.Y), TileType::Ground))) {
        tally.GiveBuff(item->BuffType, walker);
    }
    return {tally.Energy(), tally.ES(*walker), beforeItem};
}

WalkEstimate BattlePVE::EstimatePickUp(Warrior* unit, const ItemOnMap& item, Cell cell) {
    WalkTally tally(*this, *unit, cell);
    const int before = tally.ES(*unit);
    tally.GiveBuff(item.BuffType, unit);
    return {tally.Energy(), tally.ES(*unit), before};
}

int BattlePVE::PrepareDrugScaleHP() {
    int mult = 100;
    Action_PrepareDrugScaleHP(mult);
    return std::max(mult, 0);
}

} // namespace Quorin
