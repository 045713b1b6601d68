#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/system/Preferences.h"
#include "framework/Event.h"
#include "framework/SingleInstance.h"

namespace Quorin {

/// The game's place on this machine: its data folder, preferences, identity and language.
class System : public SingleInstance<System> {
public:
    /// Creates the folder if need be. An empty path means the user's usual one.
    explicit System(const std::filesystem::path& dataFolder);

    const std::filesystem::path DataFolder;
    Quorin::Preferences Preferences;

    /// As `Device::Language` names it.
    std::string SystemLanguage;

    /// The language that the game is shown in: "English" or "Chinese (Simplified)".
    const std::string& CurrentLanguage() const { return language; }
    /// Raises `LanguageChanged` if it is another.
    void SetCurrentLanguage(std::string name);
    Event<> LanguageChanged;

    /// 32 hexadecimal digits, drawn once for this data folder. They say nothing about the machine.
    std::string DeviceId();

    /// Shows a web page in the user's browser. Any other kind of address is refused, with a warning.
    bool OpenUrl(const std::string& url) const;
    /// What `OpenUrl` starts; a test puts its own here.
    std::function<bool(const std::string&)> Browser;

private:
    std::string language = "English";
};

} // namespace Quorin
