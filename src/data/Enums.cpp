/*
 * Each overload returns a view of a constant table that pairs spellings with numbers. Only the
 * argument's type matters, which is why the templates can pass `E{}` even where 0 has no name, as
 * in `FactionEnum`. The tables are static because a span owns nothing and must not outlive its
 * array. An enumerator left out of its table would be written as digits by `EnumName` and never
 * found by `FindEnum`.
 */
#include "data/Enums.h"

namespace Quorin {

std::span<const Enumerator> Enumerators(GameMode) {
    static constexpr Enumerator names[] = {{"Fixed", 0}, {"Faction", 1}, {"LastBattle", 2}};
    return names;
}

std::span<const Enumerator> Enumerators(Difficulty) {
    // Gallery is 0 and adds no bit to a mask. Mini with Normal makes 5, which has no entry here.
    static constexpr Enumerator names[] = {{"Gallery", 0}, {"Mini", 1}, {"Easy", 2},
                                           {"Normal", 4},  {"Hard", 8}, {"Suffering", 16}};
    return names;
}

std::span<const Enumerator> Enumerators(FactionEnum) {
    static constexpr Enumerator names[] = {
        {"Auland", 1}, {"Chantigard", 2}, {"GuardiansOfNature", 3}, {"AncientCouncil", 4}, {"RavenEye", 5}};
    return names;
}

std::span<const Enumerator> Enumerators(StatueEnum) {
    static constexpr Enumerator names[] = {{"ATK", 0}, {"Coin", 1}, {"ES", 2}, {"EN", 3}, {"PT", 4}};
    return names;
}

std::span<const Enumerator> Enumerators(SceneNameEnum) {
    static constexpr Enumerator names[] = {{"Officer", 0}, {"Inn", 1},   {"Armory", 2}, {"Statue", 3},
                                           {"Faction", 4}, {"Sakia", 5}, {"Train", 6}};
    return names;
}

std::span<const Enumerator> Enumerators(CurrencyType) {
    static constexpr Enumerator names[] = {{"AbyssCoin", 0}, {"Medal", 1}, {"Hiralion", 2}, {"Cipee", 3}};
    return names;
}

std::span<const Enumerator> Enumerators(RaiseRes) {
    // Medal is 0 here but 1 in `CurrencyType`, so the two cannot be cast into each other.
    static constexpr Enumerator names[] = {{"Medal", 0}, {"Cipee", 1}, {"Hiralion", 2}};
    return names;
}

std::span<const Enumerator> Enumerators(EquipType) {
    static constexpr Enumerator names[] = {{"nil", -1}, {"Weapon", 0}, {"Armor", 1}, {"Trinket", 2}, {"Potion", 4}};
    return names;
}

std::span<const Enumerator> Enumerators(EquipPosEnum) {
    static constexpr Enumerator names[] = {{"weapon", 0},       {"def", 1},      {"decorations1", 2},
                                           {"decorations2", 3}, {"medicine", 4}, {"unequip", 5}};
    return names;
}

std::span<const Enumerator> Enumerators(EnchantAttrType) {
    static constexpr Enumerator names[] = {{"Attack", 0}, {"Defence", 1}, {"Blended", 2}, {"Special", 3}};
    return names;
}

} // namespace Quorin
