#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Quorin {

/// A map from short names, asked far more often for a name it holds than given a new one: the IDs of skills as they
/// are made, the IDs of effects as a report notes them. Open addressing over one array, with a hash read eight bytes
/// at a time; its order is that of the hashes, so it only ever answers for a name. Adding may move the values.
template <class Value>
class NameMap {
public:
    Value* Find(std::string_view name) {
        if (slots.empty()) return nullptr;
        Slot& slot = slots[SlotOf(name, Hash(name))];
        return slot.Used ? &slot.Held : nullptr;
    }
    const Value* Find(std::string_view name) const { return const_cast<NameMap&>(*this).Find(name); }

    /// Replaces the value of a name it holds.
    Value& Set(std::string_view name, Value value) {
        const std::uint64_t hash = Hash(name);
        if (!slots.empty()) {
            if (Slot& slot = slots[SlotOf(name, hash)]; slot.Used) return slot.Held = std::move(value);
        }
        return Add(name, hash, std::move(value));
    }

    std::size_t Size() const { return count; }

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

private:
    struct Slot {
        std::string Name;
        std::uint64_t Hash = 0;
        bool Used = false;
        Value Held{};
    };

    /// The slot that holds the name, or the empty one where it would go. There is always an empty slot.
    std::size_t SlotOf(std::string_view name, std::uint64_t hash) const {
        const std::size_t mask = slots.size() - 1;
        for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
            const Slot& slot = slots[at];
            if (!slot.Used || (slot.Hash == hash && slot.Name == name)) return at;
        }
    }

    /// Out of line, so that asking for a name already held, as nearly every call does, stays short.
    [[gnu::noinline]] Value& Add(std::string_view name, std::uint64_t hash, Value value) {
        if (2 * (count + 1) > slots.size()) Grow();
        Slot& slot = slots[SlotOf(name, hash)];
        slot = {std::string(name), hash, true, std::move(value)};
        ++count;
        return slot.Held;
    }

    void Grow() {
        std::vector<Slot> old = std::exchange(slots, std::vector<Slot>(slots.empty() ? 64 : 2 * slots.size()));
        for (Slot& slot : old) {
            if (slot.Used) slots[SlotOf(slot.Name, slot.Hash)] = std::move(slot);
        }
    }

    std::vector<Slot> slots;
    std::size_t count = 0;
};

} // namespace Quorin
