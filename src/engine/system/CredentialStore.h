#pragma once

#include <optional>
#include <string>

#include "framework/SingleInstance.h"

namespace Quorin {

/// Secrets in the desktop's keyring. Where there is none, nothing is remembered. A test derives its own.
class CredentialStore : public SingleInstance<CredentialStore> {
public:
    virtual ~CredentialStore() = default;

    virtual std::optional<std::string> Get(const std::string& key) const;
    virtual void Set(const std::string& key, const std::string& secret);
    virtual void Delete(const std::string& key);
};

} // namespace Quorin
