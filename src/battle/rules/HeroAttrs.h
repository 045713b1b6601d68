#pragma once

#include <string_view>

namespace Quorin {

/// The bonuses that equipment gives a hero.
struct HeroAttrs {
    int MaxHP = 0;
    /// Hooks see it, but health always grows by `MaxHP`, so that a wounded hero keeps its wounds.
    int HP = 0;
    int MaxES = 0;
    int ATK = 0;
    int POW = 0;
    int ARM = 0;
    int RES = 0;
    int Crit = 0;

    /// For a name that comes from data. An unknown one is logged and ignored.
    void Set(std::string_view name, int value);
};

} // namespace Quorin
