/*
 * Pins the edge cases of the FC helpers: searches, list changes, walks with callbacks, splitting
 * text and relative paths. Absent collections and empty callbacks are tolerated, while bad indexes
 * and malformed numbers throw. The list test works on one vector throughout, so its expectations
 * depend on the calls before them.
 */
#include "framework/FC.h"
#include "support/common/FailureOf.h"

namespace Quorin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::optional<std::vector<int>> Absent;

bool IsEven(int number) {
    return number % 2 == 0;
}

TEST(Collections, SearchesTakeAValueAFilterOrASet) {
    const std::vector numbers = {4, 7, 7};
    EXPECT_EQ(FC::IndexOf(numbers, 7), 1);
    EXPECT_EQ(FC::IndexOf(numbers, 7, 2), 2);
    EXPECT_EQ(FC::IndexOf(numbers, IsEven, 1), -1);
    EXPECT_EQ(FC::IndexOf(Absent, 7), -1);
    EXPECT_TRUE(FC::Contains(numbers, IsEven));
    EXPECT_TRUE(FC::Contains(std::vector<std::string>{"a"}, "a"));
    // A set needs all its members present: the empty one passes trivially, and {7, 5} fails on the
    // 5.
    EXPECT_TRUE(FC::Contains(numbers, std::vector<int>()));
    EXPECT_FALSE(FC::Contains(numbers, std::vector{7, 5}));
    EXPECT_FALSE(FC::Contains(numbers, Absent));

    // The flag picks the direction: true walks back from index 2 to the 4, while false walks
    // forward from 1, meets only sevens and throws.
    EXPECT_EQ(FC::FindNearestIndexValue(numbers, 2, IsEven, true), 4);
    EXPECT_THROW(FC::FindNearestIndexValue(numbers, 1, IsEven, false), std::out_of_range);
}

TEST(Collections, ListsAreChangedInPlace) {
    std::vector list = {2, 1, 2, 3, 1};
    EXPECT_THAT(FC::RemoveDuplicatedElems(std::as_const(list)), ElementsAre(2, 1, 3));
    FC::RemoveDuplicatedElems(list);
    FC::AddToIndex(list, 8, 1);
    // An index past the end appends: the list holds four elements here, so 9 becomes the fifth.
    FC::AddToIndex(list, 9, 7);
    FC::AddWithoutDuplicated(list, 3);
    EXPECT_THROW(FC::AddToIndex(list, 0, -1), std::out_of_range);
    // A start equal to the size is still valid for a length of 0; one further, as in (6, 0),
    // throws.
    EXPECT_THAT(FC::SubArray(list, 5, 0), IsEmpty());
    for (const auto& [start, len] : {std::pair(3, 3), std::pair(6, 0), std::pair(-1, 0), std::pair(0, -1)}) {
        EXPECT_THROW(FC::SubArray(list, start, len), std::out_of_range) << start << ", " << len;
    }
    EXPECT_THAT(list, ElementsAre(2, 8, 1, 3, 9));
}

TEST(Collections, WalksCountEveryElementAndCanSkipOrStop) {
    const std::vector numbers = {10, 20, 30};
    const auto skipSecond = [](int index, int number, const auto& skip) {
        // Calling skip does not leave the lambda: 21 is still returned but dropped. The index
        // counts skipped elements too, so 30 becomes 32.
        if (number == 20) skip();
        return number + index;
    };
    EXPECT_THAT(FC::ToArray(numbers, skipSecond), ElementsAre(10, 32));
    EXPECT_EQ(FC::ToArray(Absent, skipSecond), std::nullopt);
    EXPECT_EQ(FC::Map(Absent, IsEven), std::nullopt);

    std::vector<int> seen;
    FC::ForEach(
        numbers, [&](int index, int) { seen.push_back(index); }, [&] { return seen.size() < 2; });
    EXPECT_THAT(seen, ElementsAre(0, 1));
}

TEST(Collections, AbsentElementsAndCallbacksAreLeftOut) {
    int calls = 0;
    EXPECT_THAT(FC::RemoveNullElems(std::vector<int*>{nullptr, &calls}), ElementsAre(&calls));
    FC::SC(std::function<void(int)>(), 1);
    FC::SC([&](int amount) { calls += amount; }, 2);
    EXPECT_EQ(calls, 2);
    // Keys become positions whatever their order in the map, and the gap at index 1 is filled with
    // 0.
    EXPECT_THAT(FC::DictionaryToArr(OrderedMap<std::string, int>{{"2", 5}, {"0", 4}}), ElementsAre(4, 0, 5));
}

TEST(Assert, BuildsItsMessageOnlyOnFailure) {
    FC::Assert(true, []() -> std::string { throw std::logic_error("built"); });
    EXPECT_EQ(FailureOf([] { FC::Assert(false, [] { return "broken"; }); }), "broken");
}

TEST(Split, KeepsEmptyPiecesAndRefusesWhatIsNoNumber) {
    EXPECT_THAT(FC::StringToStringList("1,,2", ","), ElementsAre("1", "", "2"));
    // Each separator character counts on its own and as a whole: ， and ！ share their first two
    // UTF-8 bytes, so a split by bytes would tear ！ apart.
    EXPECT_THAT(FC::StringToStringList("剑，盾！|", "|，"), ElementsAre("剑", "盾！", ""));
    EXPECT_THAT(FC::StringToIntList("", ","), IsEmpty());
    EXPECT_THAT(FC::StringToIntList("-1| +2 ,3\r", ",|"), ElementsAre(-1, 2, 3));
    for (const char* text : {"1,,2", "1x", "+-1", "2147483648", " "}) {
        EXPECT_THROW(FC::StringToIntList(text, ","), std::invalid_argument) << text;
    }
}

TEST(RelativePath, ClimbsOutOfTheBaseAndDescends) {
    EXPECT_EQ(FC::GetRelativePath(R"(C:\a\b)", R"(C:\a\c\d.txt)"), R"(..\c\d.txt)");
    EXPECT_EQ(FC::GetRelativePath(R"(C:\a\b\)", R"(c:\A\b)"), R"(.\)");
    EXPECT_EQ(FC::GetRelativePath(R"(C:\a)", R"(D:\a\b)"), R"(D:\a\b)");
    // The target is first reduced to /a/bc/d. Names are compared whole, so b is no prefix of bc
    // and has to be climbed out of.
    EXPECT_EQ(FC::GetRelativePath("/a/b", "/a/x/../bc/d"), R"(..\bc\d)");
    EXPECT_EQ(FailureOf([] { FC::GetRelativePath("", ""); }), "strBasePath");
}

} // namespace
} // namespace Quorin
