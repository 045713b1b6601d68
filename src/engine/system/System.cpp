/*
 * Sets up the data folder and what depends on it, and answers for identity, language and web
 * pages. The constructor relies on the order of the members: DataFolder comes first, so the folder
 * exists before Preferences reads its file there.
 */
#include "engine/system/System.h"

#include <random>

#include <fmt/format.h>

#include "engine/system/Browser.h"
#include "engine/system/Device.h"
#include "framework/Files.h"
#include "framework/Log.h"

namespace Quorin {
namespace {

// Made absolute, so that a later change of working directory does not move it.
std::filesystem::path Prepare(const std::filesystem::path& wanted) {
    auto folder = wanted.empty() ? Device::DefaultDataFolder() : std::filesystem::absolute(wanted);
    std::filesystem::create_directories(folder);
    // Slots and their task books lie two levels down, in data/<account>/; whatever else the game writes lies above.
    Files::RemoveTemporaries(folder, 2);
    return folder;
}

} // namespace

System::System(const std::filesystem::path& dataFolder)
    : DataFolder(Prepare(dataFolder)),
      Preferences(DataFolder / "preferences.json"),
      SystemLanguage(Device::Language()),
      Browser(LaunchBrowser) {}

void System::SetCurrentLanguage(std::string name) {
    if (name == language) return;
    // Stored before the event, so listeners already read the new name.
    language = std::move(name);
    LanguageChanged();
}

std::string System::DeviceId() {
    constexpr std::string_view key = "DeviceId";
    auto id = Preferences.GetString(key);
    if (id.empty()) {
        std::random_device random;
        // Padding keeps each word at eight digits, so 0x1f adds "0000001f" and four words make 32.
        for (int word = 0; word < 4; ++word) id += fmt::format("{:08x}", random());
        Preferences.SetString(key, id);
    }
    return id;
}

bool System::OpenUrl(const std::string& url) const {
    // A refused address never reaches Browser. Refusal and a failed start share the warning.
    if (IsWebAddress(url) && Browser(url)) return true;
    Log::Warning(fmt::format("could not open \"{}\"", url));
    return false;
}

} // namespace Quorin
