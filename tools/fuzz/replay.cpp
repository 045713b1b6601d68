// The file "replay" of a bug report, read and played again as an undo does.
#include <cstddef>
#include <cstdint>
#include <exception>

#include "battle/messages/BattleReplay.h"
#include "framework/bytes/BufferExtension.h"
#include "framework/bytes/RingBuffer.h"
#include "fuzz/Harness.h"
#include "fuzz/Profiles.h"

namespace Quorin::Fuzz {
namespace {

/// A battle of that kind with a few turns ended, as its replay.
Bytes Played(const std::string& kind) {
    const auto running = RunningBattle::Begin(Profiles::Party(kind == "Escape" ? 1 : 4), kind, 7);
    running->Room.DoPrepared();
    Profiles::Play(*running, 3);
    for (int turn = 0; turn < 3; ++turn) {
        running->Room.ActionDone();
        Profiles::Play(*running, 5);
    }
    return running->Looper.BattleReplay.ToBytes();
}

} // namespace
} // namespace Quorin::Fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    using namespace Quorin;
    Fuzz::Profiles::Instance();
    Fuzz::WriteSeedsIfAsked([](const auto& seed) {
        for (const char* kind : {"Normal", "Elite", "Boss", "Escape", "Protect"}) seed(kind, Fuzz::Played(kind));
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Quorin;
    Fuzz::Profiles::Instance();
    std::shared_ptr<BattleReplay> replay;
    try {
        RingBuffer reader(ByteView(data, size));
        replay = BufferExtension::Read<BattleReplay>(reader);
    } catch (const std::exception&) {
        return 0;
    }
    if (!replay) return 0;
    try {
        const auto running = RunningBattle::FromReplay(Fuzz::Profiles::Party(4), *replay);
        Fuzz::Profiles::Play(*running, 20);
    } catch (const std::exception&) {
        // A replay that does not fit its battle throws.
    }
    return 0;
}
