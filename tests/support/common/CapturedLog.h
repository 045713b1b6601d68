#pragma once

#include <string>
#include <vector>

#include "framework/Log.h"

namespace Quorin {

/// Collects what is logged while it lives.
class CapturedLog {
public:
    CapturedLog() { subscriptions.Listen(Log::Received(), this, &CapturedLog::Record); }

    std::vector<std::string> Messages;
    std::vector<std::string> Warnings;
    /// All that would become a bug report: errors, assertions and exceptions.
    std::vector<std::string> Errors;

private:
    void Record(std::string_view message, std::string_view, LogType type) {
        (type == LogType::Log ? Messages : type == LogType::Warning ? Warnings : Errors).emplace_back(message);
    }

    Subscriptions subscriptions;
};

} // namespace Quorin
