#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Quorin::Sim {

/// A set of short names that is asked far more often whether it holds one than it is given a new one: a report notes
/// the ID of every effect as it comes and goes, tens of thousands of times, and nearly always one it has already. Open
/// addressing over one array, with a hash read eight bytes at a time; its order is that of the hashes, so it only
/// ever answers whether it holds a name.
class NameSet {
public:
    /// Whether the name was new.
    bool Insert(std::string_view name) {
        const std::uint64_t hash = Hash(name);
        if (!slots.empty() && slots[Find(name, hash)].Used) return false;
        Add(name, hash);
        return true;
    }

    bool Contains(std::string_view name) const { return !slots.empty() && slots[Find(name, Hash(name))].Used; }

    std::size_t Size() const { return count; }

private:
    struct Slot {
        std::string Name;
        std::uint64_t Hash = 0;
        bool Used = false;
    };

    static std::uint64_t Hash(std::string_view name) {
        constexpr std::uint64_t Multiplier = 0x9E3779B97F4A7C15;
        std::uint64_t hash = name.size() * Multiplier;
        for (std::size_t at = 0; at + 8 <= name.size(); at += 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, name.data() + at, 8);
            hash = (hash ^ word) * Multiplier;
            hash ^= hash >> 29;
        }
        // The last eight bytes, some read twice, for a name that has them; byte by byte for a shorter one.
        std::uint64_t tail = 0;
        if (name.size() >= 8) {
            std::memcpy(&tail, name.data() + name.size() - 8, 8);
        } else {
            for (std::size_t byte = 0; byte < name.size(); ++byte) {
                tail |= std::uint64_t{static_cast<unsigned char>(name[byte])} << (8 * byte);
            }
        }
        hash = (hash ^ tail) * Multiplier;
        return hash ^ (hash >> 32);
    }

    /// The slot that holds the name, or the empty one where it would go. There is always an empty slot.
    std::size_t Find(std::string_view name, std::uint64_t hash) const {
        const std::size_t mask = slots.size() - 1;
        for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
            const Slot& slot = slots[at];
            if (!slot.Used || (slot.Hash == hash && slot.Name == name)) return at;
        }
    }

    /// Out of line, so that asking for a name already held, as nearly every call does, stays short.
    [[gnu::noinline]] void Add(std::string_view name, std::uint64_t hash) {
        if (2 * (count + 1) > slots.size()) Grow();
        slots[Find(name, hash)] = {std::string(name), hash, true};
        ++count;
    }

    void Grow() {
        std::vector<Slot> old = std::exchange(slots, std::vector<Slot>(slots.empty() ? 64 : 2 * slots.size()));
        for (Slot& slot : old) {
            if (slot.Used) slots[Find(slot.Name, slot.Hash)] = std::move(slot);
        }
    }

    std::vector<Slot> slots;
    std::size_t count = 0;
};

} // namespace Quorin::Sim
