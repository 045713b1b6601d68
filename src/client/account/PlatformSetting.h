#pragma once

#include <string>

#include "framework/SingleInstance.h"

namespace Quorin {

/// Addresses that an installation may set. While they are empty, nothing leaves the machine.
struct PlatformSetting : SingleInstance<PlatformSetting> {
    /// The store channel's account server. Without an address, the game runs one of its own.
    std::string ChannelServer;
    int ChannelPort = 4218;

    /// IPv4 literals, tried in this order.
    std::string BugReporterIP;
    std::string SecondBugReporterIP;
    int BugReportPort = 6563;

    // Web pages. A link without an address is hidden.
    std::string UserAgreementUrl;
    std::string PrivacyPolicyUrl;
    std::string PlayerGroupUrl;

    // The account server in use, which start-up chooses.
    std::string RemoteServer;
    int srvPort = 4215;
    std::string DatabaseName = "quorin1";
};

} // namespace Quorin
