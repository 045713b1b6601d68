/*
 * Restricts card exchanges in the tutorial battle to the one in Pos, and passes on the news when
 * an exchange has happened. It also reports the death of one warrior the lesson does not expect to
 * lose.
 */
#include "client/screens/guide/GuideExchangeCardBuff.h"

#include "battle/pve/BattlePVE.h"
#include "battle/units/Warrior.h"
#include "client/shell/reporting/BugReporter.h"

namespace Quorin {

void GuideExchangeCardBuff::OnAttached() {
    Listen(BT().PrepareBattleCardsExchange, &GuideExchangeCardBuff::OnPrepareBattleCardsExchange);
    Listen(BT().AfterBattleCardsExchange, &GuideExchangeCardBuff::SuccessChange);
    Listen(BT().AfterWarriorDead, &GuideExchangeCardBuff::Bt_AfterWarriorDead);
    BattleBuff::OnAttached();
}

void GuideExchangeCardBuff::OnPrepareBattleCardsExchange(int g1, int n1, int g2, int n2, std::string& cancel) {
    // Order counts: 0, 3, 0, 2 passes once Forbid is off, but the reverse, 0, 2, 0, 3, is
    // cancelled. An allowed exchange leaves `cancel` untouched.
    if (Forbid || std::array{g1, n1, g2, n2} != Pos) cancel = "ForbidByGuide";
}

void GuideExchangeCardBuff::SuccessChange() {
    if (Action_SuccessChange) Action_SuccessChange();
}

void GuideExchangeCardBuff::Bt_AfterWarriorDead(Warrior* dead) {
    if (dead->ID == "Melissa") BugReporter::SaveAndSendError("Melissa dead unexpectly");
}

} // namespace Quorin
