#pragma once

#include <functional>
#include <optional>
#include <string>
#include "framework/SingleInstance.h"

namespace Quorin {

class AccountManager : public SingleInstance<AccountManager> {
public:
    /// None while nobody is signed in.
    std::optional<std::string> AccountID() const;
    void ExitAccount(std::function<void()> after);
};

} // namespace Quorin
