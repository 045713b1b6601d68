// The achievement file of an account, read at start-up.
#include <cstddef>
#include <cstdint>
#include <exception>

#include "framework/Files.h"
#include "fuzz/Harness.h"
#include "fuzz/Profiles.h"
#include "progression/achievements/AchievementMgr.h"

namespace Quorin::Fuzz {
namespace {

// Asks the manager for its folder and file name, so that the input lands where
// `LoadAchievementData` reads and `Save` writes.
std::filesystem::path File() {
    return AchievementMgr::Instance().SavePath / AchievementMgr::FileName;
}

} // namespace
} // namespace Quorin::Fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    using namespace Quorin;
    Fuzz::Profiles::Instance();
    Fuzz::WriteSeedsIfAsked([](const auto& seed) {
        AchievementMgr::Instance().Save();
        seed("new", Files::ReadBytes(Fuzz::File()).value());
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Quorin;
    Fuzz::Profiles::Instance();
    // One manager serves all inputs, so what it holds before the load may come from the input
    // before.
    AchievementMgr& feats = AchievementMgr::Instance();
    Files::Replace(Fuzz::File(), ByteView(data, size), Files::Durability::Cached);
    try {
        feats.LoadAchievementData();
    } catch (const std::exception& error) {
        Fuzz::Fail(std::string("loading the achievements throws on their file: ") + error.what());
    }

    // What was read must save and read back as itself.
    feats.Save();
    // The input may be damaged or laid out otherwise than `Save` writes it, so it is no measure.
    // The first save is, and a second load and save must give the same bytes.
    const auto saved = Files::ReadBytes(Fuzz::File());
    // This load stands outside the `try`: the file is now the manager's own, and an exception here
    // ends the run as a crash.
    feats.LoadAchievementData();
    feats.Save();
    if (Files::ReadBytes(Fuzz::File()) != saved) Fuzz::Fail("the achievement file changes when it is read again");

    return 0;
}
