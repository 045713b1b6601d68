// The task file of a profile, read as the profile is entered.
#include <cstddef>
#include <cstdint>
#include <exception>

#include "framework/Files.h"
#include "fuzz/Harness.h"
#include "fuzz/Profiles.h"
#include "progression/tasks/TaskMannager.h"

namespace Quorin::Fuzz {
namespace {

/// The profile whose tasks are read, made once.
const PlayerPtr& Owner() {
    static const PlayerPtr owner = Profiles::Store().CreateNewPlayer(0, false);
    return owner;
}

std::filesystem::path File() {
    return FakeSessionContainer::TaskFile(Owner()->ID);
}

} // namespace
} // namespace Quorin::Fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    using namespace Quorin;
    Fuzz::Profiles::Instance();
    Fuzz::WriteSeedsIfAsked([](const auto& seed) {
        TaskMannager::Instance().Init(Fuzz::Owner());
        seed("new", Files::ReadBytes(Fuzz::File()).value());
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Quorin;
    Fuzz::Profiles::Instance();
    TaskMannager& tasks = TaskMannager::Instance();
    Files::Replace(Fuzz::File(), ByteView(data, size), Files::Durability::Cached);
    try {
        tasks.Init(Fuzz::Owner());
    } catch (const std::exception& error) {
        // Broken tables throw; a broken file must not.
        Fuzz::Fail(std::string("entering a profile throws on its task file: ") + error.what());
    }

    // What was read and saved again must read back as itself.
    const auto saved = Files::ReadBytes(Fuzz::File());
    if (!saved) return 0;
    tasks.Init(Fuzz::Owner());
    if (Files::ReadBytes(Fuzz::File()) != saved) Fuzz::Fail("the task file changes when it is read again");
    return 0;
}
