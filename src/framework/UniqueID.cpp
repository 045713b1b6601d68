#include "framework/UniqueID.h"

#include <fmt/format.h>
#include <openssl/rand.h>

#include <array>
#include <stdexcept>

#include "framework/Clock.h"

namespace Quorin::UniqueID {

std::string Create(const Clock& clock) {
    using namespace std::chrono;
    // Tools play battles on several threads, and a battle compares only the IDs that it made itself.
    thread_local std::uint64_t lastSecond = 0;
    thread_local std::uint64_t counter = 0;

    const auto elapsed = duration_cast<seconds>(clock.LocalNow() - local_days(2020y / January / 1));
    const auto second = static_cast<std::uint64_t>(elapsed.count());
    counter = second == lastSecond ? counter + 1 : 0;
    lastSecond = second;
    return fmt::format("{}_{}", second, counter);
}

std::string Create() {
    return Create(SystemClock());
}

std::string Creat32() {
    std::array<unsigned char, 16> bytes{};
    if (RAND_bytes(bytes.data(), bytes.size()) != 1) throw std::runtime_error("no random bytes for a GUID");
    // The version and variant bits that mark a GUID as random.
    bytes[6] = (bytes[6] & 0x0F) | 0x40;
    bytes[8] = (bytes[8] & 0x3F) | 0x80;
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

} // namespace Quorin::UniqueID
