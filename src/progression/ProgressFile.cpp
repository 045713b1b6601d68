/*
 * Keeps exceptions from reading or writing progress files away from the caller, turning them into
 * a return value, a log entry or a stored failure. A callback parses the bytes, and a file it
 * rejects is set aside and reported to the host.
 */
#include "progression/ProgressFile.h"

#include <fmt/format.h>

#include "framework/Files.h"
#include "framework/Log.h"
#include "framework/bytes/RingBuffer.h"
#include "progression/ProgressionHost.h"

namespace Quorin {

bool ProgressFile::Read(const std::filesystem::path& path, const std::function<void(IReadableBuffer&)>& read) {
    try {
        const auto bytes = Files::ReadBytes(path);
        // A missing file is no damage: nothing is logged or reported.
        if (!bytes) return false;
        RingBuffer reader(*bytes);
        read(reader);
        return true;
    } catch (const std::exception& error) {
        Log::Error(fmt::format("cannot read {}: {}", path.string(), error.what()));
    }
    try {
        ProgressionHost::Instance().ReportDamaged(path, Files::SetAside(path));
    } catch (const std::exception& error) {
        // A folder that refuses this rename refuses the one that would replace the file, too.
        Log::Exception(error);
    }
    return false;
}

void ProgressFile::TrySave(const std::filesystem::path& path, const std::function<void()>& save) {
    try {
        save();
        failure.reset();
    } catch (const std::exception& error) {
        if (!failure) Log::Exception(error);
        // Replaced on each failure, after the test above: three in a row log the first and keep
        // the third.
        failure = SaveFailure::Of(error, path);
    }
}

} // namespace Quorin
