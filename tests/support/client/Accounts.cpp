/*
 * Lets a test log in and wait for the answer while the engine keeps running. The login's callbacks
 * fill in an outcome, and AwaitNetwork polls for it until the time is up.
 */
#include "support/client/Accounts.h"

#include <thread>

#include "client/account/AccountManager.h"
#include "client/shell/View.h"
#include "support/engine/EngineDriver.h"

namespace Quorin {

bool AwaitNetwork(const std::function<bool()>& condition, float seconds) {
    int frame = 0;
    return Driver::WaitUntil(
        [&] {
            if (condition()) return true;
            // Only the first 199 unsuccessful checks sleep for a millisecond; later ones return at
            // once.
            if (++frame < 200) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return false;
        },
        seconds);
}

std::string TryLogIn(LoginType type, const std::string& id, const std::optional<std::string>& password) {
    // Shared with both callbacks, so one that arrives after the wait has failed still writes to a
    // living object.
    const auto outcome = std::make_shared<std::optional<std::string>>();
    AccountManager::Instance().ReqLogin(
        type, id, password, [outcome] { *outcome = ""; }, [outcome](const std::string& reason) { *outcome = reason; });
    FC::Assert(AwaitNetwork([&] { return outcome->has_value(); }, 60), "the login never ended");
    // Empty means success; otherwise it is the reason for the failure.
    return **outcome;
}

void LogInLocally(const std::string& id) {
    const std::string failure = TryLogIn(LoginType::Channel, id);
    FC::Assert(failure.empty(), failure);
    UIViewManager::Ins().CloseUIView(UIViewName::UITipPopup);
}

} // namespace Quorin
