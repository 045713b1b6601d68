#pragma once

#include <filesystem>
#include <functional>

namespace Quorin {

class IReadableBuffer;

/// What the task file and the achievement file share: both are written in the middle of a battle, so trouble with
/// either must stop nothing and destroy nothing.
class ProgressFile {
public:
    /// False for a file that is missing, or that `read` throws on. Such a one is logged and kept under another name.
    static bool Read(const std::filesystem::path& path, const std::function<void(IReadableBuffer&)>& read);

    /// Logs what `save` throws, but only the first of a series of failures: each error raises a bug report.
    void TrySave(const std::function<void()>& save);

private:
    bool failing = false;
};

} // namespace Quorin
