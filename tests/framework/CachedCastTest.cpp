#include "framework/CachedCast.h"

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Quorin {
namespace {

struct Root {
    virtual ~Root() = default;
    int Tag = 0;
};
struct Capability {
    virtual ~Capability() = default;
    int Level = 0;
};
struct Plain : Root {};
/// The capability lies at a distance from the start of the object, which a remembered answer has to keep.
struct Capable : Root, Capability {
    std::string Name;
};
struct MoreCapable final : Plain, Capability {};

TEST(CachedCast, AnswersAsDynamicCastDoesForEveryObjectOfAClass) {
    Plain plain;
    Capable first;
    Capable second;
    MoreCapable more;
    std::vector<Root*> objects{&plain, &first, &second, &more, &first, &plain, &more};
    for (Root* object : objects) {
        // Asked twice, so that the second answer comes from what the first remembered.
        for (int time = 0; time < 2; ++time) {
            EXPECT_EQ(CachedCast<Capability>(object), dynamic_cast<Capability*>(object));
            EXPECT_EQ(CachedCast<Capable>(object), dynamic_cast<Capable*>(object));
            EXPECT_EQ(CachedCast<const Capability>(static_cast<const Root*>(object)),
                      dynamic_cast<const Capability*>(object));
        }
    }
    EXPECT_NE(static_cast<void*>(CachedCast<Capability>(static_cast<Root*>(&second))), static_cast<void*>(&second));
    EXPECT_EQ(CachedCast<Capability>(static_cast<Root*>(nullptr)), nullptr);
}

/// One of many classes, every other one with the capability at a distance.
template <int N>
struct Numbered : std::conditional_t<N % 2 == 0, Capable, Plain> {};

template <int... N>
std::vector<std::unique_ptr<Root>> OneOfEach(std::integer_sequence<int, N...>) {
    std::vector<std::unique_ptr<Root>> made;
    (made.push_back(std::make_unique<Numbered<N>>()), ...);
    return made;
}

TEST(CachedCast, AnswersRightForMoreClassesThanItKeepsAtHand) {
    const auto objects = OneOfEach(std::make_integer_sequence<int, 200>());
    // Twice through all of them, so that classes displace one another and come back.
    for (int time = 0; time < 2; ++time) {
        for (const auto& object : objects) {
            ASSERT_EQ(CachedCast<Capability>(object.get()), dynamic_cast<Capability*>(object.get()));
            ASSERT_EQ(CachedCast<Plain>(object.get()), dynamic_cast<Plain*>(object.get()));
        }
    }
}

} // namespace
} // namespace Quorin
