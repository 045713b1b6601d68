#pragma once

#include "framework/bytes/Bytes.h"
#include "framework/bytes/ISerializable.h"
#include "progression/profile/Player.h"

namespace Quorin {

/// A record as it is stored.
Bytes BytesOf(const ISerializable& record);

/// A profile as both sides hold it, for comparing the client's copy with the server's. Leaves out what only one side
/// knows: the server draws the hard-core seed, and the client's battle notes a boss's forms.
Bytes SharedBytesOf(Player& p);

} // namespace Quorin
