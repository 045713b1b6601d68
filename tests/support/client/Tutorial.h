#pragma once

#include <string_view>

#include "client/screens/guide/UIGuide.h"

/// A pupil who knows nothing of the guide table, and does whatever the screen points at.
namespace Quorin::Tutorial {

/// Null while none runs.
UIGuide* Running();
/// Waits until the present row wants something of the player. Throws if it never does.
void AwaitTurn();
/// Gives it that, and waits for the next row. Throws if none comes.
void PlayRow();
/// Whether the present row shows what it wants of the player.
bool IsWaiting();
/// Does that once, and returns as soon as it has been sent.
void Obey();
/// Plays up to the first row from here that has that `optarget`, and awaits its turn.
void PlayTo(std::string_view target);
void PlayToEnd();

} // namespace Quorin::Tutorial
