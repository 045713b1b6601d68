/*
 * Pins down the numbers SRandom produces and what the picking, shuffling and RandomUtils helpers
 * make of them. Exact results matter because one extra or missing draw shifts the later results of
 * the same generator. Some cases use an SRandom with a fixed seed, whose sequence is known; others
 * use Loaded, which plays back given samples and so shows both the arithmetic and the number of
 * draws. Restored builds a generator from a hand-made stored state. The RandomUtils cases share
 * the generator behind Generator(), so those expecting exact numbers assign it first.
 */
#include <limits>

#include "framework/BrenkSort.h"
#include "framework/bytes/RingBuffer.h"
#include "framework/bytes/WriteBuffer.h"
#include "framework/random/Picks.h"
#include "framework/random/RandomUtils.h"
#include "support/common/FailureOf.h"
#include "support/common/Hex.h"

namespace Quorin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using Weights = OrderedMap<std::string, int>;

constexpr int IntMin = std::numeric_limits<int>::min();
constexpr int IntMax = std::numeric_limits<int>::max();

/// Gives the samples it is told to, and throws when asked for more.
struct Loaded : SRandom {
    std::vector<double> Samples;
    // Hides SRandom::Draws(), so on a Loaded this name is the field. It goes up even for the
    // request that throws.
    std::size_t Draws = 0;

    explicit Loaded(std::vector<double> samples = {}) : SRandom(0), Samples(std::move(samples)) {}
    double Sample() override { return Samples.at(Draws++); }
};

// The generator is taken by value, so the caller's own does not advance. A Loaded passed here
// would be sliced to a plain SRandom.
std::vector<int> Draw(SRandom random, int count, int min, int max) {
    std::vector<int> values;
    while (std::ssize(values) < count) values.push_back(random.Next(min, max));
    return values;
}

SRandom Restored(int inext, int inextp, const std::vector<int>& table) {
    RingBuffer stored;
    // The order is that of the stored state: three ints, the last two being the indices, and then
    // the table.
    for (const int value : {0, inext, inextp}) stored.Write(value);
    stored.Write(table);
    SRandom random;
    random.Deserialize(stored);
    return random;
}

TEST(SRandom, SeedsGiveTheirKnownSequences) {
    EXPECT_THAT(Draw(SRandom(0), 8, 0, 100), ElementsAre(92, 25, 99, 15, 12, 62, 78, 69));
    EXPECT_THAT(Draw(SRandom(12345), 8, 0, 100), ElementsAre(61, 84, 72, 45, 16, 65, 22, 47));
    EXPECT_THAT(Draw(SRandom(-42), 10, 0, 10), ElementsAre(6, 2, 0, 4, 1, 7, 5, 9, 8, 6));
    // The absolute value of IntMin does not fit an int, so that seed is treated as IntMax.
    EXPECT_EQ(Draw(SRandom(IntMin), 60, 0, 1000), Draw(SRandom(IntMax), 60, 0, 1000));

    SRandom random(0);
    // These are the draws behind 92, 25 and 99 above: 1976681210 / 2147483647 is 0.92.
    for (const int expected : {1976681210, 551155468, 2145952487}) EXPECT_EQ(random.Next(), expected);
}

/// The seeding as the generator is defined, one entry at a time, with the index taken modulo each time.
std::vector<int> SeededPlainly(int seed) {
    constexpr int Big = IntMax;
    const auto wrapped = [](int a, int b) {
        // Subtracting as unsigned wraps round, where signed overflow would be undefined.
        return static_cast<int>(static_cast<unsigned>(a) - static_cast<unsigned>(b));
    };
    std::vector<int> table(56);
    int mj = wrapped(161803398, seed == IntMin ? Big : std::abs(seed));
    int mk = 1;
    table[55] = mj;
    for (int i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so i from 1 to 54 reaches each of the entries 1 to 54 once:
        // 21, 42, 8 and so on. Entry 55 is set beforehand and entry 0 stays 0.
        const int ii = 21 * i % 55;
        table[ii] = mk;
        int t = wrapped(mj, mk);
        if (t < 0) t = wrapped(t, -Big);
        mj = table[ii];
        mk = t;
    }
    for (int pass = 0; pass < 4; ++pass) {
        for (int i = 1; i <= 55; ++i) {
            // The table changes in place, so order matters: i = 1 subtracts entry 32, still
            // untouched in this pass, while i = 25 subtracts entry 1, already updated.
            table[i] = wrapped(table[i], table[1 + (i + 30) % 55]);
            if (table[i] < 0) table[i] = wrapped(table[i], -Big);
        }
    }
    return table;
}

