/*
 * Checks whether a string is a plausible identity number of 18 or 15 characters by its province
 * code, its date and, for the long form, its check character. Digits are tested before anything is
 * converted, since the later steps rely on them.
 */
#include "client/account/views/IdCard.h"

#include <array>
#include <chrono>
#include <numeric>
#include <string>

namespace Quorin::IdCard {
namespace {

// The x between codes stops a search from matching the end of one and the start of the next, as 12
// would in 1122.
constexpr std::string_view Provinces =
    "11x22x35x44x53x12x23x36x45x54x13x31x37x46x61x14x32x41x50x62x15x33x42x51x63x21x34x43x52x64x65x71x81x82x91";
constexpr std::array Weights{7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
constexpr std::string_view CheckCharacters = "10x98765432";

bool IsNumberOfAProvince(std::string_view digits) {
    return digits.find_first_not_of("0123456789") == std::string_view::npos &&
           Provinces.find(digits.substr(0, 2)) != std::string_view::npos;
}

// std::stoi throws on text that does not start with a number, so callers check for digits first.
int NumberOf(std::string_view digits) {
    return std::stoi(std::string(digits));
}

bool IsDate(int year, std::string_view monthAndDay) {
    const auto date = std::chrono::year(year) / NumberOf(monthAndDay.substr(0, 2)) / NumberOf(monthAndDay.substr(2));
    return year > 0 && date.ok();
}

} // namespace

bool CheckIDCard18(std::string_view id) {
    if (id.size() != 18 || !IsNumberOfAProvince(id.substr(0, 17))) return false;
    if (!IsDate(NumberOf(id.substr(6, 4)), id.substr(10, 4))) return false;
    // Runs over the 17 weights, so the check character stays out of the sum.
    const int sum = std::inner_product(Weights.begin(), Weights.end(), id.begin(), 0, std::plus(),
                                       [](int weight, char digit) { return weight * (digit - '0'); });
    // A sum of 167 leaves 2, and the character at index 2 is x; a capital X is accepted as well.
    return CheckCharacters[sum % 11] == (id.back() == 'X' ? 'x' : id.back());
}

bool CheckIDCard15(std::string_view id) {
    // The century matters only to leap days, and every fourth year of this one has one.
    return id.size() == 15 && IsNumberOfAProvince(id) && IsDate(2000 + NumberOf(id.substr(6, 2)), id.substr(8, 4));
}

} // namespace Quorin::IdCard
