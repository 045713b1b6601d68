#pragma once

#include <functional>
#include <string>
#include <vector>

#include "progression/profile/Player.h"
#include "support/client/HeadlessGame.h"

namespace Quorin {

/// Lays a destiny card on the current floor of both copies of the profile, starting a run if there is none.
PlayerInfo& DealCard(HeadlessGame& game, const std::string& cardID,
                     const std::function<void(PlayerInfo&)>& change = {});
/// Opens the screen that the current card is at.
void OpenCurrentCard(HeadlessGame& game);
/// Clicks an event of the card on show, and waits for what follows.
void ChooseEvent(CardEventEnums event);
/// All three in turn.
PlayerInfo& VisitCard(HeadlessGame& game, const std::string& cardID, CardEventEnums event,
                      const std::function<void(PlayerInfo&)>& change = {});
/// Lets a transition or a fanfare end.
void Settle();

void Kill(PlayerInfo& run, int heroIndex);
/// Leaves the run just these pieces, with none equipped.
void Carry(PlayerInfo& run, const std::vector<std::string>& equipIDs);

} // namespace Quorin
