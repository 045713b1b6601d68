#include "standins/AccountStore.h"

#include <fmt/format.h>

#include "framework/Files.h"
#include "framework/Log.h"
#include "framework/bytes/BufferExtension.h"
#include "framework/bytes/RingBuffer.h"
#include "framework/bytes/WriteBuffer.h"
#include "standins/Secrets.h"

namespace Quorin {
namespace {

void WriteRecord(const std::filesystem::path& file, const SerializableData& record) {
    WriteBuffer writer;
    record.Serialize(writer);
    Files::Replace(file, writer.Data(), Files::Durability::Synced);
}

} // namespace

void StoredAccount::SetPassword(std::string_view password) {
    salt = Secrets::RandomToken();
    hash = Secrets::HashPassword(password, salt);
}

bool StoredAccount::Accepts(std::string_view password) const {
    return HasPassword() && Secrets::Same(hash, Secrets::HashPassword(password, salt));
}

/// The salt and the hash come first, so that the password outlives damage to the record behind them.
bool StoredAccount::TakePasswordFrom(const std::vector<std::uint8_t>& damaged) {
    try {
        RingBuffer reader(damaged);
        reader.ReadInt(); // The record's length, which may be what is damaged.
        std::string readSalt = reader.ReadStringOrEmpty();
        std::string readHash = reader.ReadStringOrEmpty();
        if (readHash.empty()) return false;
        salt = std::move(readSalt);
        hash = std::move(readHash);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void StoredAccount::Sync() {
    BeginSync();
    SyncString(salt);
    SyncString(hash);
    SyncObj(User);
    EndSync();
}

AccountStore::AccountStore(std::filesystem::path folder) : folder(std::move(folder)) {
    std::filesystem::create_directories(this->folder);
}

template <class Record>
std::shared_ptr<Record> AccountStore::Read(
    const std::filesystem::path& file, const std::function<bool(const Record&)>& isSound,
    const std::function<std::shared_ptr<Record>(const std::vector<std::uint8_t>&)>& recover) const {
    const auto bytes = Files::ReadBytes(file);
    if (!bytes) return nullptr;
    try {
        RingBuffer reader(*bytes);
        const auto record = std::make_shared<Record>();
        record->Deserialize(reader);
        if (isSound(*record)) return record;
    } catch (const std::exception& error) {
        Log::Warning(fmt::format("local account server: cannot read {}: {}", file.string(), error.what()));
    }
    const auto kept = Files::SetAside(file);
    if (Damaged) Damaged(file, kept);
    return recover(*bytes);
}

std::shared_ptr<StoredAccount> AccountStore::Account(const std::string& id) const {
    return Read<StoredAccount>(
        FileOf(id, ".account"), [&](const StoredAccount& account) { return account.User.AcountId == id; },
        [&](const std::vector<std::uint8_t>& damaged) -> std::shared_ptr<StoredAccount> {
            // Without a password that can still be read, the ID is all there is: a new account, as at the first login.
            auto account = std::make_shared<StoredAccount>();
            if (!account->TakePasswordFrom(damaged)) return nullptr;
            account->User.Uid = Secrets::RandomToken();
            account->User.AcountId = id;
            Save(*account);
            return account;
        });
}

std::shared_ptr<CloadData> AccountStore::CloudSave(const std::string& id) const {
    return Read<CloadData>(
        FileOf(id, ".cloud"), [](const CloadData&) { return true; },
        [](const std::vector<std::uint8_t>&) { return nullptr; });
}

void AccountStore::Save(const StoredAccount& account) const {
    WriteRecord(FileOf(account.User.AcountId, ".account"), account);
}

void AccountStore::Save(const std::string& id, const CloadData& save) const {
    WriteRecord(FileOf(id, ".cloud"), save);
}

std::filesystem::path AccountStore::FileOf(const std::string& id, const char* extension) const {
    return folder / (Secrets::Digest(id) + extension);
}

} // namespace Quorin
