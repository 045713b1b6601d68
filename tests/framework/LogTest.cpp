/*
 * Checks that a listener to failures gets errors and exceptions but no plain messages or warnings,
 * and that it alone does not make `Log::Heard` true; a listener to `Log::Received` does.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/Log.h"

namespace Quorin {
namespace {

TEST(Log, FailuresAreHeardWithoutThePlainMessages) {
    std::vector<std::string> heard;
    Subscriptions listening;
    listening.Listen(Log::Failures(), [&](std::string_view message, LogType) { heard.emplace_back(message); });
    EXPECT_FALSE(Log::Heard());

    Log::Info("plain");
    Log::Warning("warned");
    Log::Error("failed");
    Log::Exception(std::runtime_error("thrown"));
    EXPECT_EQ(heard, (std::vector<std::string>{"failed", "thrown"}));

    Subscriptions all;
    all.Listen(Log::Received(), [](std::string_view, std::string_view, LogType) {});
    EXPECT_TRUE(Log::Heard());
}

} // namespace
} // namespace Quorin
