/*
 * Registers one class under two ids and checks that constructor values and parameter setters
 * belong to the id, not to the class.
 */
#include "framework/ClassRegistry.h"

#include <gtest/gtest.h>

namespace Quorin {
namespace {

struct Shape {
    virtual ~Shape() = default;
    int Size = 0;
};

struct Polygon : Shape {
    Polygon(int layer, int corners) : Layer(layer), Corners(corners) {}
    void Grow(int by) { Size += by; }
    int Layer, Corners;
};

TEST(ClassRegistry, OneClassServesSeveralIdsEachWithItsOwnValuesAndParameters) {
    ClassRegistry<Shape, int> shapes;
    shapes.Add<Polygon>("Triangle", 3);
    shapes.Add<Polygon>("Square", 4).Param("Size", &Shape::Size).Param("Grow", &Polygon::Grow);

    // The argument given here comes first in the constructor, before the registered values: Layer
    // is 7, Corners is 4.
    const auto shape = shapes.Create("Square", 7);
    // Size assigns and Grow adds, so this order gives 10 + 5 = 15; swapped, the result would be
    // 10.
    shapes.Find("Square")->Setters.At("Size")(*shape, 10);
    shapes.Find("Square")->Setters.At("Grow")(*shape, 5);
    const auto& square = dynamic_cast<Polygon&>(*shape);
    EXPECT_EQ(std::tuple(square.Layer, square.Corners, square.Size), std::tuple(7, 4, 15));

    EXPECT_TRUE(shapes.Find("Triangle")->Setters.Empty());
    EXPECT_EQ(shapes.Create("Circle", 0), nullptr);
    EXPECT_THROW(shapes.Add<Polygon>("Square", 4), std::invalid_argument);
}

} // namespace
} // namespace Quorin
