#include "standins/LocalStoreSdk.h"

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
    listener.onLoginFinished(uid.empty() ? LoginProgressListener::Failed : LoginProgressListener::Succeeded, uid, "");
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
