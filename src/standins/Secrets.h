#pragma once

#include <string>
#include <string_view>

/// All results are hexadecimal digits. A failure of the cryptographic library throws.
namespace Quorin::Secrets {

/// 128 unguessable bits.
std::string RandomToken();
/// Slow on purpose.
std::string HashPassword(std::string_view password, std::string_view salt);
/// Takes the same time wherever they differ.
bool Same(std::string_view first, std::string_view second);
/// Makes a file name of any text.
std::string Digest(std::string_view text);

} // namespace Quorin::Secrets
