/*
 * Finds tables and texts by path, first among the overrides in memory and then as files under the
 * root. Load, ClientConfigPath and List respect the overrides, while FileOf looks at the disk
 * alone.
 */
#include "data/AssetStore.h"

#include <set>

#include "framework/Files.h"
#include "framework/Log.h"

namespace Quorin {

AssetStore::AssetStore() : AssetStore(Files::InstallFolder() / "assets") {}

std::optional<std::string> AssetStore::Load(const std::string& path) const {
    // An override without a text also ends the search here, so a hidden asset is not read from
    // disk.
    if (const auto found = overrides.find(path); found != overrides.end()) return found->second;
    const auto file = FileOf(path);
    return file ? Files::ReadText(root / *file) : std::nullopt;
}

std::optional<std::string> AssetStore::LoadConfig(const std::string& name) const {
    auto text = Load("Config/" + name);
    if (!text) Log::Info(name);
    return text;
}

std::string AssetStore::ClientConfigPath(const std::string& name, const std::string& languageFolder) const {
    const std::string path = "ClientConfig/" + languageFolder + "/" + name;
    const auto found = overrides.find(path);
    const bool exists = found != overrides.end() ? found->second.has_value() : FileOf(path).has_value();
    return exists ? path : "ClientConfig/cn/" + name;
}

std::optional<std::string> AssetStore::FileOf(const std::string& path) const {
    // The .json file wins when both exist.
    for (const char* extension : {".json", ".csv"}) {
        if (std::filesystem::is_regular_file(root / (path + extension))) return path + extension;
    }
    return std::nullopt;
}

std::vector<std::string> AssetStore::List(const std::string& folder) const {
    // A set, so a name that has both extensions is listed once, and in order.
    std::set<std::string> names;
    // With an error code, a missing folder gives an empty loop instead of an exception.
    std::error_code noSuchFolder;
    for (const auto& entry : std::filesystem::directory_iterator(root / folder, noSuchFolder)) {
        std::string name = entry.path().stem().string();
        if (FileOf(folder + "/" + name)) names.insert(std::move(name));
    }
    for (const auto& [path, text] : overrides) {
        if (!path.starts_with(folder + "/")) continue;
        const std::string name = path.substr(folder.size() + 1);
        if (text) {
            names.insert(name);
        } else {
            names.erase(name);
        }
    }
    return {names.begin(), names.end()};
}

RemarkHandler AssetStore::RemarksOn(const std::string& path) const {
    // Without a listener the result is an empty function, which has to be tested before it is
    // called.
    if (!OnRemark) return {};
    // The handler holds copies of the listener and the path, so it does not depend on the store
    // afterwards.
    return
        [handler = OnRemark, path](const std::string& row, const std::string& remark) { handler(path, row, remark); };
}

} // namespace Quorin
