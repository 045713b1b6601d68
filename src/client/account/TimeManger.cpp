/*
 * Subscribes to two messages from the account server's port and brings the account manager up to
 * date from the user record that each carries. The second message then leads either to a notice of
 * the time left or to an event for its listeners.
 */
#include "client/account/TimeManger.h"

#include "client/account/AccountManager.h"
#include "client/account/AccountRequests.h"
#include "client/account/playtime/AntiAddictionTip.h"
#include "framework/EventManager.h"
#include "framework/account/UserInfo.h"
#include "framework/net/Port.h"

namespace Quorin {

void TimeManger::Init() {
    ServerPort& port = RequiredCom<ServerPort>();
    port.OnMessage("MsgTimeBrodcast", GetMsgTime);
    port.OnMessage("MsgWarnTimeInfo", GetWarnTImeInfo);
    Component::Init();
}

void TimeManger::GetMsgTime(IReadableBuffer& data) {
    data.ReadLong(); // The server's time, which is taken only at the first login.
    AccountManager::Instance().Refresh(AccountRequests::ReadUser(data));
    data.ReadInt();
}

void TimeManger::GetWarnTImeInfo(IReadableBuffer& data) {
    const bool ranOut = data.ReadBool();
    const auto user = AccountRequests::ReadUser(data);
    // The notice reads the manager's user, so it opens only after Refresh has accepted this
    // record.
    if (!AccountManager::Instance().Refresh(user)) return;
    if (!ranOut) return AntiAddictionTip::Open().ShowPlayerTime();
    EventManager::Instance().TriggerEvent(user->NameCertificated ? EventTypeDefine::RanOutTeenTime
                                                                 : EventTypeDefine::RanOutVisitorTime);
}

} // namespace Quorin
