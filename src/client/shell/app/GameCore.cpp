/*
 * Puts the client's components together, once. The platform is made ready first, then the
 * transport and the scheduler, then the managers that build on them, and last the in-process
 * server. A lost connection is passed from the transport to whoever listens to the core.
 */
#include "client/shell/app/GameCore.h"

#include "client/account/HeartbeatManger.h"
#include "client/account/PlatformMgr.h"
#include "client/account/TimeManger.h"
#include "client/shell/input/GuideManager.h"
#include "framework/net/NetCore.h"
#include "framework/net/Port.h"
#include "framework/net/ServerConnectionExt.h"
#include "framework/routines/CoroutineManager.h"

namespace Quorin {

void GameCore::Initialize() {
    if (inited) return;
    PlatformMgr::Instance().Init();
    PlatformMgr::Instance().EnsureAccountServer(*this);
    BuildBaseComponents();
    BuildLogicComponents();
    // The server is given the scheduler, so `BuildBaseComponents` must have run before this.
    StartServer(Scheduler());
    Core::Initialize();
    inited = true;
}

CoroutineManager& GameCore::Scheduler() const {
    // Dereferences the component directly, so it may be called only once `BuildBaseComponents` has
    // added it.
    return *Get<CoroutineManager>();
}

void GameCore::BuildBaseComponents() {
    NetCore& transport = Emplace<NetCore>("NetCore", Clock);
    Emplace<ServerPort>("ServerPort");
    ServerConnectionExt::ServerMessageHandler = "UserPort";
    transport.OnDisconnected.Add(this, &GameCore::OnDisconnected);
    Emplace<CoroutineManager>("CoroutineManager");
}

void GameCore::BuildLogicComponents() {
    AddRuleManagers();
    Emplace<GuideManager>("GuideManager");
    Emplace<TimeManger>("TimeManger", true);
    Emplace<HeartbeatManger>("HeartbeatManger");
}

void GameCore::OnDisconnected(const std::shared_ptr<Connection>& connection, const std::string& reason) {
    OnMainConnectionDisconnected(connection, reason);
}

} // namespace Quorin
