/*
 * Pins down the fixed-point number `Fix64` and the angle, vector, geometry and grid helpers built
 * around it. Where results must agree to the last bit the tests compare raw values or whole
 * numbers; where a method only approximates they allow a tolerance against `double`. `F` and
 * `Real` convert between the two. Many cases sit on an edge: overflow, half-way rounding, touching
 * shapes, empty input.
 */
#include <cmath>

#include "framework/bytes/RingBuffer.h"
#include "framework/math/Geo.h"
#include "framework/math/MU.h"
#include "framework/math/MathEx.h"
#include "support/common/FailureOf.h"
#include "support/common/Hex.h"

namespace Quorin {
namespace {

constexpr Fix64 Max = Fix64::MaxValue;
constexpr Fix64 Min = Fix64::MinValue;

Fix64 F(double value) {
    return Fix64(value);
}
double Real(Fix64 value) {
    return static_cast<double>(value);
}

TEST(Fix64, ConvertsAndRounds) {
    // A raw value counts units of 1/2^32, so 3 is 3 * 4294967296.
    EXPECT_EQ(Fix64(3).RawValue(), 12884901888);
    EXPECT_EQ(Fix64(0.5F).RawValue(), 2147483648);
    // The raw value is -1.5, and the cast goes down to -2, not towards zero.
    EXPECT_EQ(static_cast<std::int64_t>(Fix64::FromRaw(-6442450944)), -2);
    // Only the low 32 bits of the whole number are kept, here 2.
    EXPECT_EQ(Fix64::FromLong(0x100000002), 2);
    // Halves go to the even neighbour: 2.5 to 2, 3.5 to 4.
    EXPECT_EQ(Fix64::Round(F(2.5)), 2);
    EXPECT_EQ(Fix64::Round(F(3.5)), 4);
    EXPECT_EQ(Fix64::Round(F(-2.5)), -2);
    EXPECT_EQ(Fix64::Floor(F(-1.5)), -2);
    EXPECT_EQ(Fix64::Ceiling(F(1.25)), 2);
}

TEST(Fix64, ArithmeticIsExactToTheBit) {
    EXPECT_EQ(F(2) * 3, 6);
    EXPECT_EQ(F(0.5) * F(0.5), F(0.25));
    EXPECT_EQ(F(-1.5) * F(2.5), F(-3.75));
    EXPECT_EQ(F(-1.5) * F(-2.5), F(3.75));
    EXPECT_EQ((F(1) / 3).RawValue(), 1431655765);
    EXPECT_EQ(F(-7) / 2, F(-3.5));
    EXPECT_EQ(F(-7) % 2, -1);
    // The same remainder on plain 64-bit integers overflows in C++, so this case needs its own
    // answer.
    EXPECT_EQ(Min % Fix64::FromRaw(-1), 0);
    EXPECT_EQ(Fix64::Sqrt(4), 2);
    EXPECT_EQ(Fix64::Sqrt(1), 1);
    // The root of two is about 6074000999.95 units, so the last bit is rounded, not cut off.
    EXPECT_EQ(Fix64::Sqrt(2).RawValue(), 6074001000);
    EXPECT_NEAR(Real(Fix64::Sqrt(Max)), std::sqrt(Real(Max)), Fix64::Precision);
    EXPECT_THROW(F(1) / 0, std::domain_error);
    EXPECT_THROW(Fix64::Sqrt(-1), std::out_of_range);

    EXPECT_EQ(51470 / Fix64::PiOver2, Fix64::LutInterval);
    EXPECT_EQ(180 / MathEx::Pi, MathEx::Rad2Deg);
    EXPECT_EQ(MathEx::Pi / 180, MathEx::Deg2Rad);
    // Twice 13493037704, which is pi cut to 32 fraction bits. Two pi rounded on its own would end
    // in 409.
    EXPECT_EQ(MathEx::Pi2.RawValue(), 26986075408);
    EXPECT_EQ(MathEx::Down.RawValue(), 20239556556);
}

TEST(Fix64, OverflowSaturates) {
    // `Min` has no positive counterpart, so its negation and absolute value saturate as well.
    for (const Fix64 high : {Max + 1, Max - -1, Max * 2, Min * Min, Max / F(0.5), -Min, Fix64::Abs(Min),
                             Fix64::Ceiling(Max), Fix64::Round(Max)}) {
        EXPECT_EQ(high, Max);
    }
    for (const Fix64 low : {Min - 1, Min + -1, Min * 2, F(-100000) * 100000, Max / F(-0.25)}) EXPECT_EQ(low, Min);
}

TEST(Fix64, TrigonometryHitsItsLandmarks) {
    EXPECT_EQ(Fix64::Sin(0), 0);
    EXPECT_EQ(Fix64::Sin(Fix64::PiOver2), 1);
    EXPECT_EQ(Fix64::Sin(Fix64::Pi), 0);
    EXPECT_EQ(Fix64::Sin(-Fix64::PiOver2), -1);
    EXPECT_EQ(Fix64::Cos(0), 1);
    // The exact sine is about 3614090360.28 units, so this pins the method's own result, which a
    // tolerance would let drift.
    EXPECT_EQ(Fix64::Sin(1).RawValue(), 3614090359);
    EXPECT_EQ(Fix64::Atan2(3, 0), Fix64::PiOver2);
    EXPECT_EQ(Fix64::Atan2(0, 0), 0);
    EXPECT_EQ(Fix64::Atan2(-3, 0), -Fix64::PiOver2);
    EXPECT_EQ(Fix64::Atan2(Min, 1), -Fix64::PiOver2);
}

TEST(Fix64, TrigonometryIsCloseInEveryQuadrant) {
    // Steps of 0.25 are exact in both number types, and the range passes a full turn either way,
    // so wrapping is covered.
    for (double angle = -7; angle < 7; angle += 0.25) {
        SCOPED_TRACE(angle);
        const double sin = std::sin(angle);
        const double cos = std::cos(angle);
        EXPECT_NEAR(Real(Fix64::Sin(F(angle))), sin, 1e-8);
        EXPECT_NEAR(Real(Fix64::Cos(F(angle))), cos, 1e-8);
        EXPECT_NEAR(Real(Fix64::FastCos(F(angle))), cos, 1e-4);
        EXPECT_NEAR(Real(Fix64::Tan(F(angle))), sin / cos, 1e-4);
        EXPECT_NEAR(Real(Fix64::Atan2(F(sin), F(cos))), std::atan2(sin, cos), 0.005);
    }
}

TEST(MathEx, AnglesWrapAndTurnTheShortWay) {
    EXPECT_EQ(MathEx::RangeIn180(180), -180);
    EXPECT_EQ(MathEx::RangeIn180(-180), -180);
    // The range is half open, from -180 up to but not including 180. Three turns added to -910
    // give 170.
    EXPECT_EQ(MathEx::RangeIn180(-910), 170);
    EXPECT_EQ(MathEx::RangeInPi(MathEx::Pi), -MathEx::Pi);
    EXPECT_EQ(MathEx::Dir(Vec2::Down), -90);
    // From 170 to -170 the short way is 20 across the seam, within the limit of 45.
    EXPECT_NEAR(Real(MathEx::CalcDir4Turn2(170, -170, 45)), 20, 1e-6);
    // A quarter turn clockwise is about -1.57, held to the limit of 1.
    EXPECT_EQ(MathEx::CalcArcTurn2(Vec2::Up, Vec2::Right, 1), -1);
}

TEST(MathEx, VectorsAreStoredRawAndHostileCountsRunOut) {
    RingBuffer ring;
    const std::vector<Vec2> vectors = {{1, 2}};
    MathEx::Write(ring, vectors);
    // A four-byte count, then eight raw bytes for each coordinate, low byte first. Peeking leaves
    // them for the read below.
    EXPECT_EQ(ring.PeekBytes(20), Hex("01 00 00 00  00 00 00 00 01 00 00 00  00 00 00 00 02 00 00 00"));
    EXPECT_EQ(MathEx::ReadVec2Arr(ring), vectors);
    // Two counts: -2, which gives none, then 2147483647 with no vectors behind it, which must fail
    // on reading.
    ring.Write(Hex("FE FF FF FF FF FF FF 7F"));
    EXPECT_EQ(MathEx::ReadVec2Arr(ring), std::nullopt);
    EXPECT_EQ(FailureOf([&] { MathEx::ReadVec2Arr(ring); }), "RingBuffer peeking overflow");
}

TEST(Vec2, NormalizesEvenWithoutLength) {
    Vec2 zero;
    Vec2 down(0.0F, -2.5F);
    zero.Normalize();
    down.Normalize();
    EXPECT_EQ(zero, Vec2::Right);
    EXPECT_EQ(down, Vec2::Down);
}

TEST(Geo, TestsSegmentsPolygonsAndSides) {
    Vec2 at;
    // Segments that meet at an endpoint intersect; overlapping ones on the same line, next but
    // one, do not.
    EXPECT_TRUE(Geo::LineSegementsIntersect(0, 0, 1, 0, 1, 0, 1, 1, at));
    EXPECT_EQ(at, Vec2(1, 0));
    EXPECT_FALSE(Geo::LineSegementsIntersect(0, 0, 2, 0, 1, 0, 3, 0, at));
    EXPECT_FALSE(Geo::LineSegementsIntersect(0, 0, 1, 0, 2, -1, 2, 1, at));

    // The notch reaches down to (2, 2), so (2, 3) is outside although the corners surround it.
    const std::vector<Vec2> notched = {{0, 0}, {4, 0}, {4, 4}, {2, 2}, {0, 4}};
    EXPECT_TRUE(Geo::IsPointInPolygon(notched, {1, 1}));
    EXPECT_FALSE(Geo::IsPointInPolygon(notched, {2, 3}));
    EXPECT_FALSE(Geo::IsPointInPolygon({}, {0, 0}));

    EXPECT_TRUE(Geo::IsPointOnRightSide(0, 0, 0, 4, 1, 2));
    EXPECT_FALSE(Geo::IsPointOnRightSide(0, 0, 0, 4, -1, 2));
    // Right of the line but past the segment's end at 4, which does not count.
    EXPECT_FALSE(Geo::IsPointOnRightSide(0, 0, 0, 4, 1, 5));
}

TEST(MU, ClampsDistancesAndAreas) {
    // With the limits crossed, the lower one wins.
    EXPECT_EQ(MU::Clamp(5, 10, 1), 10);
    EXPECT_EQ(MU::ClampLR(0, 0, 10), 1);
    EXPECT_EQ(MU::ClampLR(10, 0, 10), 9);
    EXPECT_EQ(MU::ManhattanDist(0, 0, -3, 4), 7);
    EXPECT_FALSE(MU::InRect(3, 0, 0, 0, 3, 3));
    EXPECT_TRUE(MU::InRect(2, 2, 0, 0, 3, 3));
    EXPECT_TRUE(MU::InRect({3, 3}, {3, 3}));

    Vec2 point(-1, 12);
    MU::MirroClamp(point, {10, 10});
    // What lies beyond an edge is folded back: -1 to 1, and 12 to 10 - 2 = 8.
    EXPECT_EQ(point, Vec2(1, 8));

    // The distance 3 equals the radii 1 + 2, so touching counts; at distance 4 below it no longer
    // does.
    EXPECT_TRUE(MU::IsFunOverlappedCircle({3, 0}, 1, {0, 0}, 2, 90, 10)) << "directions count from the y axis";
    EXPECT_FALSE(MU::IsFunOverlappedCircle({3, 0}, 1, {0, 0}, 2, 0, 10));
    EXPECT_FALSE(MU::IsFunOverlappedCircle({4, 0}, 1, {0, 0}, 2, 90, 10));
}

TEST(MU, FullPermuationRemovesElementsBreadthFirst) {
    using Reports = std::vector<std::vector<int>>;
    Reports reports;
    const auto report = [&](const std::vector<int>& subArray) { reports.push_back(subArray); };
    // The condition turns false after the first report, so the walk ends there.
    MU::FullPermuation(std::vector{1, 2}, report, [&] { return reports.empty(); });
    EXPECT_EQ(std::exchange(reports, {}), (Reports{{1, 2}}));
    MU::FullPermuation(std::vector{1, 2}, report);
    // The empty list comes twice, once from `{2}` and once from `{1}`: equal results are not
    // merged.
    EXPECT_EQ(reports, (Reports{{1, 2}, {2}, {1}, {}, {}}));
}

} // namespace
} // namespace Quorin
