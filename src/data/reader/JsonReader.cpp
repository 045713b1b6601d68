/*
 * Runs the typed readers over a parsed tree and tracks the member names that lead to the current
 * value, so that errors and remarks can say where they arose.
 */
#include "data/reader/JsonReader.h"

#include <fmt/ranges.h>

#include <set>

namespace Quorin {

void JsonReader::Run(std::string_view text, const std::function<void(const Json&)>& read) {
    const Json json = Json::Parse(text);
    try {
        read(json);
    } catch (const std::exception& error) {
        if (trail.empty()) throw;
        // `trail` holds views of names inside `json`, so the message must be made while `json`
        // still lives.
        throw std::runtime_error(Trail(0) + ": " + error.what());
    }
}

void JsonReader::ForEachMember(const Json& json, const std::function<void(const std::string&, const Json&)>& read) {
    std::set<std::string_view> seen;
    for (const auto& [name, member] : json.AsObject()) {
        // Pushed before the remark, which needs a trail that is not empty.
        trail.push_back(name);
        if (onRemark && !seen.insert(name).second) Remark("stands twice");
        read(name, member);
        trail.pop_back();
    }
}

void JsonReader::Remark(const std::string& remark) const {
    if (!onRemark) return;
    // With the trail a, b, c the remark is filed under a and begins with "member b.c".
    onRemark(std::string(trail.front()), trail.size() > 1 ? "member " + Trail(1) + " " + remark : remark);
}

std::string JsonReader::Trail(std::size_t from) const {
    return fmt::to_string(fmt::join(trail.begin() + static_cast<std::ptrdiff_t>(from), trail.end(), "."));
}

} // namespace Quorin