TEST(SRandom, SeedsGiveTheTableOfTheirDefinitionAcrossTheWholeRange) {
    // 161803398 makes the first value of the seeding 0 and 161803399 makes it -1, so both sides of
    // the sign change are covered.
    std::vector<int> seeds{0, 1, -1, 161803398, 161803399, -161803399, IntMax, IntMin, IntMin + 1};
    // The odd factor wraps modulo 2^32, which gives 2000 different seeds, negative ones among
    // them.
    for (int i = 0; i < 2000; ++i) seeds.push_back(static_cast<int>(0x9E3779B9U * static_cast<unsigned>(i)));
    for (const int seed : seeds) {
        WriteBuffer writer;
        SRandom(seed).Serialize(writer);
        RingBuffer reader(writer.Data());
        // Skips the three ints stored before the table.
        reader.ReadBytes(12);
        ASSERT_EQ(reader.ReadIntArrOrEmpty(), SeededPlainly(seed)) << "seed " << seed;
    }
}

TEST(SRandom, RangesDecideWhetherADrawIsTaken) {
    Loaded random({0.9, 0.9, 0.75, 0.5, 1.0});
    EXPECT_EQ(random.Next(5, 5), 5);
    EXPECT_EQ(random.Next(5, 6), 5);
    EXPECT_EQ(FailureOf([&] { random.Next(-1); }), "Max value is less than min value.");
    EXPECT_EQ(FailureOf([&] { random.Next(5, 1); }), "Min value is greater than max value.");
    EXPECT_EQ(random.Draws, 0U);

    // A single bound takes a draw even when only 0 can come out, unlike Next(5, 6). These two use
    // up both samples of 0.9.
    EXPECT_EQ(random.Next(0), 0);
    EXPECT_EQ(random.Next(1), 0);
    // 0.75 of the width 4294967295 is 3221225471.25; adding IntMin leaves 1073741823. The width
    // itself does not fit an int.
    EXPECT_EQ(random.Next(IntMin, IntMax), 1073741823);
    Bytes bytes(2);
    random.NextBytes(bytes);
    // Each byte is a sample times 256, cut to eight bits: 0.5 gives 128, or 80 in hex, and 1.0
    // gives 256, which wraps to 00.
    EXPECT_EQ(bytes, Hex("80 00"));
}

TEST(SRandom, StoredStateIsUnframedAndContinuesTheSequence) {
    SRandom random(0);
    WriteBuffer writer;
    random.Serialize(writer);
    RingBuffer reader(writer.Data());
    EXPECT_EQ(reader.ReadBytes(12), Hex("00 00 00 00 00 00 00 00 1F 00 00 00"));
    const auto table = reader.ReadIntArrOrEmpty();
    EXPECT_THAT(FC::SubArray(table, 0, 6), ElementsAre(0, 1440537475, 765327687, 2146736586, 1117085494, 1507827100));
    EXPECT_EQ(table.at(55), 25386146);

    // More than 55 draws, so both indices have gone round the table before the state is cloned.
    for (int i = 0; i < 70; ++i) random.Next();
    EXPECT_EQ(Draw(*random.Clone<SRandom>(), 100, 0, 1000), Draw(random, 100, 0, 1000));
}

TEST(SRandom, BrokenStoredStateIsRefused) {
    // Each case breaks one rule: the table has 56 entries, and both indices lie between 0 and 55.
    EXPECT_THROW(Restored(0, 31, std::vector<int>(55)), std::runtime_error);
    EXPECT_THROW(Restored(56, 31, std::vector<int>(56)), std::runtime_error);
    EXPECT_THROW(Restored(0, -1, std::vector<int>(56)), std::runtime_error);
}

