#pragma once

#include <string_view>

/// The resident identity numbers of GB 11643.
namespace Quorin::IdCard {

/// With a check character by ISO 7064 MOD 11-2.
bool CheckIDCard18(std::string_view id);
/// The older form, with two digits for the year and no check character.
bool CheckIDCard15(std::string_view id);

} // namespace Quorin::IdCard
