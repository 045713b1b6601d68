/*
 * Runs the client against the game's own account server, which keeps its files in the game folder.
 * TryLogIn returns the refusal code, or an empty string on success, and game.Restart starts over
 * with the same files, which separates what is stored from what lives in memory alone. Several
 * tests put broken files in place before a restart and then look at the login, the copy ending in
 * ".damaged" and the notice to the player.
 */
#include "client/account/AccountManager.h"
#include "client/account/GamedataManger.h"
#include "client/account/MiSDKMgr.h"
#include "client/shell/reporting/DamagedFileNotice.h"
#include "client/widgets/GeneralPopup.h"
#include "framework/Files.h"
#include "framework/account/UserInfo.h"
#include "standins/Secrets.h"
#include "support/client/Accounts.h"
#include "support/client/ClientTest.h"

namespace Quorin {
namespace {

namespace fs = std::filesystem;
using enum LoginType;
using testing::AllOf, testing::HasSubstr;

class LocalServerTest : public ClientTest {
protected:
    // Finds the secret in plain text only; a digest or another encoding of it goes unnoticed.
    bool IsStored(std::string_view secret) const {
        return std::ranges::any_of(
            fs::recursive_directory_iterator(game.Folder.Path), [&](const fs::directory_entry& entry) {
                return entry.is_regular_file() && Files::ReadText(entry)->find(secret) != std::string::npos;
            });
    }

