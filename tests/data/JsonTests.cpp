/*
 * Checks Json::Parse on text it must accept, text it must refuse and very deep nesting. Show
 * flattens an accepted tree into a short string, so one comparison covers structure, member order
 * and number kinds. Refused text must fail with a syntax error, and one case also fixes the line
 * and column it reports.
 */
#include <fmt/format.h>

#include "data/reader/Json.h"
#include "support/common/FailureOf.h"

namespace Quorin {
namespace {

using testing::HasSubstr;

/// The tree written out with the kind of each number, so that an integer read as a double shows.
std::string Show(const Json& json) {
    return std::visit(
        [](const auto& value) -> std::string {
            using Kind = std::decay_t<decltype(value)>;
            // The branches must be chosen at compile time, because code such as the loop over an
            // array would not compile for a bool or a number.
            if constexpr (std::is_same_v<Kind, std::monostate>) {
                return "null";
            } else if constexpr (std::is_same_v<Kind, bool>) {
                return value ? "true" : "false";
            } else if constexpr (std::is_same_v<Kind, std::int64_t>) {
                return fmt::format("i{}", value);
            } else if constexpr (std::is_same_v<Kind, double>) {
                return fmt::format("d{}", value);
            } else if constexpr (std::is_same_v<Kind, std::string>) {
                return "'" + value + "'";
            } else if constexpr (std::is_same_v<Kind, Json::Array>) {
                std::string shown = "[";
                // The text starts as a lone bracket, so a size above 1 means that an element is
                // already there and a comma is due.
                for (const Json& each : value) shown += (shown.size() > 1 ? "," : "") + Show(each);
                return shown + "]";
            } else {
                std::string shown = "{";
                for (const auto& [name, each] : value) shown += (shown.size() > 1 ? "," : "") + name + ":" + Show(each);
                return shown + "}";
            }
        },
        json.Value);
}

TEST(Json, ReadsEveryKindOfValue) {
    // Each pair holds the JSON text and what Show makes of it. A leading byte order mark is
    // skipped, a repeated name keeps both members in text order, and -0 becomes the integer 0. A
    // fraction or exponent makes a double even of a whole value, so 2e+2 gives d200, and 1e-400 is
    // too small for a double and becomes 0. An escaped surrogate pair joins into one four-byte
    // character.
    const std::vector<std::pair<std::string, std::string>> cases{
        {" \t\r\n[ ]\n", "[]"},
        {"\xEF\xBB\xBF{}", "{}"},
        {R"({"a": [1, {"b": null}, []], "a": true, "c": false})", "{a:[i1,{b:null},[]],a:true,c:false}"},
        {"[0, -0, 12, -12, 9223372036854775807, -9223372036854775808]",
         "[i0,i0,i12,i-12,i9223372036854775807,i-9223372036854775808]"},
        // Past 64 bits an integer is the nearest double.
        {"[9223372036854775808, -9223372036854775809, 18446744073709551616]",
         "[d9.223372036854776e+18,d-9.223372036854776e+18,d1.8446744073709552e+19]"},
        {"[1.5, -2.5e3, 1E-2, 2e+2, 0.1, 1e-400]", "[d1.5,d-2500,d0.01,d200,d0.1,d0]"},
        {R"(["", "plain", "\"\\\/\b\f\n\r\t", "\u00e9\u4e2d", "\ud83d\ude00", "\u0041"])",
         "['','plain','\"\\/\b\f\n\r\t','\xC3\xA9\xE4\xB8\xAD','\xF0\x9F\x98\x80','A']"},
        {"\"\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF\"",
         "'\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF'"},
        {"7", "i7"},
    };
    for (const auto& [text, shown] : cases) {
        EXPECT_EQ(Show(Json::Parse(text)), shown) << text;
    }
}

TEST(Json, RefusesWhatIsNotJsonAndSaysWhere) {
    // Beside broken grammar this covers lone surrogates, malformed UTF-8 and a byte order mark cut
    // short. 1e400 is refused although 1e-400 is accepted. The last text is given its length, 4,
    // because a string built from the bare literal would end at the zero byte.
    const std::vector<std::string> broken{
        "",
        " ",
        "[",
        "{",
        "[1,]",
        R"({"a": 1,})",
        "[1 2]",
        R"({"a" 1})",
        "{1: 2}",
        "[,1]",
        "01",
        "1.",
        "-",
        "1e",
        "+1",
        ".5",
        "tru",
        "nul",
        "True",
        "[1] 2",
        "\"abc",
        "\"a\nb\"",
        "\"\\x\"",
        "\"\\u12\"",
        "\"\\ud800\"",
        "\"\\ud800\\u0041\"",
        "\"\\udc00\"",
        "1e400",
        "\"\xC0\x80\"",
        "\"\xED\xA0\x80\"",
        "\"\xF4\x90\x80\x80\"",
        "\"\xE2\x82\"",
        "\"\x80\"",
        "\"\xFF\"",
        "\xEF\xBB",
        std::string("[1\0]", 4),
    };
    for (const std::string& text : broken) {
        EXPECT_THAT(FailureOf([&] { Json::Parse(text); }), HasSubstr("JSON syntax error")) << text;
    }
    // Lines and columns count from 1. In the second line two spaces, the quoted name, the colon
    // and a space fill columns 1 to 7, so column 8 is where the bad word starts, not where it
    // breaks off.
    EXPECT_THAT(FailureOf([&] { Json::Parse("{\n  \"a\": tru\n}"); }), HasSubstr("line 2, column 8"));
}

TEST(Json, NestingAsDeepAsTheTextGoes) {
    const std::size_t depth = 100000;
    // Parsing or destroying this value with one call per level could exhaust the stack. Show
    // recurses in that way, so the depth is counted with a loop instead.
    const Json json = Json::Parse(std::string(depth, '[') + std::string(depth, ']'));
    const Json* inner = &json;
    // Starts at 1 for the outermost array; the walk ends at the innermost one, which is empty.
    std::size_t found = 1;
    while (!inner->AsArray().empty()) {
        inner = &inner->AsArray().front();
        ++found;
    }
    EXPECT_EQ(found, depth);
}

} // namespace
} // namespace Quorin
