#pragma once

#include <filesystem>

#include "framework/account/CloadData.h"
#include "framework/account/UserInfo.h"

namespace Quorin {

class StoredAccount final : public SerializableData {
public:
    UserInfo User;

    bool HasPassword() const { return !hash.empty(); }
    void SetPassword(std::string_view password);
    bool Accepts(std::string_view password) const;

protected:
    void Sync() override;

private:
    std::string salt;
    std::string hash;
};

/// The local server's files: an account and its cloud save, each named after a digest of the account's ID.
/// A file that cannot be read or written throws.
class AccountStore {
public:
    /// Creates the folder.
    explicit AccountStore(std::filesystem::path folder);

    /// Both give null when there is none.
    std::shared_ptr<StoredAccount> Account(const std::string& id) const;
    std::shared_ptr<CloadData> CloudSave(const std::string& id) const;

    void Save(const StoredAccount& account) const;
    void Save(const std::string& id, const CloadData& save) const;

private:
    std::filesystem::path FileOf(const std::string& id, const char* extension) const;

    std::filesystem::path folder;
};

} // namespace Quorin
