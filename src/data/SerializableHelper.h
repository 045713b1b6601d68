#pragma once

#include "data/HeroInfo.h"
#include "framework/bytes/IReadableBuffer.h"
#include "framework/bytes/IWriteableBuffer.h"

namespace Quorin::SerializableHelper {

/// Only its ID and level.
inline void WriteHero(IWriteableBuffer& buffer, const HeroInfo& hero) {
    buffer.Write(hero.ID);
    buffer.Write(hero.Lv);
}

/// Reads nothing, and leaves the hero as it is.
inline void ReadHero(IReadableBuffer&, HeroInfo&) {}

} // namespace Quorin::SerializableHelper
