#include "standins/LocalStoreSdk.h"

#include <algorithm>

#include <fmt/format.h>

#include "framework/Files.h"
#include "framework/Log.h"
#include "standins/Secrets.h"

namespace Quorin {

bool LocalStoreSdk::IsUserID(std::string_view uid) {
    const auto control = [](unsigned char c) { return c < 0x20 || c == 0x7f; };
    return uid.size() <= MaxUserLength && Files::IsPlainName(uid) && std::ranges::none_of(uid, control);
}

void LocalStoreSdk::startLogin(LoginProgressListener& listener) {
    DrewUser = false;
    DamagedUserKept.reset();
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

/// A file that holds no ID, empty or damaged, is kept under another name: it may be all that tells which of the save
/// folders was the player's.
std::string LocalStoreSdk::UserID() {
    const auto text = Files::ReadText(file);
    std::string uid = text.value_or("");
    uid.erase(uid.find_last_not_of(" \r\n") + 1);
    if (IsUserID(uid)) return uid;

    if (text) DamagedUserKept = Files::SetAside(file);
    uid = Secrets::RandomToken();
    Files::Replace(file, uid + "\n", Files::Durability::Synced);
    DrewUser = true;
    return uid;
}

} // namespace Quorin
