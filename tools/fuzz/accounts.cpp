// A file of the local account server, read at each login: an account, or its cloud save.
#include <cstddef>
#include <cstdint>
#include <exception>

#include "framework/Files.h"
#include "framework/Log.h"
#include "framework/bytes/WriteBuffer.h"
#include "fuzz/Harness.h"
#include "standins/AccountStore.h"
#include "standins/Secrets.h"

namespace Quorin::Fuzz {
namespace {

// The one account of the whole run. The seeds are stored under it, and each input is written where
// the store looks for it, so an account that is read must carry this id.
constexpr char ID[] = "player";

// Gives the path at which the store keeps a file of this account: the digest of the id, then the
// extension. The input can so be put in place without going through the store.
std::filesystem::path FileOf(const char* extension) {
    return Workspace::Instance().Path / (Secrets::Digest(ID) + extension);
}

} // namespace
} // namespace Quorin::Fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    using namespace Quorin;
    Fuzz::Workspace::Instance();
    // Each seed is saved by the store and read back from the disk, so it has the store's own
    // format. The second save replaces the first, so the account without a password must be handed
    // over before `SetPassword`.
    Fuzz::WriteSeedsIfAsked([](const auto& seed) {
        const AccountStore store(Fuzz::Workspace::Instance().Path);
        StoredAccount account;
        account.User.AcountId = Fuzz::ID;
        store.Save(account);
        seed("account", Files::ReadBytes(Fuzz::FileOf(".account")).value());
        account.SetPassword("hunter2");
        store.Save(account);
        seed("guarded", Files::ReadBytes(Fuzz::FileOf(".account")).value());
        CloadData save;
        save.UID = Fuzz::ID;
        save.PlayerData = Bytes{1, 2, 3};
        store.Save(Fuzz::ID, save);
        seed("cloud", Files::ReadBytes(Fuzz::FileOf(".cloud")).value());
    });
    return 0;
}

/// The input is taken for both kinds of file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Quorin;
    // The folder outlives an input. Without this, files kept aside for an earlier input would
    // still lie there.
    std::filesystem::remove_all(Fuzz::Workspace::Instance().Path);
    AccountStore store(Fuzz::Workspace::Instance().Path);
    std::vector<std::filesystem::path> kept;
    // Notes where each damaged file was put. The lambda refers to `kept`, which must therefore
    // live as long as the store may call it.
    store.Damaged = [&](const std::filesystem::path&, const std::filesystem::path& at) { kept.push_back(at); };
    const Bytes input(data, data + size);
    Files::Replace(Fuzz::FileOf(".account"), input, Files::Durability::Cached);
    Files::Replace(Fuzz::FileOf(".cloud"), input, Files::Durability::Cached);

    std::shared_ptr<StoredAccount> account;
    try {
        account = store.Account(Fuzz::ID);
        // The save itself is not looked at: this reading must not throw, and may add to `kept`.
        store.CloudSave(Fuzz::ID);
    } catch (const std::exception& error) {
        Fuzz::Fail(std::string("a damaged file throws: ") + error.what());
    }
    // Both files were given the same bytes, so one comparison serves for either kind. A kept file
    // that cannot be found gives an empty optional, which differs from any input, even an empty
    // one.
    for (const auto& at : kept) {
        if (Files::ReadBytes(at) != input) Fuzz::Fail("a damaged file was not kept whole");
    }
    // No account at all is a valid answer to a damaged file; an account with another id is not.
    if (account && account->User.AcountId != Fuzz::ID) Fuzz::Fail("the file gave another account");

    // Whatever is left in place reads as the same account, and sets nothing more aside.
    const std::size_t setAside = kept.size();
    const auto again = store.Account(Fuzz::ID);
    if (kept.size() != setAside) Fuzz::Fail("a file that was read is damaged at the next reading");
    // Past this check both are null or both are set, which is why the next line tests `again`
    // alone before it reads `account`.
    if ((again == nullptr) != (account == nullptr)) Fuzz::Fail("the account comes and goes");
    if (again && again->HasPassword() != account->HasPassword()) Fuzz::Fail("the password comes and goes");
    return 0;
}
