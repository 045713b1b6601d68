/*
 * Gives the name under which the system and the texts know a language, and tells whether the
 * system itself runs in Chinese.
 */
#include "client/shell/app/GameLanguage.h"

#include "engine/system/System.h"

namespace Quorin {

std::string Enums::GameLanguageToString(GameLanguage language) {
    return std::string(LanguageTable[language == GameLanguage::English ? 1 : 0].LanguageName);
}

bool LanguageManager::isChineseVersion() {
    const std::string& name = System::Instance().SystemLanguage;
    return name == "ChineseSimplified" || name == "ChineseTraditional" || name == "Chinese";
}

} // namespace Quorin
