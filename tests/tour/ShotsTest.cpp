#include "tour/Shots.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "framework/Files.h"
#include "framework/TemporaryFolder.h"

namespace Quorin {
namespace {

// The faction hall's warning names the file that the game may not write, which lay in a folder of a new name in
// every run: no two tours had the same picture of it.
TEST(Shots, OneThatNamesItsGamesFileIsTheSameInEveryRun) {
    const Shots shots = AllShots();
    const auto shot = std::ranges::find(shots.All, "FactionScene-unsaved", &Shots::Shot::Name);
    ASSERT_NE(shot, shots.All.end());
    const TemporaryFolder pictures;
    EXPECT_THAT(shot->Take({}, pictures / "first.png"), testing::IsEmpty());
    EXPECT_THAT(shot->Take({}, pictures / "second.png"), testing::IsEmpty());
    EXPECT_TRUE(Files::ReadBytes(pictures / "first.png") == Files::ReadBytes(pictures / "second.png"))
        << "the two pictures differ";
}

} // namespace
} // namespace Quorin
