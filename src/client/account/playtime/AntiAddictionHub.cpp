/*
 * Listens for the play-time events, records the matching account state and opens the notice, which
 * takes its text from that state. The state therefore has to be set before the notice is shown.
 */
#include "client/account/playtime/AntiAddictionHub.h"

#include <fmt/chrono.h>

#include "client/account/playtime/AntiAddictionTip.h"
#include "client/account/playtime/PlayerAniAddictionLogicMgr.h"
#include "client/shell/app/GameCore.h"
#include "framework/Clock.h"
#include "framework/EventManager.h"
#include "framework/Log.h"

namespace Quorin {

void AntiAddictionHub::OnCreate() {
    Listen(EventManager::Instance().Named(EventTypeDefine::RanOutTeenTime), &AntiAddictionHub::OnRanOutTeenTime);
    Listen(EventManager::Instance().Named(EventTypeDefine::TeenTimeTip), &AntiAddictionHub::OnTeenTimeTip);
    const auto now = std::chrono::floor<std::chrono::seconds>(GameCore::Instance().Clock.LocalNow());
    // The count already holds local time, so gmtime prints it without shifting it by a zone.
    Log::Info(fmt::format("{:%F %T}", fmt::gmtime(now.time_since_epoch().count())));
}

void AntiAddictionHub::ShowAntiAddictionTip() {
    AntiAddictionTip::Open().ShowTips();
}

void AntiAddictionHub::OnRanOutTeenTime(const Dbase*) {
    auto& limits = PlayerAniAddictionLogicMgr::Instance();
    // The night ban outranks used-up time: its state, and so its text, stays.
    if (limits.CurAccountStates == PlayerAccountState::LimitTimeSpan) return;
    limits.SetState(PlayerAccountState::CertificationedAnitLimit);
    // SetState opens the notice itself only while limits are on and a user is logged in; this call
    // covers the other cases too.
    ShowAntiAddictionTip();
}

void AntiAddictionHub::OnTeenTimeTip(const Dbase*) {
    PlayerAniAddictionLogicMgr::Instance().SetState(PlayerAccountState::CertificationedUnAnitLimit);
    ShowAntiAddictionTip();
}

} // namespace Quorin
