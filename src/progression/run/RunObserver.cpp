/*
 * Picks who hears a run's reports, falling back to one shared observer that ignores them.
 */
#include "progression/run/RunObserver.h"

#include "progression/requests/ClientCore.h"

namespace Quorin {
namespace {

RunObserver& Nobody() {
    static RunObserver nobody;
    return nobody;
}

} // namespace

RunObserver& RunObserver::Current() {
    RunObserver* observer = ClientCore::HasInstance() ? ClientCore::Instance().Observer : nullptr;
    return observer ? *observer : Nobody();
}

RunObserver& RunObserver::Of(const PlayerInfo& run) {
    const Player* me = ClientCore::HasInstance() ? ClientCore::Instance().Me.get() : nullptr;
    // Compared by address, so another copy of the same run stays silent.
    return me && me->Info.get() == &run ? Current() : Nobody();
}

} // namespace Quorin
