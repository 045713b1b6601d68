#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Quorin {

/// Told of what a reader lets pass although it is probably a slip, such as an unknown column.
using RemarkHandler = std::function<void(const std::string& row, const std::string& remark)>;

/// The game's tables and texts, addressed by a path without extension: "Config/heros".
class AssetStore {
public:
    /// The assets that came with the program.
    AssetStore();
    explicit AssetStore(std::filesystem::path root) : root(std::move(root)) {}

    std::optional<std::string> Load(const std::string& path) const;
    /// "Config/" + name. The name of a missing one is logged.
    std::optional<std::string> LoadConfig(const std::string& name) const;
    /// The path of a client table in the language's folder, or in the Chinese one when that has none.
    std::string ClientConfigPath(const std::string& name, const std::string& languageFolder) const;

    /// The file behind a path, relative to the root.
    std::optional<std::string> FileOf(const std::string& path) const;
    /// The names of a folder's assets, sorted.
    std::vector<std::string> List(const std::string& folder) const;

    /// Puts a text in an asset's place; none hides the asset.
    void Override(const std::string& path, std::optional<std::string> text) { overrides[path] = std::move(text); }

    /// Unset in the game: the readers are lenient, and only the data checker listens.
    std::function<void(const std::string& path, const std::string& row, const std::string& remark)> OnRemark;
    RemarkHandler RemarksOn(const std::string& path) const;

private:
    std::filesystem::path root;
    std::map<std::string, std::optional<std::string>> overrides;
};

} // namespace Quorin
