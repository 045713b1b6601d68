#include "progression/server/FakeServer.h"

#include "framework/Assert.h"
#include "framework/Log.h"
#include "framework/bytes/RingBuffer.h"
#include "framework/bytes/WriteBuffer.h"
#include "progression/equipment/EquipManager.h"
#include "progression/profile/PlayerManager.h"
#include "progression/profile/TeamHeroManager.h"
#include "progression/run/TrialManager.h"
#include "progression/server/EquipManagerSrv.h"
#include "progression/server/PlayerManagerSrv.h"
#include "progression/server/TeamHeroManagerSrv.h"
#include "progression/server/TrialManagerSrv.h"

namespace Quorin {

void FakeServer::Build() {
    Store.Init();
    Emplace<PlayerManagerSrv>("Player", Store);
    Emplace<EquipManagerSrv>("Equip", Store);
    Emplace<TeamHeroManagerSrv>("TeamHero", Store);
    Emplace<TrialManagerSrv>("Trial", Store);
    Emplace<PlayerManager>("PlayerManager");
    Emplace<EquipManager>("EquipManager");
    Emplace<TrialManager>("TrialManager");
    Emplace<TeamHeroManager>("TeamHeroManager");
    Initialize();
}

void FakeServer::Send(std::string_view module, std::string_view op, const PayloadWriter& payload) {
    Request(module, op, payload, nullptr);
}

void FakeServer::Request(std::string_view module, std::string_view op, const PayloadWriter& payload,
                         ReplyReader onReply) {
    WriteBuffer writer;
    writer.Write(module);
    writer.Write(op);
    if (payload) payload(writer);
    msgs.push_back({writer.DataBuffer(), std::move(onReply)});
}

Routine FakeServer::Loop() {
    for (;;) {
        Drain();
        co_yield NextTick;
    }
}

void FakeServer::Drain() {
    while (!msgs.empty()) {
        const Entry entry = std::move(msgs.front());
        msgs.pop_front();
        try {
            Handle(entry);
        } catch (const std::exception& error) {
            Log::Exception(error);
        }
    }
}

void FakeServer::Handle(const Entry& entry) const {
    RingBuffer data(entry.Block);
    const std::string name = data.ReadStringOrEmpty();
    const std::string op = data.ReadStringOrEmpty();
    FC::Assert(GetByName(name) != nullptr, [&] { return "there is no component named: " + name; });
    auto* module = GetByName<ComponentWithNetwork>(name);
    FC::Assert(module != nullptr, [&] { return name + " takes no messages"; });

    if (!entry.OnReply) return module->OnMsg(op, data);
    WriteBuffer written;
    module->OnReq(op, data, written);
    RingBuffer reply(written.Data());
    entry.OnReply(reply);
}

} // namespace Quorin
