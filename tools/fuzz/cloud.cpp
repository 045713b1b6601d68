// The body of a cloud save, as the game reads it from the account server and puts it in place of every slot.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

#include "framework/Files.h"
#include "framework/bytes/BufferExtension.h"
#include "framework/bytes/RingBuffer.h"
#include "framework/bytes/WriteBuffer.h"
#include "fuzz/Harness.h"
#include "fuzz/Profiles.h"
#include "progression/profile/GamePlayerInfos.h"
#include "progression/requests/PlayerRequests.h"

namespace Quorin::Fuzz {
namespace {

Bytes Written(const std::shared_ptr<GamePlayerInfos>& bundle) {
    WriteBuffer writer;
    BufferExtension::Write(writer, bundle);
    return writer.Data();
}

} // namespace
} // namespace Quorin::Fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    using namespace Quorin;
    Fuzz::Profiles::Instance();
    Fuzz::WriteSeedsIfAsked([](const auto& seed) {
        FakeSessionContainer& store = Fuzz::Profiles::Store();
        store.CreateNewPlayer(0, false);
        seed("one", Fuzz::Written(std::make_shared<GamePlayerInfos>(store.LoadDataToLocal())));
        store.CreateNewPlayer(2, true);
        seed("two", Fuzz::Written(std::make_shared<GamePlayerInfos>(store.LoadDataToLocal())));
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Quorin;
    Fuzz::Profiles& world = Fuzz::Profiles::Instance();
    std::shared_ptr<GamePlayerInfos> bundle;
    try {
        RingBuffer reader(ByteView(data, size));
        bundle = BufferExtension::Read<GamePlayerInfos>(reader);
    } catch (const std::exception&) {
        return 0;
    }

    std::optional<bool> accepted;
    PlayerRequests::OverrideLocalData(bundle, [&](const auto& reply) { accepted = reply.Accepted; });
    world.Tick();
    if (!accepted) Fuzz::Fail("the store did not answer");
    if (!*accepted) return 0;

    // Every profile of a bundle that the store took must be there after a restart.
    FakeSessionContainer& store = Fuzz::Profiles::Store();
    store.LoadAllPlayer();
    for (const auto& [id, p] : bundle->PlayerDatas) {
        if (p && !store.GetPlayer(id)) Fuzz::Fail("the slot " + id + " of an accepted cloud save does not load");
    }
    return 0;
}