TEST(SRandom, IndicesWrapToOneAndADrawOfExactlyOneStaysInsideWhenItIndexes) {
    std::vector<int> table(56);
    table[1] = IntMax;
    // The first index steps from 55 round to 1 and the second from 30 to 31, so the draw is IntMax
    // - 0, a sample of exactly 1.0. Next then returns its upper bound, which is otherwise
    // excluded.
    const SRandom extreme = Restored(55, 30, table);
    EXPECT_THAT(Draw(extreme, 1, 0, 3), ElementsAre(3));

    // Only the first draw is the extreme one, so the state is copied afresh for each helper. Each
    // must keep to its last candidate where 1.0 would point one past it.
    SRandom random = extreme;
    EXPECT_EQ(FC::GetRandomOne(std::vector{1, 2, 3}, random), 3);
    random = extreme;
    EXPECT_EQ(FC::GetRandomOneWithWeight(Weights{{"a", 2}, {"b", 2}}, random), "b");
    random = extreme;
    EXPECT_THAT(BrenkRandomSort(std::vector{1, 2}, random), ElementsAre(2, 1));
}

TEST(Picks, NoChoiceTakesNoDraw) {
    // Holds no samples, so a single draw would throw and fail the test.
    Loaded none;
    const std::vector three = {4, 5, 6};
    EXPECT_EQ(FC::GetRandomOne(std::vector<int*>(), none), nullptr);
    EXPECT_EQ(FC::GetRandomOne(std::array{7}, none), 7);
    EXPECT_EQ(FC::GetRamdomElemWithFilter(
                  three, [](int) { return false; }, none),
              0);
    // Asking for more than there are returns the candidates unshuffled. Asking for exactly as many
    // still draws, as the next test shows.
    EXPECT_EQ(FC::GetRandom(three, 5, none), three);
    EXPECT_THAT(FC::GetRandom(std::vector<int>(), 2, none), IsEmpty());
    // When the count covers the whole map the weights are not looked at, so even "x" with weight 0
    // is returned.
    EXPECT_THAT(FC::GetRandomWithWeight(Weights{{"x", 0}, {"y", 5}}, 2, none), ElementsAre("x", "y"));
    EXPECT_THAT(FC::GetRandomWithWeight(Weights{{"x", 0}, {"y", 0}}, 1, none), IsEmpty());
    EXPECT_EQ(FC::GetRandomOneWithWeight(Weights(), none), "");
}

TEST(Picks, SeveralPicksAreDistinctAndInDrawnOrder) {
    // 0.9 of three is index 2, the 6; 0.0 of the two left is the 4; the last one needs no draw.
    Loaded twice({0.9, 0.0});
    EXPECT_THAT(FC::GetRandom(std::vector{4, 5, 6}, 3, twice), ElementsAre(6, 4, 5));

    // 0.5 of three is index 1, an 'a'. Its equal leaves with it, so 'b' is the only one left and
    // costs no draw.
    Loaded once({0.5});
    std::string acted;
    FC::GetRandomAndAct(std::vector{'a', 'a', 'b'}, 2, once, [&](char pick) { acted += pick; });
    EXPECT_EQ(acted, "ab");
}

TEST(Picks, OnlyPairsArePaddedWhenCandidatesRunOut) {
    using Cell = std::pair<int, int>;
    Loaded none;
    EXPECT_THAT(FC::GetRamdomElemWithFilter(
                    std::vector{1, 2}, 3, [](int n) { return n == 2; }, none),
                ElementsAre(2));
    // The missing second cell is filled with a default one, whereas the ints above just come back
    // fewer.
    EXPECT_THAT(FC::GetRamdomElemWithFilter(std::vector{Cell(1, 2)}, 2, nullptr, none),
                ElementsAre(Cell(1, 2), Cell()));

    // GetRandom does not pad, not even pairs: the two equal cells give one pick.
    Loaded once({0.0});
    EXPECT_THAT(FC::GetRandom(std::vector(2, Cell(1, 2)), 2, once), ElementsAre(Cell(1, 2)));
}

