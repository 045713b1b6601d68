#pragma once

#include <array>
#include <string>

namespace Quorin {

enum class GameLanguage { SimplifiedChinese, English };

struct LanguageRow {
    /// What the language calls itself.
    std::string_view Key;
    /// The folder of its texts.
    std::string_view Path;
    /// As `System` and `ClientConfig` know it.
    std::string_view LanguageName;
};

/// In the order of `GameLanguage`.
inline constexpr std::array<LanguageRow, 2> LanguageTable{
    {{"简体中文", "cn", "Chinese (Simplified)"}, {"English", "en", "English"}}};

namespace Enums {
/// Chinese for any value but `English`.
std::string GameLanguageToString(GameLanguage language);
} // namespace Enums

namespace LanguageManager {
/// Whether the system's language is any form of Chinese.
bool isChineseVersion();
} // namespace LanguageManager

} // namespace Quorin
