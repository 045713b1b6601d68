/*
 * Stores, finds and clears secrets through libsecret's synchronous calls, which block until the
 * keyring service has answered. The three methods share one schema and one attribute, and must go
 * on doing so to reach the same item.
 */
#include "engine/system/CredentialStore.h"

#include <libsecret/secret.h>

#include <memory>

namespace Quorin {
namespace {

constexpr char KeyAttribute[] = "key";
const SecretSchema Schema{"quorin.Credential", SECRET_SCHEMA_NONE, {{KeyAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING}}};

} // namespace

std::optional<std::string> CredentialStore::Get(const std::string& key) const {
    // libsecret allocated the string, so its own function must free it.
    const std::unique_ptr<gchar, decltype(&secret_password_free)> secret(
        secret_password_lookup_sync(&Schema, nullptr, nullptr, KeyAttribute, key.c_str(), nullptr),
        secret_password_free);
    // Null stands for a missing secret and for a failed lookup alike, as no error is asked for.
    return secret ? std::optional<std::string>(secret.get()) : std::nullopt;
}

void CredentialStore::Set(const std::string& key, const std::string& secret) {
    // A secret already stored under this key is replaced.
    secret_password_store_sync(&Schema, SECRET_COLLECTION_DEFAULT, "Quorin", secret.c_str(), nullptr, nullptr,
                               KeyAttribute, key.c_str(), nullptr);
}

void CredentialStore::Delete(const std::string& key) {
    secret_password_clear_sync(&Schema, nullptr, nullptr, KeyAttribute, key.c_str(), nullptr);
}

} // namespace Quorin
