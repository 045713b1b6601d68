#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// What the player has done since the last battle began. It stays in memory until a bug report needs it.
namespace Quorin::PlayerOpLog {

void AddLog(std::string_view line);
void ClearLog();
const std::string& Log();

std::filesystem::path LogFilePath(const std::filesystem::path& dataFolder);
/// The text after its byte count, which takes seven bits a byte, lowest first: the form of a bug report's texts.
std::string LengthPrefixed(const std::string& text);
void SaveLog(const std::filesystem::path& dataFolder);

} // namespace Quorin::PlayerOpLog
