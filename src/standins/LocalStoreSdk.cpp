#include "standins/LocalStoreSdk.h"

#include <fmt/format.h>

#include "framework/Files.h"
#include "framework/Log.h"
#include "standins/Secrets.h"

namespace Quorin {

void LocalStoreSdk::startLogin(LoginProgressListener& listener) const {
    std::string uid;
    try {
        uid = UserID();
    } catch (const std::exception& error) {
        Log::Warning(error.what());
    }
    if (!uid.empty()) {
        try {
            Files::Replace(session, uid + "\n", Files::Durability::Cached);
        } catch (const std::exception& error) {
            // The login stands; only the next launch asks again.
            Log::Warning(error.what());
        }
    }
    listener.onLoginFinished(uid.empty() ? LoginProgressListener::Failed : LoginProgressListener::Succeeded, uid, "");
}

bool LocalStoreSdk::hasSession() const {
    std::error_code unreadable;
    return std::filesystem::is_regular_file(session, unreadable);
}

void LocalStoreSdk::logout() const {
    std::error_code absent;
    std::filesystem::remove(session, absent);
    if (absent) Log::Warning(fmt::format("the store's session stays: {}", absent.message()));
}

std::string LocalStoreSdk::UserID() const {
    std::string uid = Files::ReadText(file).value_or("");
    uid.erase(uid.find_last_not_of(" \r\n") + 1);
    if (uid.empty()) {
        uid = Secrets::RandomToken();
        Files::Replace(file, uid + "\n", Files::Durability::Synced);
    }
    return uid;
}

} // namespace Quorin