    // Waits for a code that is not empty, so a transfer that ends with an empty string would run
    // into the timeout. The successful upload below uses the overload with a separate callback
    // instead.
    static std::string CodeOf(const std::function<void(GamedataManger::OnResult)>& transfer) {
        std::string code;
        transfer([&](const std::string& result) { code = result; });
        EXPECT_TRUE(AwaitNetwork([&] { return !code.empty(); }));
        return code;
    }
};

TEST_F(LocalServerTest, AnAccountWithAPasswordIsNeverEnteredWithoutIt) {
    EXPECT_EQ(TryLogIn(Normal, "ann", "hunter2"), "1600");
    EXPECT_EQ(TryLogIn(Regist, "ann", "hunter2"), "");
    EXPECT_EQ(TryLogIn(Regist, "ann", "other"), "1603");
    EXPECT_EQ(TryLogIn(Channel, "ann"), "1601");
    EXPECT_EQ(TryLogIn(Auto, "ann"), "1615");
    // Reconnecting needs no password while the game that logged in still runs; after the restart
    // the same call gives 1601.
    EXPECT_EQ(TryLogIn(ReOnline, "ann"), "");

    game.Restart();
    EXPECT_EQ(TryLogIn(ReOnline, "ann"), "1601");
    EXPECT_EQ(TryLogIn(Normal, "ann", "hunter3"), "1601");
    EXPECT_EQ(TryLogIn(Normal, "ann", "hunter2"), "");
    EXPECT_FALSE(IsStored("hunter2"));

    EXPECT_EQ(TryLogIn(ReOnline, "../bob"), "");
    // The account exists by now but was made without a password, and an empty password does not
    // open it.
    EXPECT_EQ(TryLogIn(Normal, "../bob", ""), "1601");
    EXPECT_EQ(TryLogIn(Channel, std::string(65, 'a')), "1616");
    EXPECT_FALSE(game.IsOpen(UIViewName::NameCertificateTips));
}

TEST_F(LocalServerTest, AConnectionReachesOnlyItsOwnAccount) {
    GamedataManger& cloud = GamedataManger::Instance();
    const auto upload = [&](auto done) { cloud.UpLodaData(done); };
    const auto download = [&](auto done) { cloud.DownLoadData(done); };
    LogInLocally("ann");
    game.NewProfile();
    bool uploaded = false;
    cloud.UpLoadData([&] { uploaded = true; }, {});
    ASSERT_TRUE(AwaitNetwork([&] { return uploaded; }));
    EXPECT_EQ(CodeOf(download), "1611'");

    LogInLocally("bob");
    // The client now claims to be ann over bob's connection. The server goes by the connection, so
    // both transfers are refused.
    AccountManager::Instance().UserInfo->AcountId = "ann";
    EXPECT_EQ(CodeOf(download), "1612");
    EXPECT_EQ(CodeOf(upload), "1610");
}

TEST_F(LocalServerTest, CertificationKeepsNoNameOrNumber) {
    LogInLocally();
    bool certified = false;
    AccountManager::Instance().SendNameCertificate(
        "Ann Other", "11010519491231002X", [&](bool passed, const std::string&) { certified = passed; }, {}, 12);
    ASSERT_TRUE(AwaitNetwork([&] { return certified; }));
    // The age is the 12 passed in, not one worked out from the number.
    EXPECT_EQ(AccountManager::Instance().UserInfo->Age(game.Time), 12);
    // The second search takes eight digits from inside the number, so a stored fragment is found
    // as well.
    EXPECT_FALSE(IsStored("Ann Other") || IsStored("19491231"));
}

TEST_F(LocalServerTest, ThePlayerIsToldOfAStandInThatFailsAndCanTryAgain) {
    // A file where the folder belongs keeps the server from starting, and a folder where the user
    // file belongs keeps the ID from being read.
    fs::remove(game.Folder.Path / "accounts");
    Files::Replace(game.Folder.Path / "accounts", "in the way", Files::Durability::Cached);
    fs::create_directory(game.Folder.Path / LocalStoreSdk::UserFile);
    game.Restart();
    AccountManager::Instance().OpenLogInView();
    Driver::Wait(0.3f);
    Driver::Showing("The game's own account server could not start:");

    Driver::Click(Driver::Showing("Log In"));
    Driver::Showing("Your user number could not be read. Check the game's data folder.");
    // Just the second obstacle goes, so the next login gets past the user number and ends at
    // "Reconnect".
    fs::remove(game.Folder.Path / LocalStoreSdk::UserFile);
    Driver::Wait(4);
    Driver::Click(Driver::Showing("Log In"));
    Driver::Showing("Reconnect");
    EXPECT_EQ(fs::status(game.Folder.Path / LocalStoreSdk::UserFile).permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
}

// Empty both when the popup is not open and when it is inactive, so a comparison with "" means
// that nothing is shown.
std::string Notice() {
    const GeneralPopup* popup = UIViewManager::Ins().GetView<GeneralPopup>(GeneralPopup::AboveScreens);
    return popup && popup->GetNode().IsActive() ? popup->Desc->GetText() : "";
}

TEST_F(LocalServerTest, ADamagedAccountFileIsKeptAndKeepsWhatItShowsOfThePassword) {
    EXPECT_EQ(TryLogIn(Channel, "ann"), "");
    EXPECT_EQ(TryLogIn(Regist, "bob", "hunter2"), "");
    const auto fileOf = [&](const std::string& id) {
        return game.Folder.Path / "accounts" / (Secrets::Digest(id) + ".account");
    };
    const auto damagedOf = [&](const std::string& id) { return fs::path(fileOf(id)) += ".damaged"; };
    // Ann's holds nothing of an account; Bob's is cut short behind his password's salt and hash.
    Files::Replace(fileOf("ann"), "garbage", Files::Durability::Cached);
    const Bytes bob = Files::ReadBytes(fileOf("bob")).value();
    // 4 + 36 + 68 bytes reach to the end of the hash, and 3 more make 111, which leaves the data
    // after it cut short.
    const Bytes cut(bob.begin(), bob.begin() + 4 + (4 + 32) + (4 + 64) + 3);
    Files::Replace(fileOf("bob"), cut, Files::Durability::Cached);

    game.Restart();
    EXPECT_EQ(TryLogIn(Channel, "ann"), "");
    EXPECT_EQ(Files::ReadText(damagedOf("ann")), "garbage");
    // Damage must not turn the account into one without a password: the surviving salt and hash
    // still decide.
    EXPECT_EQ(TryLogIn(Channel, "bob"), "1601");
    EXPECT_EQ(Files::ReadBytes(damagedOf("bob")), cut);
    EXPECT_EQ(TryLogIn(Normal, "bob", "hunter3"), "1601");
    EXPECT_EQ(TryLogIn(Normal, "bob", "hunter2"), "");
    EXPECT_EQ(Notice(), DamagedFileNotice::Text(fileOf("ann"), damagedOf("ann")) + "\n\n" +
                            DamagedFileNotice::Text(fileOf("bob"), damagedOf("bob")));
    EXPECT_THAT(Notice(), HasSubstr("The account file of this user was damaged"));

    game.Restart();
    EXPECT_EQ(TryLogIn(Channel, "ann"), "");
    EXPECT_EQ(TryLogIn(Channel, "bob"), "1601");
    // The logins after the damage left whole files behind, so the second restart finds nothing to
    // report.
    EXPECT_EQ(Notice(), "");
}

TEST_F(LocalServerTest, AUserFileThatHoldsNoIDIsKeptAndTheSavesOfOthersAreNamed) {
    const fs::path userFile = game.Folder.Path / LocalStoreSdk::UserFile;
    const fs::path earlier = game.Folder.Path / "data" / "earlier";
    Files::Replace(earlier / "savedata0", "a slot", Files::Durability::Cached);
    const std::string damaged[] = {"", "\n", std::string(65, 'a'), "ann\x01", "..", "a/b"};
    for (const auto& content : damaged) {
        Files::Replace(userFile, content, Files::Durability::Cached);
        game.Restart();
        MiSDKMgr::Instance().StartLogin();
        const std::string uid = MiSDKMgr::Instance().UID;
        EXPECT_EQ(uid.size(), 32U) << content;
        EXPECT_EQ(Files::ReadText(userFile), uid + "\n");
        EXPECT_EQ(Files::ReadText(fs::path(userFile) += ".damaged"), content);
        EXPECT_THAT(Notice(), AllOf(HasSubstr(DamagedFileNotice::Text(userFile, fs::path(userFile) += ".damaged")),
                                    HasSubstr(DamagedFileNotice::OtherSaves(earlier, userFile))))
            << content;
        // The next round expects a damaged copy of its own under the same name.
        fs::remove(fs::path(userFile) += ".damaged");
    }

    // An ID of the player's own making is taken as it is, and so is one drawn before.
    for (const std::string& uid : {std::string("ann"), std::string(64, 'a')}) {
        // The line ending is not part of the ID, and 64 characters are still accepted where 65
        // were not.
        Files::Replace(userFile, uid + "\r\n", Files::Durability::Cached);
        game.Restart();
        MiSDKMgr::Instance().StartLogin();
        EXPECT_EQ(MiSDKMgr::Instance().UID, uid);
        EXPECT_EQ(Notice(), "");
        EXPECT_FALSE(fs::exists(fs::path(userFile) += ".damaged"));
    }
}

} // namespace

} // namespace Quorin
