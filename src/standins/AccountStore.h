#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

#include "framework/account/CloadData.h"
#include "framework/account/UserInfo.h"

namespace Quorin {

class StoredAccount final : public SerializableData {
public:
    UserInfo User;

    bool HasPassword() const { return !hash.empty(); }
    void SetPassword(std::string_view password);
    bool Accepts(std::string_view password) const;
    /// Takes the password of a damaged file, as far as it can still be read; false when it cannot.
    bool TakePasswordFrom(const std::vector<std::uint8_t>& damaged);

protected:
    void Sync() override;

private:
    std::string salt;
    std::string hash;
};

/// The local server's files: an account and its cloud save, each named after a digest of the account's ID.
/// A file that cannot be read or written throws. One that is damaged is set aside and told of, and does not lock the
/// player out of the saves: the account goes on from a new file, which keeps the password if the old one still shows
/// it.
class AccountStore {
public:
    using OnDamaged = std::function<void(const std::filesystem::path& file, const std::filesystem::path& kept)>;

    /// Creates the folder.
    explicit AccountStore(std::filesystem::path folder);

    OnDamaged Damaged;

    /// Both give null when there is none.
    std::shared_ptr<StoredAccount> Account(const std::string& id) const;
    std::shared_ptr<CloadData> CloudSave(const std::string& id) const;

    void Save(const StoredAccount& account) const;
    void Save(const std::string& id, const CloadData& save) const;

private:
    std::filesystem::path FileOf(const std::string& id, const char* extension) const;
    /// Null when there is none. Sets a damaged one aside, and gives it to `recover`.
    template <class Record>
    std::shared_ptr<Record> Read(
        const std::filesystem::path& file, const std::function<bool(const Record&)>& isSound,
        const std::function<std::shared_ptr<Record>(const std::vector<std::uint8_t>&)>& recover) const;

    std::filesystem::path folder;
};

} // namespace Quorin
