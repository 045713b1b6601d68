#include "framework/SingleInstance.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace Quorin {
namespace {

struct Shared : SingleInstance<Shared> {
    explicit Shared(int value) : Value(value) {}
    int Value;
};

} // namespace

TEST(SingleInstance, TheNewestLivingObjectIsTheInstanceWhicheverGoesFirst) {
    EXPECT_FALSE(Shared::HasInstance());
    EXPECT_THROW(Shared::Instance(), std::logic_error);
    {
        Shared first(1);
        auto second = std::make_unique<Shared>(2);
        auto third = std::make_unique<Shared>(3);
        EXPECT_EQ(Shared::Instance().Value, 3);
        // One that is not the newest goes: the newest stays.
        second.reset();
        EXPECT_EQ(Shared::Instance().Value, 3);
        // The newest goes: the newest of those left takes over.
        third.reset();
        EXPECT_EQ(Shared::Instance().Value, 1);
        const Shared copy(first);
        EXPECT_EQ(&Shared::Instance(), &copy);
    }
    EXPECT_FALSE(Shared::HasInstance());
    EXPECT_THROW(Shared::Instance(), std::logic_error);
}

} // namespace Quorin
