#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "framework/Utf8.h"

namespace Quorin {
namespace {

/// A byte with its high bit set makes a text not plain ASCII wherever it stands, within the words that are read whole
/// or in the bytes after them; the highest plain byte does not.
TEST(Utf8, IsAsciiFindsAHighByteAtEveryPlaceOfEveryLength) {
    for (std::size_t length = 0; length <= 19; ++length) {
        const std::string plain(length, 'a');
        EXPECT_TRUE(Utf8::IsAscii(plain)) << length;
        for (std::size_t at = 0; at < length; ++at) {
            for (const char byte : {'\x7F', '\x80', '\xC3', '\xFF'}) {
                std::string text = plain;
                text[at] = byte;
                EXPECT_EQ(Utf8::IsAscii(text), byte == '\x7F') << "length " << length << ", at " << at;
                // Seen through a view that starts past the first byte, the words fall elsewhere.
                if (at > 0) {
                    EXPECT_EQ(Utf8::IsAscii(std::string_view(text).substr(1)), byte == '\x7F');
                }
            }
        }
    }
}

} // namespace
} // namespace Quorin
