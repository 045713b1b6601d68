/*
 * Gathers the machine's model, system, language and data folder from system files and environment
 * variables. Model and Language fall back to a fixed answer when they learn nothing, while
 * DefaultDataFolder throws.
 */
#include "engine/system/Device.h"

#include <sys/utsname.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include <fmt/format.h>

namespace Quorin::Device {
namespace {

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The first variable that is not empty decides. Its encoding, modifier and further choices are cut
// off: "de_DE.UTF-8" gives "de_DE", and "zh_TW:en" gives "zh_TW".
std::string UserLocale() {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const auto value = Variable(name); !value.empty()) return value.substr(0, value.find_first_of(":.@"));
    }
    return "C";
}

} // namespace

std::string Model() {
    std::string model;
    // An unreadable file leaves `model` empty, which leads to "PC".
    std::getline(std::ifstream("/sys/class/dmi/id/product_name"), model);
    return model.empty() ? "PC" : model;
}

std::string OperatingSystem() {
    utsname system{};
    uname(&system);
    return fmt::format("{} {} {}", system.sysname, system.release, system.machine);
}

std::string Language() {
    const auto locale = UserLocale();
    // Tested before the region is cut off, or these would end up as simplified Chinese with every
    // other "zh".
    if (locale == "zh_TW" || locale == "zh_HK" || locale == "zh_MO") return "ChineseTraditional";
    const auto language = locale.substr(0, locale.find('_'));
    if (language == "zh") return "ChineseSimplified";
    return language == "en" || language == "C" || language == "POSIX" ? "English" : "Unknown";
}

std::filesystem::path DefaultDataFolder() {
    // An unset variable gives an empty path, which is not absolute, so one test covers unset,
    // empty and relative values.
    if (const std::filesystem::path data = Variable("XDG_DATA_HOME"); data.is_absolute()) return data / "quorin";
    if (const std::filesystem::path home = Variable("HOME"); home.is_absolute()) return home / ".local/share/quorin";
    throw std::runtime_error("there is no home folder to keep saved games in; name a folder with --data-dir");
}

} // namespace Quorin::Device
