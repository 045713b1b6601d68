/*
 * Turns strings into enciphered Base64 and back, and reads and writes text files. `Encrypt` takes
 * a text through bytes and AES to Base64, and `Decrypt` walks the same steps backwards. Both use
 * the shared `KeyCode` as it is at the time of the call, so a text reads back only under the key
 * that enciphered it.
 */
#include "framework/text/XmlUtils.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>
#include <system_error>

#include "framework/Files.h"
#include "framework/Utf8.h"

namespace Quorin::XmlUtils {
namespace {

constexpr std::size_t KeySize = 32;

// The numbers are the direction argument of `EVP_CipherInit`: 1 encrypts and 0 decrypts.
enum class Direction { Decipher = 0, Encipher = 1 };

Bytes Aes(ByteView input, Direction direction) {
    if (KeyCode.size() != KeySize) throw std::runtime_error("KeyCode must be set to 32 characters");
    const Bytes key = StringToUTF8ByteArray(KeyCode);
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Enciphering pads by 1 to 16 bytes, so 16 bytes of input become 32. The buffer leaves room
    // for that and is cut to the real size afterwards.
    Bytes output(input.size() + EVP_MAX_BLOCK_LENGTH);
    int body = 0;
    int tail = 0;
    // `||` fixes the order and stops at the first failure. When deciphering, `EVP_CipherFinal`
    // checks the padding, so a cut text and most wrong keys fail there.
    if (!context ||
        EVP_CipherInit(context.get(), EVP_aes_256_ecb(), key.data(), nullptr, static_cast<int>(direction)) != 1 ||
        EVP_CipherUpdate(context.get(), output.data(), &body, input.data(), static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal(context.get(), output.data() + body, &tail) != 1) {
        throw std::runtime_error("the text does not fit the cipher and its key");
    }
    output.resize(body + tail);
    return output;
}

std::string ToBase64(ByteView bytes) {
    // Each started group of 3 bytes takes 4 characters, and `EVP_EncodeBlock` adds a null
    // terminator: 16 bytes need 18 / 3 * 4 + 1 = 25, of which 24 are returned.
    Bytes text((bytes.size() + 2) / 3 * 4 + 1);
    const int length = EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size()));
    return {text.begin(), text.begin() + length};
}

Bytes FromBase64(std::string_view base64) {
    const Bytes text = StringToUTF8ByteArray(base64);
    const std::unique_ptr<EVP_ENCODE_CTX, decltype(&EVP_ENCODE_CTX_free)> context(EVP_ENCODE_CTX_new(),
                                                                                  EVP_ENCODE_CTX_free);
    if (!context) throw std::bad_alloc();
    EVP_DecodeInit(context.get());
    Bytes bytes(text.size());
    int body = 0;
    int tail = 0;
    // The streaming decoder skips line breaks and writes no bytes for the `=` padding, so `body +
    // tail` is the exact length.
    if (EVP_DecodeUpdate(context.get(), bytes.data(), &body, text.data(), static_cast<int>(text.size())) < 0 ||
        EVP_DecodeFinal(context.get(), bytes.data() + body, &tail) < 0) {
        throw std::runtime_error("the text is not Base64");
    }
    bytes.resize(body + tail);
    return bytes;
}

} // namespace

Bytes StringToUTF8ByteArray(std::string_view text) {
    return {text.begin(), text.end()};
}

std::string UTF8ByteArrayToString(ByteView bytes) {
    return Utf8::Repaired(std::string(bytes.begin(), bytes.end()));
}

void SaveXML(const std::filesystem::path& path, std::string_view text) {
    Files::Replace(path, text, Files::Durability::Cached);
}

std::string LoadXML(const std::filesystem::path& path) {
    if (auto text = Files::ReadText(path)) return std::move(*text);
    throw std::system_error(std::make_error_code(std::errc::no_such_file_or_directory), path.string());
}

std::string Encrypt(std::string_view text) {
    return ToBase64(Aes(StringToUTF8ByteArray(text), Direction::Encipher));
}

std::string Decrypt(std::string_view base64) {
    return UTF8ByteArrayToString(Aes(FromBase64(base64), Direction::Decipher));
}

} // namespace Quorin::XmlUtils
