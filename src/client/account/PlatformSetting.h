#pragma once

#include <string>
#include "framework/SingleInstance.h"

namespace Quorin {

/// Addresses that an installation may set. While they are empty, nothing leaves the machine.
struct PlatformSetting : SingleInstance<PlatformSetting> {
    /// IPv4 literals, tried in this order.
    std::string BugReporterIP;
    std::string SecondBugReporterIP;
    int BugReportPort = 6563;
};

} // namespace Quorin
