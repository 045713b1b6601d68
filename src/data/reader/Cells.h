#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The forms that the text of a table's cell can take.
namespace Quorin::Cells {

std::string_view Trim(std::string_view text);
/// Keeps empty pieces, so the empty text gives one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Replace(std::string text, std::string_view from, std::string_view to);

/// An optional sign and decimal digits, with white space around them if need be.
std::optional<int> TryInt(std::string_view text);
int Int(std::string_view text);
std::optional<double> TryNumber(std::string_view text);

/// Pieces joined by '&'. The empty cell is the empty list.
std::vector<std::string> List(std::string_view cell);
std::vector<int> IntList(std::string_view cell);

} // namespace Quorin::Cells
