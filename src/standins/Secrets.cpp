#include "standins/Secrets.h"

#include <fmt/ranges.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <span>

#include "framework/Assert.h"

namespace Quorin::Secrets {
namespace {

// The costs of scrypt. Stored hashes depend on them.
constexpr std::uint64_t Rounds = 1 << 15, BlockSize = 8, Lanes = 3;
constexpr std::uint64_t MemoryLimit = 64 << 20;

std::string Hex(std::span<const unsigned char> bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

} // namespace

std::string RandomToken() {
    std::array<unsigned char, 16> bytes{};
    FC::Assert(RAND_bytes(bytes.data(), bytes.size()) == 1, "no random numbers are to be had");
    return Hex(bytes);
}

std::string HashPassword(std::string_view password, std::string_view salt) {
    std::array<unsigned char, 32> hash{};
    const int done =
        EVP_PBE_scrypt(password.data(), password.size(), reinterpret_cast<const unsigned char*>(salt.data()),
                       salt.size(), Rounds, BlockSize, Lanes, MemoryLimit, hash.data(), hash.size());
    FC::Assert(done == 1, "cannot hash a password");
    return Hex(hash);
}

bool Same(std::string_view first, std::string_view second) {
    return first.size() == second.size() && CRYPTO_memcmp(first.data(), second.data(), first.size()) == 0;
}

std::string Digest(std::string_view text) {
    std::array<unsigned char, 32> digest{};
    const int done = EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_sha256(), nullptr);
    FC::Assert(done == 1, "cannot compute a digest");
    return Hex(digest);
}

} // namespace Quorin::Secrets
