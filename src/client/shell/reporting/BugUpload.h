#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "framework/bytes/Bytes.h"

namespace Quorin {

class BattleReplay;

enum class ErrorInfoType { Data, Img, ErrorLog, OpLog, HestleLog };

/// What goes to the bug-report server, and how.
namespace BugUpload {

struct Attachment {
    ErrorInfoType Type;
    std::string Name;
    std::filesystem::path File;
};

/// The count of files, each file's type, name and bytes, and the replay behind its length. Whatever is not a regular
/// file is left out.
Bytes BuildPayload(const std::vector<Attachment>& attachments, const BattleReplay* replay);

struct Outcome {
    /// Some address took every byte.
    bool Sent = false;
    /// For the log, which only the main thread may write.
    std::vector<std::string> Messages;
};

/// Tries each IPv4 address in turn. It blocks, and touches nothing but its arguments.
Outcome Send(const std::vector<std::string>& addresses, int port, const Bytes& payload);

} // namespace BugUpload
} // namespace Quorin
