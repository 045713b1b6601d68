/*
 * Gathers lines in one text shared by the whole program, and saves it behind its length, replacing
 * the earlier file.
 */
#include "framework/PlayerOpLog.h"

#include "framework/Files.h"

namespace Quorin::PlayerOpLog {
namespace {

std::string& Text() {
    static std::string text;
    return text;
}

} // namespace

std::string LengthPrefixed(const std::string& text) {
    std::string prefix;
    std::size_t length = text.size();
    // A set high bit says that more length bytes follow: 300 gives 0xAC, then 0x02. Lengths below
    // 128, zero included, take one byte.
    for (; length >= 0x80; length >>= 7) prefix += static_cast<char>(length | 0x80);
    return prefix + static_cast<char>(length) + text;
}

void AddLog(std::string_view line) {
    Text().append(line) += '\n';
}

void ClearLog() {
    Text().clear();
}

const std::string& Log() {
    return Text();
}

std::filesystem::path LogFilePath(const std::filesystem::path& dataFolder) {
    return dataFolder / "playeroplog.txt";
}

void SaveLog(const std::filesystem::path& dataFolder) {
    Files::Replace(LogFilePath(dataFolder), LengthPrefixed(Text()), Files::Durability::Cached);
}

} // namespace Quorin::PlayerOpLog
