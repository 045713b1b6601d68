/*
 * Runs the in-process server: messages are packed into bytes and queued, and the loop later
 * unpacks them, finds the module and calls its handler. A failure stays with the entry that caused
 * it, so one bad message does not stop the queue. For a request, a handler's failure becomes a
 * refusal; for a one-way message it is only logged.
 */
#include "progression/server/FakeServer.h"

#include "framework/Assert.h"
#include "framework/Log.h"
#include "framework/bytes/RingBuffer.h"
#include "framework/bytes/WriteBuffer.h"
#include "progression/equipment/EquipManager.h"
#include "progression/profile/PlayerManager.h"
#include "progression/profile/Refusal.h"
#include "progression/profile/TeamHeroManager.h"
#include "progression/run/TrialManager.h"
#include "progression/server/EquipManagerSrv.h"
#include "progression/server/PlayerManagerSrv.h"
#include "progression/server/TeamHeroManagerSrv.h"
#include "progression/server/TrialManagerSrv.h"

namespace Quorin {

void FakeServer::Build() {
    // The store comes first, as the modules are built on it, and Initialize last, when all the
    // components exist.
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
                         ReplyReader onReply, RefusalReader onRefused) {
    WriteBuffer writer;
    // Address reads these two back in the same order, and leaves the payload for the handler.
    writer.Write(module);
    writer.Write(op);
    if (payload) payload(writer);
    msgs.push_back({writer.DataBuffer(), std::move(onReply), std::move(onRefused)});
}

Routine FakeServer::Loop() {
    for (;;) {
        Drain();
        co_yield NextTick;
    }
}

void FakeServer::Drain() {
    while (!msgs.empty()) {
        // Taken off the queue before it is handled, so a handler may queue more entries or clear
        // the queue. What it queues is handled in this same pass.
        const Entry entry = std::move(msgs.front());
        msgs.pop_front();
        try {
            Handle(entry);
        } catch (const std::exception& error) {
            Log::Exception(error);
        }
    }
}

std::pair<ComponentWithNetwork&, std::string> FakeServer::Address(IReadableBuffer& data) const {
    const std::string name = data.ReadStringOrEmpty();
    std::string op = data.ReadStringOrEmpty();
    FC::Assert(GetByName(name) != nullptr, [&] { return "there is no component named: " + name; });
    auto* module = GetByName<ComponentWithNetwork>(name);
    FC::Assert(module != nullptr, [&] { return name + " takes no messages"; });
    return {*module, std::move(op)};
}

void FakeServer::Handle(const Entry& entry) const {
    RingBuffer data(entry.Block);
    if (!entry.OnReply) {
        const auto [module, op] = Address(data);
        return module.OnMsg(op, data);
    }
    // Kept apart from the refusal, so that a reply left half written by a failing handler is
    // dropped.
    WriteBuffer written;
    try {
        const auto [module, op] = Address(data);
        module.OnReq(op, data, written);
    } catch (const std::exception& error) {
        // A request that goes unanswered leaves its screen waiting for good.
        Log::Exception(error);
        if (entry.OnRefused) return entry.OnRefused(Refusal::ServerError);
        WriteBuffer refusal;
        refusal.Write(false);
        refusal.Write(std::string_view(Refusal::ServerError));
        RingBuffer reply(refusal.Data());
        return entry.OnReply(reply);
    }
    // Outside the try: if the reader throws, Drain logs it and no second answer is sent.
    RingBuffer reply(written.Data());
    entry.OnReply(reply);
}

} // namespace Quorin
