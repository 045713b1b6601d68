#pragma once

#include <filesystem>

namespace Quorin {

/// From now on a fatal signal or an uncaught exception writes its cause and the call stack to `file` before the
/// process dies. Nothing is sent anywhere.
void InstallCrashHandler(const std::filesystem::path& file);

} // namespace Quorin
