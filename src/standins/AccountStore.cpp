#include "standins/AccountStore.h"

#include "framework/Files.h"
#include "framework/bytes/BufferExtension.h"
#include "framework/bytes/RingBuffer.h"
#include "framework/bytes/WriteBuffer.h"
#include "standins/Secrets.h"

namespace Quorin {
namespace {

template <class Record>
std::shared_ptr<Record> ReadRecord(const std::filesystem::path& file) {
    const auto bytes = Files::ReadBytes(file);
    if (!bytes) return nullptr;
    RingBuffer reader(*bytes);
    const auto record = std::make_shared<Record>();
    record->Deserialize(reader);
    return record;
}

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

std::shared_ptr<StoredAccount> AccountStore::Account(const std::string& id) const {
    const auto account = ReadRecord<StoredAccount>(FileOf(id, ".account"));
    if (account && account->User.AcountId != id) throw std::runtime_error("an account's file is damaged");
    return account;
}

std::shared_ptr<CloadData> AccountStore::CloudSave(const std::string& id) const {
    return ReadRecord<CloadData>(FileOf(id, ".cloud"));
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
