#include "client/account/AccountManager.h"

namespace Quorin {

std::optional<std::string> AccountManager::AccountID() const {
    return std::nullopt;
}

void AccountManager::ExitAccount(std::function<void()>) {}

} // namespace Quorin
