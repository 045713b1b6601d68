#include "battle/rules/Belongings.h"

namespace Quorin {

namespace {

/// About what a battle of a few units makes while it is built.
constexpr std::size_t FirstEntries = 128;

} // namespace

Belongings::Belongings() {
    entries.reserve(FirstEntries);
}

Belongings::~Belongings() {
    // The newest first, as each was made with the older ones about it. No destructor acts on the battle.
    while (!entries.empty()) {
        const Entry entry = entries.back();
        entries.pop_back();
        if (entry.Object) entry.Destroy(entry.Object);
    }
}

void* Belongings::Room(std::size_t size, std::size_t alignment) {
    used = (used + alignment - 1) / alignment * alignment;
    if (used + size > BlockSize) {
        blocks.push_back(std::make_unique_for_overwrite<std::byte[]>(BlockSize));
        used = 0;
    }
    void* room = blocks.back().get() + used;
    used += size;
    return room;
}

} // namespace Quorin
