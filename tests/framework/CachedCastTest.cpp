#include "framework/CachedCast.h"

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

} // namespace
} // namespace Quorin