// Picks without a filter drop each pick and its equals from a pool instead of checking every candidate against every
// pick, and a single one is taken in place; both ways must give the same picks from the same draws, with repeats and
// absent elements among the candidates.
TEST(Picks, APickWithoutAFilterDrawsAsAFilteredOne) {
    using Cell = std::pair<int, int>;
    const auto always = [](const auto&) { return true; };
    const std::vector<std::string> names = {"a", "", "b", "a", "c", "", "b", "d"};
    // The default cell is a real candidate here as well as the padding, so the two must not be
    // confused.
    const std::vector<Cell> cells = {{1, 2}, {}, {1, 2}, {3, 4}, {}, {5, 6}};
    for (int seed = 0; seed < 200; ++seed) {
        for (std::size_t size = 0; size <= names.size(); ++size) {
            const auto some = FC::SubArray(names, 0, static_cast<int>(size));
            SRandom plain(seed), filtered(seed);
            for (int pick = 0; pick < 3; ++pick) {
                EXPECT_EQ(FC::GetRandomOne(some, plain), FC::GetRamdomElemWithFilter(some, always, filtered));
            }
            // Equal picks alone would not reveal an extra draw after the last one.
            EXPECT_EQ(plain.Draws(), filtered.Draws());
        }
        // There are five different names and four different cells, so 6 and 9 run out of
        // candidates.
        for (const int num : {1, 3, 6, 9}) {
            SRandom plain(seed), filtered(seed);
            EXPECT_EQ(FC::Detail::PickDistinct(names, num, nullptr, false, plain),
                      FC::Detail::PickDistinct(names, num, always, false, filtered));
            EXPECT_EQ(plain.Draws(), filtered.Draws());
            for (const bool padded : {false, true}) {
                SRandom plainCells(seed), filteredCells(seed);
                EXPECT_EQ(FC::Detail::PickDistinct(cells, num, nullptr, padded, plainCells),
                          FC::Detail::PickDistinct(cells, num, always, padded, filteredCells));
                EXPECT_EQ(plainCells.Draws(), filteredCells.Draws());
            }
        }
    }
}

TEST(Picks, PicksOfDistinctElementsAreThePicksOfAnyElements) {
    const std::vector<std::string> names = {"e", "a", "c", "b", "d", "f", "g"};
    for (int seed = 0; seed < 300; ++seed) {
        for (const int num : {0, 1, 2, 4, 7, 8}) {
            SRandom compared(seed), distinct(seed);
            std::vector<std::string> picked;
            // The picks are pointers into names, so names has to outlive them.
            for (const std::string* name : FC::GetRandomOfDistinct(names, num, distinct)) picked.push_back(*name);
            EXPECT_EQ(picked, FC::GetRandom(names, num, compared));
            EXPECT_EQ(distinct.Draws(), compared.Draws());
        }
    }
}

TEST(Picks, WeightedRoundsKeepTheFirstTotal) {
    const Weights weights = {{"x", 0}, {"y", 5}, {"z", 5}};
    // The total stays 10 after "y" is taken. In the first call 0.45 of 10 is 4.5, within the 5 of
    // "z". In the second, 0.45 takes "y" and 0.55 gives 5.5, beyond what is left, so that round
    // yields nothing.
    Loaded random({0.0, 0.45, 0.45, 0.55, 0.55});
    EXPECT_THAT(FC::GetRandomWithWeight(weights, 2, random), ElementsAre("y", "z"));
    EXPECT_THAT(FC::GetRandomWithWeight(weights, 2, random), ElementsAre("y"));

    const std::vector<Weights> rows = {{{"w", 5}}, {{"w", 5}}};
    EXPECT_EQ(FC::GetRandomByWeight(rows, "w", random), &rows[1]);
    EXPECT_THROW(FC::GetRandomByWeight(rows, "other", random), std::out_of_range);
}

TEST(BrenkSort, TiesFallAsTheExchangesLeaveThem) {
    using Items = std::vector<std::pair<int, char>>;
    // The sort is not stable: 'A' changes places with 'B' at the front, which puts 'B' behind 'b'.
    Items items = {{2, 'B'}, {2, 'b'}, {1, 'A'}};
    EXPECT_EQ(&BrenkSort(items, &std::pair<int, char>::first), &items);
    EXPECT_EQ(items, (Items{{1, 'A'}, {2, 'b'}, {2, 'B'}}));

    const auto compare = [](auto x, auto y) { return x.first - y.first; };
    EXPECT_EQ(BrenkSort(Items{{2, 'B'}, {1, 'A'}, {2, 'b'}}, compare), (Items{{1, 'A'}, {2, 'B'}, {2, 'b'}}));
    EXPECT_THAT(BrenkSort(std::vector{3, -1, 2}), ElementsAre(-1, 2, 3));
}

TEST(BrenkSort, ShuffleDrawsForAllButTheLastElement) {
    SRandom random(0);
    EXPECT_THAT(BrenkRandomSort(std::vector{1, 2, 3}, random), ElementsAre(3, 2, 1));
    // Two draws went into the shuffle, so this is the third of the sequence 92, 25, 99.
    EXPECT_EQ(random.Next100(), 99);
}

