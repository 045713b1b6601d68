#pragma once

#include <string>

namespace Quorin {

class Clock;

namespace UniqueID {

/// "second_counter": the local seconds since 2020 began, and the number of IDs made earlier in that second.
std::string Create(const Clock& clock);
/// The same by the system's clock, for IDs that are only ever compared with each other.
std::string Create();

/// A random GUID as 32 lower-case hexadecimal digits.
std::string Creat32();

} // namespace UniqueID
} // namespace Quorin
