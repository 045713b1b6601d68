/*
 * Computes MD5 digests with OpenSSL and prints their 16 bytes as decimal or hexadecimal text.
 */
#include "framework/text/Md5Utils.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>
#include <stdexcept>

namespace Quorin::Md5Utils {
namespace {

template <class Bytes>
std::array<unsigned char, 16> Digest(Bytes bytes) {
    std::array<unsigned char, 16> digest{};
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr) != 1) {
        throw std::runtime_error("MD5 is not available");
    }
    return digest;
}

} // namespace

std::string MD5(std::string_view text) {
    // Without padding the byte boundaries are lost: bytes 10, 5 and bytes 1, 0, 5 both begin the
    // text with 105.
    return fmt::format("{:d}", fmt::join(Digest(text), ""));
}

std::string MD5Hex(std::string_view text) {
    return fmt::format("{:02x}", fmt::join(Digest(text), ""));
}

std::string MD5Hex(std::span<const std::uint8_t> bytes) {
    return fmt::format("{:02x}", fmt::join(Digest(bytes), ""));
}

} // namespace Quorin::Md5Utils
