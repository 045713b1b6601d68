/*
 * Reads the three JSON lists of a media folder into one sorted map per kind when it is
 * constructed. After that, lookups only search these maps, so the entry pointers they return point
 * into the index and must not outlive it. A lookup by key comes first, and labels are scanned only
 * when no key matches.
 */
#include "engine/assets/MediaIndex.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "framework/Files.h"

namespace Quorin {
namespace {

MediaIndex::Entry ReadEntry(const std::filesystem::path& folder, const std::string& key, const nlohmann::json& json) {
    const auto pivot = json.value("pivot", std::array{0.5f, 0.5f});
    const auto border = json.value("border", std::array<float, 4>{});
    // The list measures the pivot's height from the top and an entry from the bottom, so 0.25
    // becomes 0.75. Only "file" is required: without it `at` throws, and the whole list is given
    // up.
    return {.Key = key,
            .File = folder / json.at("file").get<std::string>(),
            .Labels = json.value("labels", std::vector<std::string>()),
            .Density = json.value("density", 1.0f),
            .Pivot = {pivot[0], 1 - pivot[1]},
            .Border = {border[0], border[1], border[2], border[3]},
            .Atlas = folder / json.value("atlas", ""),
            .Length = json.value("length", 0.0f)};
}

MediaIndex::Entries ReadEntries(const std::filesystem::path& folder, const char* name) {
    MediaIndex::Entries entries;
    try {
        const auto index = nlohmann::json::parse(Files::ReadText(folder / name).value_or("{}"));
        for (const auto& [key, json] : index.items()) entries[key] = ReadEntry(folder, key, json);
    } catch (const nlohmann::json::exception& error) {
        // Rethrown as a `runtime_error` that names the list, since the parser's own message does
        // not say which file it was reading.
        throw std::runtime_error(fmt::format("{}: {}", (folder / name).string(), error.what()));
    }
    return entries;
}

} // namespace

MediaIndex::MediaIndex(const std::filesystem::path& folder) {
    kinds[Kind::Picture] = ReadEntries(folder, "pictures.json");
    kinds[Kind::Skeleton] = ReadEntries(folder, "skeletons.json");
    kinds[Kind::Sound] = ReadEntries(folder, "sounds.json");
}

const MediaIndex::Entry* MediaIndex::Find(Kind kind, std::string_view key) const {
    const std::string_view suffix = kind == Kind::Picture    ? ".png"
                                    : kind == Kind::Skeleton ? "_SkeletonData.asset"
                                                             : "";
    // Entries are found without the suffix: "hero.png" looks up "hero".
    if (key.ends_with(suffix)) key.remove_suffix(suffix.size());
    const auto found = All(kind).find(key);
    return found == All(kind).end() ? nullptr : &found->second;
}

std::vector<const MediaIndex::Entry*> MediaIndex::FindAll(Kind kind, std::string_view keyOrLabel) const {
    // `Find` shortens only its own copy of the text, so labels below are compared in full, suffix
    // included.
    if (const Entry* entry = Find(kind, keyOrLabel)) return {entry};
    std::vector<const Entry*> labelled;
    for (const auto& [key, entry] : All(kind)) {
        if (std::ranges::find(entry.Labels, keyOrLabel) != entry.Labels.end()) labelled.push_back(&entry);
    }
    return labelled;
}

} // namespace Quorin
