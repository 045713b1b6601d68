/*
 * Writes a value into the field whose name matches, through a table that pairs each name with a
 * pointer to member.
 */
#include "battle/rules/HeroAttrs.h"

#include <fmt/format.h>

#include <utility>

#include "framework/Log.h"

namespace Quorin {

void HeroAttrs::Set(std::string_view name, int value) {
    static constexpr std::pair<std::string_view, int HeroAttrs::*> fields[] = {
        {"MaxHP", &HeroAttrs::MaxHP}, {"HP", &HeroAttrs::HP},    {"MaxES", &HeroAttrs::MaxES},
        {"ATK", &HeroAttrs::ATK},     {"POW", &HeroAttrs::POW},  {"ARM", &HeroAttrs::ARM},
        {"RES", &HeroAttrs::RES},     {"Crit", &HeroAttrs::Crit}};
    // Names match exactly, case included, and the value replaces what the field held instead of
    // adding to it.
    for (const auto& [known, field] : fields) {
        if (known != name) continue;
        this->*field = value;
        return;
    }
    Log::Info(fmt::format("can not find attr {}", name));
}

} // namespace Quorin
