#include "battle/pve/CardRules.h"

#include "battle/pve/BattlePVE.h"
#include "battle/units/Hero.h"
#include "battle/units/WarriorEx.h"

namespace Quorin {

void GenCards::OnAttached() {
    Listen(Battle().StartNextRoundGenCard, &GenCards::Deal);
}

void GenCards::Deal(int team) {
    if (team != Team) return;

    // The random cards are drawn first but dealt last, so a full hand drops them before the heroes' own.
    const BattleCards random = Battle().GenRandomCardsPerRound(team);
    const std::vector<Hero*> heroes = WarriorEx::SortWarrior(Map().GetAllHerosOfTeam(team));
    BattleCards cards;
    cards.reserve(heroes.size() + random.size());
    for (Hero* hero : heroes) BT().GenCardPerRoundByHero(cards, hero);
    cards.insert(cards.end(), random.begin(), random.end());
    BT().AddBattleCards(std::move(cards));
}

void DisassembleCards::OnAttached() {
    Listen(Battle().BeforeActionDone, &DisassembleCards::DissambleCards);
}

void DisassembleCards::DissambleCards(int team) {
    if (team == Team) BT().DisassembleCards(team);
}

void StashedCardsNum::OnAttached() {
    Listen(Battle().AfterAddWarrior, [this](int, int, Warrior* unit) { ChangeIfWard(unit, 2); });
    Listen(Battle().AfterWarriorRemoved, [this](Warrior* unit) { ChangeIfWard(unit, 1); });
}

void StashedCardsNum::ChangeIfWard(const Warrior* unit, int slots) {
    if (unit->Team == Team && unit->ID == "Ward") BT().ChangeStashedNum(slots);
}

} // namespace Quorin
