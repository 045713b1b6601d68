#pragma once

#include <initializer_list>
#include <string>
#include <utility>

namespace Quorin {

/// Why a request was refused. Most are also the key of a text.
namespace Refusal {

/// A challenge's party and equipment cannot be changed.
inline constexpr char FixModeLimit[] = "FixModeLimit";
inline constexpr char General[] = "general";
inline constexpr char LackOfAbyssCoin[] = "LackOfAbyssCoin";
inline constexpr char CannotRevive[] = "CannotRevive";
inline constexpr char GotAllHero[] = "GotAllHero";
inline constexpr char CannotExchange[] = "CannotExchange";
inline constexpr char NoEnchantAttrs[] = "NoEnchantAttrs";
inline constexpr char LackOfFreeTimes[] = "LackOfFreeTimes";
inline constexpr char LackOfIdolFragment[] = "LackOfIdolFragment";
inline constexpr char IdolLevelMax[] = "IdolLevelMax";
/// The server failed while handling the request, which then changed nothing that it could undo.
inline constexpr char ServerError[] = "ServerError";

} // namespace Refusal

/// Sets `reason` to the first refusal that applies, or empties it.
inline bool NoneApplies(std::string& reason, std::initializer_list<std::pair<bool, const char*>> refusals) {
    for (const auto& [applies, key] : refusals) {
        if (!applies) continue;
        reason = key;
        return false;
    }
    reason.clear();
    return true;
}

} // namespace Quorin
