/*
 * Checks how Dbase reads and replaces entries, how boxed values print as JSON text, and the raw
 * values of some Float constants. Reading a missing or empty entry gives an empty value, but a
 * stored value of another kind throws.
 */
#include "framework/values/Dbase.h"

#include <cmath>

#include "framework/values/JsonText.h"
#include "support/common/FailureOf.h"

namespace Quorin {

// Stays outside the unnamed namespace because its qualified name is part of the failure text
// expected below.
struct Date {};

namespace {

enum class Wide : std::uint32_t { Five = 5 };

TEST(Dbase, MissingKeysAreEmptyAndOtherKindsFail) {
    Dbase bag;
    bag.SetString("id", "Knight");
    bag.SetString("nobody", std::nullopt);
    EXPECT_EQ(bag.QueryString("id"), "Knight");
    EXPECT_EQ(bag.QueryString("missing"), std::nullopt);
    EXPECT_EQ(bag.QueryInt("missing"), 0);
    EXPECT_EQ(bag.QueryInt("nobody"), 0);
    EXPECT_THROW(bag.QueryInt("id"), std::bad_any_cast);
    EXPECT_TRUE(bag["missing"].IsNone());
    EXPECT_THROW(bag.At("missing"), std::out_of_range);
}

TEST(Dbase, EntriesAreKnownByKeyAlone) {
    Dbase bag;
    bag.SetInt("key", 7);
    // Add on a taken key replaces the 7. The entries below carry the value 2 and still match,
    // since only the key is compared.
    bag.Add("key", 1);
    EXPECT_EQ(bag.ToString(), R"({"key":1})");
    EXPECT_TRUE(bag.Contains(Dbase::Entry("key", 2)));
    EXPECT_TRUE(bag.Remove(Dbase::Entry("key", 2)));
    EXPECT_EQ(bag.ToString(), "{}");
}

TEST(JsonText, PrintsEveryKindOfValue) {
    // The expected suffixes keep number kinds apart. 9007199254740993 is 2^53 + 1, which a double
    // cannot hold, so its digits would change on a detour through one.
    const std::pair<Boxed, std::string> cases[] = {
        {nullptr, "null"},
        {true, "true"},
        {u'é', "é"},
        {std::int8_t{-5}, "-5"},
        {5, "5"},
        {5U, "5U"},
        {Wide::Five, "5U"},
        {std::int64_t{5}, "5L"},
        {std::int64_t{9007199254740993}, "9007199254740993"},
        {std::uint64_t{5}, "5"},
        {0.5F, "0.5F"},
        {1.0F / 3, "0.333333343F"},
        {1e20F, "1E+20F"},
        {1.0, "1D"},
        {0.1 + 0.2, "0.30000000000000004D"},
        {2.5L, "2.5D"},
        {std::nan(""), "null"},
        {Float::New(1, 0, 0), "1048576L"},
        {"\"<\t\\\x1F剑", R"("\"\u003C\t\\\u001F剑")"},
        {Boxed::List(), "[]"},
        {std::vector{1, 2}, "[1,2]"},
        {OrderedMap<std::string, Boxed>{{"b", 1}, {"a", Dbase()}}, R"({"b":1,"a":{}})"},
        {OrderedMap<int, std::string>{{3, "x"}}, R"({3:"x"})"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(JsonText::Serialize(value), text);
    EXPECT_EQ(FailureOf([] { JsonText::Serialize(Date()); }), "无法序列化类型:Quorin::Date");
}

TEST(Float, ExactBinaryFractionsComeOutOneUnitLow) {
    // One is 1048576 raw units, so an exact half would be 524288; the constant holds 524287.
    EXPECT_EQ(Float::inverse_1_2.internal_value(), 524287);
    EXPECT_EQ(Float::EPSILON.internal_value(), 1048);
    EXPECT_EQ(Float::DECIMAL_DOT_1.internal_value(), 104857);
    EXPECT_EQ(Float::ExpTable[2].ToString(), "20.08554");
}

} // namespace
} // namespace Quorin
