/*
 * Deals, clears away and makes room for the cards of one team, by answering battle events. Each
 * rule compares the event's team or unit with its own Team and ignores the rest. The cards and the
 * stash themselves are changed through BT().
 */
#include "battle/pve/CardRules.h"

#include "battle/pve/BattlePVE.h"
#include "battle/units/Hero.h"
#include "battle/units/WarriorEx.h"
#include "framework/collections/Spares.h"

namespace Quorin {

void GenCards::OnAttached() {
    Listen(Battle().StartNextRoundGenCard, &GenCards::Deal);
}

void GenCards::Deal(int team) {
    if (team != Team) return;

    // The random cards are drawn first but dealt last, so a full hand drops them before the heroes' own.
    auto random = ThreadSpares<BattleCards>().Borrow();
    Battle().GenRandomCardsPerRound(team, *random);
    auto heroes = ThreadSpares<std::vector<Hero*>>().Borrow();
    Map().GetAllHerosOfTeam(team, *heroes);
    *heroes = WarriorEx::SortWarrior(std::move(*heroes));
    auto cards = ThreadSpares<BattleCards>().Borrow();
    // Each call appends to the same list, so the cards follow the order of the sorted heroes.
    for (Hero* hero : *heroes) BT().GenCardPerRoundByHero(*cards, hero);
    cards->insert(cards->end(), random->begin(), random->end());
    BT().AddBattleCards(*cards);
}

void DisassembleCards::OnAttached() {
    Listen(Battle().BeforeActionDone, &DisassembleCards::DissambleCards);
}

void DisassembleCards::DissambleCards(int team) {
    if (team == Team) BT().DisassembleCards(team);
}

void StashedCardsNum::OnAttached() {
    // The number is the total of slots, not a difference, so a second Ward still leaves two.
    Listen(Battle().AfterAddWarrior, [this](int, int, Warrior* unit) { ChangeIfWard(unit, 2); });
    Listen(Battle().AfterWarriorRemoved, [this](Warrior* unit) { ChangeIfWard(unit, 1); });
}

void StashedCardsNum::ChangeIfWard(const Warrior* unit, int slots) {
    if (unit->Team == Team && unit->ID == "Ward") BT().ChangeStashedNum(slots);
}

} // namespace Quorin
