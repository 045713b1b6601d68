// The record of the first-time hints already shown, read as the game starts.
#include <cstddef>
#include <cstdint>
#include <exception>

#include "client/screens/codex/InstructionInfo.h"
#include "engine/system/System.h"
#include "framework/Files.h"
#include "framework/Log.h"
#include "fuzz/Harness.h"

namespace Quorin::Fuzz {
namespace {

/// The device whose data folder holds the file.
System& Device() {
    static auto* const device = new System(Workspace::Instance().Path);
    return *device;
}

} // namespace
} // namespace Quorin::Fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    using namespace Quorin;
    Fuzz::Device();
    Fuzz::WriteSeedsIfAsked([](const auto& seed) {
        InstructionInfo shown;
        shown.Trigger = {"Inn", "Statue", "Boss"};
        shown.SaveInfo();
        seed("shown", Files::ReadBytes(InstructionInfo::SavePath()).value());
        InstructionInfo().SaveInfo();
        seed("none", Files::ReadBytes(InstructionInfo::SavePath()).value());
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Quorin;
    Fuzz::Device();
    const auto file = InstructionInfo::SavePath();
    Files::Replace(file, ByteView(data, size), Files::Durability::Cached);
    std::shared_ptr<InstructionInfo> shown;
    try {
        shown = InstructionInfo::LoadInfo();
    } catch (const std::exception& error) {
        Fuzz::Fail(std::string("a broken hint file throws: ") + error.what());
    }
    if (!shown) Fuzz::Fail("no record for a broken file");

    // Saved as the game saves it after a hint, it reads back as itself.
    shown->Trigger.emplace_back("Fuzz");
    shown->SaveInfo();
    const auto again = InstructionInfo::LoadInfo();
    if (again->Trigger != shown->Trigger) Fuzz::Fail("the hints read back otherwise than written");
    return 0;
}
