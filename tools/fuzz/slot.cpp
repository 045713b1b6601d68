// A save slot's file, loaded by the store at start-up and entered as the start screen enters it.
#include <cstddef>
#include <cstdint>
#include <exception>

#include "framework/Files.h"
#include "framework/bytes/BufferExtension.h"
#include "framework/bytes/RingBuffer.h"
#include "framework/bytes/WriteBuffer.h"
#include "fuzz/Harness.h"
#include "fuzz/Profiles.h"
#include "progression/requests/PlayerRequests.h"

namespace Quorin::Fuzz {
namespace {

constexpr char Slot[] = "savedata0";

Bytes Written(const PlayerPtr& p) {
    WriteBuffer writer;
    BufferExtension::Write(writer, p);
    return writer.Data();
}

/// A profile well past the tutorial, with every building, faction and hero, and some officers and equipment, so that
/// the lists of a slot hold something.
PlayerPtr Veteran() {
    const PlayerPtr p = Profiles::Store().CreateNewPlayer(2, false);
    const GameData& data = GameData::Instance();
    p->GuideFinished = true;
    p->Medal = 240;
    for (const char* building : {"Officer", "Inn", "Armory", "Statue", "Faction", "Sakia", "Train"})
        p->UnLockBuilding(building);
    for (const auto& [id, faction] : data.Config.FactionInfoDic) p->UnLockBuilding(id);
    for (const auto& [id, hero] : data.Heros) p->UnLockHero(id);
    int count = 0;
    for (const auto& [id, officer] : data.Config.AwardCardsDic)
        if (count++ % 2 == 0) p->UnLockOffericer(id);
    for (const auto& [id, equip] : data.Equips)
        if (count++ % 2 == 0) p->UnLockEquip(id);
    return p;
}

} // namespace
} // namespace Quorin::Fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    using namespace Quorin;
    Fuzz::Profiles::Instance();
    Fuzz::WriteSeedsIfAsked([](const auto& seed) {
        seed("new", Fuzz::Written(Fuzz::Profiles::Store().CreateNewPlayer(0, false)));
        seed("hard-core", Fuzz::Written(Fuzz::Profiles::Store().CreateNewPlayer(1, true)));
        seed("veteran", Fuzz::Written(Fuzz::Veteran()));
        seed("empty", Fuzz::Written(nullptr));
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Quorin;
    Fuzz::Profiles& world = Fuzz::Profiles::Instance();
    FakeSessionContainer& store = Fuzz::Profiles::Store();
    Files::Replace(FakeSessionContainer::SlotFile(Fuzz::Slot), ByteView(data, size), Files::Durability::Cached);
    std::filesystem::remove(FakeSessionContainer::TaskFile(Fuzz::Slot));
    store.LoadAllPlayer();
    const PlayerPtr p = store.GetPlayer(Fuzz::Slot);
    if (!p) return 0;

    // Whatever the store accepts, it must write so that it reads back the same.
    const Bytes saved = Fuzz::Written(p);
    RingBuffer reader(saved);
    const Bytes again = Fuzz::Written(BufferExtension::Read<Player>(reader));
    if (saved != again) Fuzz::Fail("the slot reads back otherwise than it was written");

    // A profile that the store accepted must be one that the player can enter.
    try {
        PlayerRequests::EnterGameWithData(p->Clone<Player>(), [](const auto&) {});
        world.Tick();
    } catch (const std::exception& error) {
        Fuzz::Fail(std::string("entering the slot throws: ") + error.what());
    }
    PlayerRequests::PlayerExitGame();
    world.Tick();
    world.Client.Me = nullptr;
    return 0;
}
