#include "battle/rules/Belongings.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace Quorin {
namespace {

/// Notes its name when it is destroyed, and checks that nothing else wrote over it meanwhile.
template <std::size_t Size, std::size_t Alignment = alignof(std::string)>
struct alignas(Alignment) Piece {
    Piece(std::vector<std::string>& freed, std::string name) : Freed(freed), Name(std::move(name)) { Fill.fill(Seal); }
    ~Piece() {
        for (const auto byte : Fill) EXPECT_EQ(byte, Seal) << Name << " was written over";
        Freed.push_back(Name);
    }
    static constexpr std::uint8_t Seal = 0xA5;
    std::vector<std::string>& Freed;
    std::string Name;
    std::array<std::uint8_t, Size> Fill{};
};

TEST(Belongings, FreeWhatTheyMadeNewestFirstEachInARoomOfItsOwn) {
    std::vector<std::string> freed;
    std::vector<std::string> expected;
    {
        Belongings owner;
        // Enough to fill several blocks, of odd sizes and alignments, with a few too large to share one.
        for (int i = 0; i < 300; ++i) {
            const std::string name = std::to_string(i);
            void* made = nullptr;
            switch (i % 4) {
                case 0: made = owner.Make<Piece<1>>(freed, name); break;
                case 1: made = owner.Make<Piece<40, 16>>(freed, name); break;
                case 2: made = owner.Make<Piece<300>>(freed, name); break;
                default: made = owner.Make<Piece<5000>>(freed, name); break;
            }
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(made) % (i % 4 == 1 ? 16 : alignof(std::string)), 0u);
            expected.insert(expected.begin(), name);
        }
        owner.Adopt(std::make_unique<Piece<8>>(freed, "adopted"));
        expected.insert(expected.begin(), "adopted");
        EXPECT_TRUE(freed.empty());
    }
    EXPECT_EQ(freed, expected);
}

/// Makes another while it is made, and then fails if told to.
struct Maker {
    Maker(Belongings& owner, std::vector<std::string>& freed, bool fail) : Freed(freed) {
        owner.Make<Piece<16>>(freed, "made inside");
        if (fail) throw std::runtime_error("failed");
    }
    ~Maker() { Freed.push_back("maker"); }
    std::vector<std::string>& Freed;
};

TEST(Belongings, WhatAFailedObjectMadeIsStillFreedAndTheFailedOneIsNot) {
    std::vector<std::string> freed;
    {
        Belongings owner;
        owner.Make<Piece<16>>(freed, "first");
        EXPECT_THROW(owner.Make<Maker>(owner, freed, true), std::runtime_error);
        owner.Make<Maker>(owner, freed, false);
        owner.Make<Piece<16>>(freed, "last");
    }
    // A maker's own entry comes before what it made.
    EXPECT_EQ(freed, (std::vector<std::string>{"last", "made inside", "maker", "made inside", "first"}));
}

struct Shape {
    virtual ~Shape() = default;
};

/// A class that the owner knows only through its base, as a registry makes it.
template <std::size_t Size>
struct Drawn final : Shape {
    Drawn(std::vector<std::string>& freed, std::string name) : Inside(freed, std::move(name)) {}
    Piece<Size> Inside;
};

TEST(Belongings, MakeWhatIsKnownOnlyByItsBaseAndLeaveOnesTooLargeToTheCaller) {
    std::vector<std::string> freed;
    {
        Belongings owner;
        int constructed = 0;
        const auto drawn = [&]<std::size_t Size>(std::string name) {
            return owner.MakeIn<Shape>(sizeof(Drawn<Size>), alignof(Drawn<Size>), [&](void* room) -> Shape* {
                ++constructed;
                return new (room) Drawn<Size>(freed, std::move(name));
            });
        };
        EXPECT_NE(drawn.operator()<24>("small"), nullptr);
        owner.Make<Piece<16>>(freed, "between");
        EXPECT_NE(drawn.operator()<700>("larger"), nullptr);
        EXPECT_EQ(drawn.operator()<5000>("too large"), nullptr);
        EXPECT_EQ(constructed, 2);
    }
    // Destroyed through the base, newest first, each whole.
    EXPECT_EQ(freed, (std::vector<std::string>{"larger", "between", "small"}));
}

} // namespace
} // namespace Quorin
