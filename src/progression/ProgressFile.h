#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "progression/server/FakeSessionContainer.h"

namespace Quorin {

class IReadableBuffer;

/// What the task file and the achievement file share: both are written in the middle of a battle, so trouble with
/// either must stop nothing and destroy nothing.
class ProgressFile {
public:
    /// False for a file that is missing, or that `read` throws on. Such a one is logged and kept under another name.
    static bool Read(const std::filesystem::path& path, const std::function<void(IReadableBuffer&)>& read);

    /// Logs what `save` throws, but only the first of a series of failures: each error raises a bug report. The last
    /// failure to write `path` is kept until a save succeeds, so that the player can be told and can try again.
    void TrySave(const std::filesystem::path& path, const std::function<void()>& save);
    const std::optional<SaveFailure>& Failure() const { return failure; }

private:
    std::optional<SaveFailure> failure;
};

} // namespace Quorin