TEST(BrenkSort, IndexOfSubFindsTheFirstRun) {
    using Cards = std::vector<std::string>;
    const Cards hand = {"ATK", "EN", "ATK", "ATK", "ES"};
    EXPECT_EQ(IndexOfSub(hand, Cards(2, "ATK")), 2);
    EXPECT_EQ(IndexOfSub(hand, Cards({"EN", "ES", "PT"})), -1);
    EXPECT_EQ(IndexOfSub(hand, Cards(6, "ATK")), -1);
    EXPECT_EQ(IndexOfSub(Cards(), Cards()), 0);
}

TEST(RandomUtils, CertainOutcomesTakeNoDraw) {
    using namespace RandomUtils;
    Generator() = SRandom(0); // 92, 25, 99, 15, 12 in a hundred
    EXPECT_FALSE(Hit100Rate(0) || Hit100Rate(-5) || Hit10000Rate(0) || HitChance(0));
    EXPECT_TRUE(Hit100Rate(100) && Hit100Rate(250) && Hit10000Rate(10000) && HitChance(1));
    EXPECT_EQ(RandomOne({1}), 0);

    // A hit needs the draw to be below the rate: 92 misses at 92, and the next draw, 25, hits at
    // 26.
    EXPECT_FALSE(Hit100Rate(92));
    EXPECT_TRUE(Hit100Rate(26));
    // Unlike a rate of 0, this one takes a draw, the 99. HitChance then gets the 15 that is below
    // 0.16.
    EXPECT_FALSE(Hit10000Rate(-5));
    EXPECT_TRUE(HitChance(Fix64(0.16)));
    EXPECT_NEAR(static_cast<double>(RandomNext(Fix64(1), Fix64(2))), 1.125, 0.005);
}

TEST(RandomUtils, PicksRespectWeightsAndDoNotRepeat) {
    using namespace RandomUtils;
    EXPECT_EQ(RandomOne({0, 3, 0}), 1);
    EXPECT_EQ(FailureOf([] { RandomOne({0, 0}); }), "Shouldn't reach here");
    // The generator is not reset here, so the order of the two is left open.
    EXPECT_THAT(RandomMulti({2, 2}, 2, false), UnorderedElementsAre(0, 1));
    EXPECT_THAT(RandomMulti({0, 2}, 2, true), ElementsAre(1, 1));
    EXPECT_EQ(RandomSelect(std::vector{1}, [](int n) { return n > 1; }), std::nullopt);
    EXPECT_EQ(FailureOf([] { RandomNextN(0, 3, 4); }), "the range is not big enough");

    Generator() = SRandom(0);
    EXPECT_THAT(RandomNextN(0, 3, 3), ElementsAre(2, 0, 1));

    Generator() = SRandom(0);
    const std::string first = GetRandomString("id");
    Generator() = SRandom(0);
    EXPECT_THAT(first, testing::StartsWith("id1976681210"));
    // The digits after the 12 characters of "id1976681210" come from a counter that reseeding does
    // not reset, so only its step can be checked.
    const std::uint64_t counter = std::stoull(first.substr(12));
    EXPECT_EQ(GetRandomString("id"), fmt::format("id1976681210{}", counter + 1));
}

TEST(RandomUtils, NamesAreMeasuredAndCutByDisplayWidth) {
    EXPECT_EQ(RandomUtils::NameLength("ab剑"), 4);
    // The wide character takes two columns. Only one is left after "ab", so it is dropped whole.
    EXPECT_EQ(RandomUtils::NameLengthCut("ab剑", 3), "ab");
    EXPECT_EQ(RandomUtils::NameLengthCut("ab剑", 4), "ab剑");
}

TEST(RandomUtils, ArraysAreComparedAndSearchedForExtremes) {
    const std::vector numbers = {4, 9, 1};
    EXPECT_TRUE(RandomUtils::AnyDuplicated(numbers, std::array{7, 1}));
    EXPECT_EQ(RandomUtils::Max(numbers) - RandomUtils::Min(numbers), 8);
    EXPECT_THROW(RandomUtils::Max(std::vector<int>()), std::out_of_range);
}

} // namespace
} // namespace Quorin
