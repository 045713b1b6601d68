// The store's user file, read at every login: whatever it holds, the player logs in, and nothing is lost.
#include <cstddef>
#include <cstdint>
#include <exception>

#include "framework/Files.h"
#include "framework/Log.h"
#include "fuzz/Harness.h"
#include "standins/LocalStoreSdk.h"

namespace Quorin::Fuzz {
namespace {

// Keeps the code and the user id that a login reports, for the checks to read once `startLogin`
// has returned; the third argument is dropped.
class Listener final : public LoginProgressListener {
public:
    void onLoginFinished(int code, const std::string& uid, const std::string&) override {
        Code = code;
        UID = uid;
    }

    // Stays 1, with an empty `UID`, if the login never reports.
    int Code = 1;
    std::string UID;
};

} // namespace
} // namespace Quorin::Fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    using namespace Quorin;
    Fuzz::Workspace::Instance();
    Fuzz::WriteSeedsIfAsked([](const auto& seed) {
        LocalStoreSdk store(Fuzz::Workspace::Instance().Path);
        Fuzz::Listener listener;
        store.startLogin(listener);
        seed("drawn", Files::ReadBytes(store.File()).value());
        // A file typed in an editor that ends its lines with a carriage return and a line feed.
        // The 5 counts "ann" and those two, and leaves out the closing zero of the literal.
        seed("by-hand", ByteView(reinterpret_cast<const std::uint8_t*>("ann\r\n"), 5));
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Quorin;
    const auto& folder = Fuzz::Workspace::Instance().Path;
    // A damaged file kept for an earlier input must not be there to be taken for this one's.
    std::filesystem::remove_all(folder);
    const ByteView input(data, size);
    LocalStoreSdk store(folder);
    Files::Replace(store.File(), input, Files::Durability::Cached);

    Fuzz::Listener listener;
    try {
        store.startLogin(listener);
    } catch (const std::exception& error) {
        Fuzz::Fail(std::string("a broken user file throws: ") + error.what());
    }
    // Read straight after the call, so the login has to report before `startLogin` returns.
    // Success alone is not enough: the id must also have the form that the store itself accepts.
    if (listener.Code != LoginProgressListener::Succeeded || !LocalStoreSdk::IsUserID(listener.UID))
        Fuzz::Fail("the login gave no usable user");

    const auto stored = Files::ReadBytes(store.File());
    // Set when the input was put aside as damaged. Then three things must hold: the kept copy
    // equals the input, the store says that it drew a user, and the user file holds the new id.
    if (store.DamagedUserKept) {
        if (Files::ReadBytes(*store.DamagedUserKept) != Bytes(input.begin(), input.end()))
            Fuzz::Fail("the damaged user file was not kept whole");
        if (!store.DrewUser) Fuzz::Fail("a user was drawn in silence");
        // The stored form is the id and one line feed, so an id of "ann" would make four bytes.
        const std::string line = listener.UID + "\n";
        if (stored != Bytes(line.begin(), line.end())) Fuzz::Fail("the new user was not stored");
    } else if (stored != Bytes(input.begin(), input.end())) {
        // A file that was not put aside must stay as it was to the byte, its line ending included.
        Fuzz::Fail("a sound user file was changed");
    }

    // The next login finds the same user, and changes nothing.
    Fuzz::Listener again;
    // The same store object logs in again, so `startLogin` must clear `DamagedUserKept` and
    // `DrewUser` itself; left over from the first login, they would fail the check below.
    store.startLogin(again);
    if (again.UID != listener.UID || store.DamagedUserKept || store.DrewUser)
        Fuzz::Fail("the next login finds another user");
    return 0;
}
