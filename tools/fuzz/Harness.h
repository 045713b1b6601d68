#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "framework/Event.h"
#include "framework/bytes/Bytes.h"

namespace Quorin::Fuzz {

/// With QUORIN_FUZZ_SEEDS set to a folder, a target writes its seed inputs there from the game's own writers, and
/// leaves. Call it from `LLVMFuzzerInitialize`.
void WriteSeedsIfAsked(const std::function<void(const std::function<void(const std::string&, ByteView)>&)>& write);

/// A new folder under the system's temporary one, removed as the process leaves. One that a crashed process left is
/// removed at the next start, since a target may be run millions of times.
std::filesystem::path TemporaryFolder();

/// A temporary folder for the whole run, and a log that goes nowhere: a reader that refuses its input is expected to
/// say so. Made at the first call, and never destroyed, since libFuzzer leaves by `exit`.
class Workspace {
public:
    static Workspace& Instance();

    const std::filesystem::path Path = TemporaryFolder();

private:
    Workspace();

    Subscriptions quiet;
};

/// Stops the target with a report that libFuzzer keeps, as for a crash.
[[noreturn]] void Fail(const std::string& what);

} // namespace Quorin::Fuzz
