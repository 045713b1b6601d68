#pragma once

#include <filesystem>
#include <string>

/// What the machine and its user's environment say of themselves.
namespace Quorin::Device {

inline constexpr const char* Type = "Desktop";

std::string Model();
std::string OperatingSystem();

/// "ChineseSimplified", "ChineseTraditional", "English" or "Unknown".
std::string Language();

/// "quorin" in the user's XDG data folder.
std::filesystem::path DefaultDataFolder();

} // namespace Quorin::Device
