/*
 * Tests the store that keeps each profile in a slot file, using a real folder for each account.
 * The tests damage, block or replace files behind the store's back, then load, save or delete
 * through it and compare memory with disk. The rule behind most of them is that a failed or
 * refused save leaves the old file whole, while a valid profile that could not be written stays in
 * memory as unsaved until a later save or retry succeeds. Failures also leave bug reports in Host,
 * which the tests take out as they count them.
 */
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "framework/Files.h"
#include "framework/MemoryFolder.h"
#include "progression/profile/GamePlayerInfos.h"
#include "progression/requests/PlayerRequests.h"
#include "support/progression/RunTest.h"

namespace Quorin {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

class SaveStoreTest : public RunTest {
public:
    static void Put(const std::string& name, std::string_view text) {
        Files::Replace(FakeSessionContainer::SavePath() / name, text, Files::Durability::Cached);
    }
    static std::optional<std::string> Text(const std::string& name) {
        return Files::ReadText(FakeSessionContainer::SavePath() / name);
    }
    /// Without the achievements, which are no concern of the store.
    static std::vector<std::string> Listing() {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(FakeSessionContainer::SavePath())) {
            if (entry.path().filename() != "achv") names.push_back(entry.path().filename());
        }
        return names;
    }
    static std::vector<std::string> UnsavedSlots() {
        std::vector<std::string> ids;
        for (const auto& [id, failure] : Store().Unsaved()) ids.push_back(id);
        return ids;
    }
    // Holds a valid savedata1 beside the entry under test. Key and ID are separate so that they
    // can disagree, and savedata1 shows whether a refused bundle was written in part.
    static std::shared_ptr<GamePlayerInfos> BundleOf(const std::string& key, const std::string& id) {
        auto bundle = std::make_shared<GamePlayerInfos>();
        bundle->PlayerDatas.Add("savedata1", Player::CreatePlayer(1, false));
        bundle->PlayerDatas.Add(key, Player::CreatePlayer(id, false));
        return bundle;
    }
};

/// While it lives, no file can grow beyond a few bytes.
class FullDisk {
public:
    // Going over the size limit raises SIGXFSZ, which ends the process by default. Once it is
    // ignored, the write fails with EFBIG instead, and that is an error the store can handle.
    FullDisk() : handler(signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &usual);
        // Only the soft limit is lowered. The hard limit stays, because an unprivileged process
        // could not raise it again in the destructor.
        const rlimit tiny{16, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &usual);
        signal(SIGXFSZ, handler);
    }

private:
    rlimit usual{};
    sighandler_t handler;
};

TEST_F(SaveStoreTest, EachAccountHasAFolderDirectlyUnderData) {
    EXPECT_EQ(FakeSessionContainer::SavePath(), Folder / "data/0");
    Host.Account = "mira@example.org";
    EXPECT_EQ(FakeSessionContainer::SavePath(), Folder / "data/mira@example.org");
    Store().LoadAllPlayer();
    EXPECT_TRUE(Store().SaveDataDic().Empty());
    EXPECT_TRUE(fs::is_directory(FakeSessionContainer::SavePath()));

    // Whatever the account's name, its folder must lie directly under data, and clearing it must
    // not touch the slots of account 0.
    for (const char* hostile : {"", ".", "..", "../0", "/", "a\\b"}) {
        Host.Account = hostile;
        EXPECT_EQ(FakeSessionContainer::SavePath().lexically_normal().parent_path(), Folder / "data") << hostile;
        FakeSessionContainer::ClearData();
        EXPECT_TRUE(fs::exists(Folder / "data/0/savedata0")) << hostile;
    }
}

TEST_F(SaveStoreTest, SlotsAreCreatedEnteredAndDeleted) {
    // A slot file of a single zero byte loads as a slot without a player: it is listed and can be
    // entered, but CurPlayer is then null.
    Put("savedata1", std::string(1, '\0'));
    Put("savedata2task", "an earlier profile's");
    Store().CreateNewPlayer(2, false);
    // Creating a profile removes the tasks left by an earlier one, which would otherwise pass to
    // the new player.
    EXPECT_FALSE(Text("savedata2task"));

    Store().LoadAllPlayer();
    EXPECT_THAT(Store().SaveDataDic().Keys(), ElementsAre("savedata0", "savedata1", "savedata2"));
    EXPECT_TRUE(Store().EnterGameWithData("savedata2"));
    EXPECT_FALSE(Store().EnterGameWithData("savedata3"));
    // Entering the missing savedata3 failed and left the current player as it was.
    EXPECT_EQ(Store().CurPlayer()->ID, "savedata2");
    EXPECT_TRUE(Store().EnterGameWithData("savedata1"));
    EXPECT_EQ(Store().CurPlayer(), nullptr);

    EXPECT_EQ(Store().DeletePlayer(0), "savedata0");
    EXPECT_EQ(Store().DeletePlayer(0), std::nullopt);
    EXPECT_THAT(Listing(), UnorderedElementsAre("savedata1", "savedata2"));

    bool heard = false;
    // The callback must come even when there is no player to send.
    Client.SyncPlayer([&] { heard = true; });
    Tick();
    EXPECT_TRUE(heard);
    EXPECT_EQ(Client.Me, nullptr);
}

TEST_F(SaveStoreTest, AnUnreadableSlotSurvivesDeletionAndANewGame) {
    const std::string damaged = Text("savedata0")->substr(0, 40);
    Put("savedata0", damaged);
    Put("savedata0task", "progress");

    Store().LoadAllPlayer();
    EXPECT_TRUE(Store().SaveDataDic().Empty());
    EXPECT_THAT(Logged.Messages, testing::Contains(testing::StartsWith("load player error, ")));
    // An unreadable slot is not among the loaded ones, so deletion finds nothing to delete and the
    // damaged file stays.
    EXPECT_EQ(Store().DeletePlayer(0), std::nullopt);
    const fs::path slot = FakeSessionContainer::SlotFile("savedata0");
    EXPECT_THAT(Host.Damaged, ElementsAre(std::pair(slot, slot)));

    NewProfile();
    EXPECT_TRUE(IsSaved());
    EXPECT_EQ(Text("savedata0.damaged"), damaged);
    EXPECT_EQ(Text("savedata0task.damaged"), "progress");
    // The first pair reports the damage with the file still in place, the second where the new
    // game moved it. The += adds the ending to the file name, where / would name a file inside a
    // folder.
    EXPECT_THAT(Host.Damaged, ElementsAre(std::pair(slot, slot), std::pair(slot, fs::path(slot) += ".damaged")));
}

TEST_F(SaveStoreTest, HeldInMemoryAnUnreadableSlotIsStillSetAsideWithItsTasks) {
    const std::vector<std::string> onDisk = Listing();
    // While this lives, writes through Files under the folder stay in memory. Text sees them, but
    // Listing reads the real directory, which is why it must still equal onDisk at the end.
    const Files::MemoryFolder held(Folder.Path);
    NewProfile();
    EXPECT_TRUE(IsSaved());
    const std::string damaged = Text("savedata0")->substr(0, 40);
    Put("savedata0", damaged);
    Put("savedata0task", "progress");

    Store().LoadAllPlayer();
    EXPECT_TRUE(Store().SaveDataDic().Empty());
    NewProfile();
    EXPECT_TRUE(IsSaved());
    EXPECT_EQ(Text("savedata0.damaged"), damaged);
    EXPECT_EQ(Text("savedata0task.damaged"), "progress");
    const fs::path slot = FakeSessionContainer::SlotFile("savedata0");
    EXPECT_THAT(Host.Damaged, ElementsAre(std::pair(slot, slot), std::pair(slot, fs::path(slot) += ".damaged")));
    EXPECT_EQ(Listing(), onDisk);
}

// Entering it would enter the other slot on the server, and leave the client with a copy that differs.
TEST_F(SaveStoreTest, ASlotThatHoldsAnotherSlotsProfileIsUnreadable) {
    Store().CreateNewPlayer(1, false);
    // The bytes are a sound profile, but its ID says savedata1, and a slot is only accepted when
    // its ID matches its file.
    Put("savedata0", Text("savedata1").value());
    Store().LoadAllPlayer();
    EXPECT_THAT(Store().SaveDataDic().Keys(), ElementsAre("savedata1"));
    EXPECT_THAT(Logged.Messages, testing::Contains(testing::StartsWith("load player error, ")));
}

TEST_F(SaveStoreTest, NoDamageToASlotGetsPastTheLoader) {
    Muster();
    Ask(TrialRequests::FinishSelectDiff, Difficulty::Hard, 1);
    const std::string sound = Text("savedata0").value();
    // Every seventh position keeps the number of loads down; position 0 tests an empty file.
    for (std::size_t at = 0; at < sound.size(); at += 7) {
        Put("savedata0", sound.substr(0, at));
        Store().LoadAllPlayer();
        ASSERT_EQ(Store().GetPlayer("savedata0"), nullptr) << at;

        std::string flipped = sound;
        // Inverts all bits of one byte. The result may still read as a valid profile with another
        // value, so the loader is only required not to throw.
        flipped[at] = static_cast<char>(~flipped[at]);
        Put("savedata0", flipped);
        ASSERT_NO_THROW(Store().LoadAllPlayer()) << at;
    }
    // Takes out the errors that the damaged loads have logged.
    TakeErrors();
}

TEST_F(SaveStoreTest, AFullDiskKeepsTheOldSlotAndTheGameGoesOn) {
    const auto before = Text("savedata0");
    {
        const FullDisk full;
        // The request succeeds although its save fails: the game goes on from memory, and only the
        // bundle is refused.
        EXPECT_TRUE(Ask(TrialRequests::CreateNewGame, GameMode::Faction, 0));
        EXPECT_FALSE(Ask(PlayerRequests::OverrideLocalData, BundleOf("savedata2", "savedata2")));
    }
    EXPECT_EQ(std::exchange(Host.BugReports, {}).size(), 2u);
    EXPECT_THAT(Listing(), ElementsAre("savedata0"));
    EXPECT_EQ(Text("savedata0"), before);
    // Of the bundle's two slots only savedata1 is kept for a retry, and savedata0 outlives the
    // refused bundle.
    EXPECT_THAT(UnsavedSlots(), ElementsAre("savedata0", "savedata1"));

    EXPECT_TRUE(Ask(TrialRequests::ResetTeam));
    EXPECT_TRUE(IsSaved());
    // The bundle's slot is still only in memory, and a retry writes it.
    EXPECT_THAT(UnsavedSlots(), ElementsAre("savedata1"));
    EXPECT_TRUE(Store().RetryUnsaved());
    EXPECT_THAT(Listing(), UnorderedElementsAre("savedata0", "savedata1"));
}

TEST_F(SaveStoreTest, AReadOnlySlotKeepsItsContentAndTheGameGoesOn) {
    const fs::path file = FakeSessionContainer::SlotFile("savedata0");
    const auto before = Text("savedata0");
    constexpr auto writable = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    // Only the file loses its write permission, not the folder, so the failure must name the file
    // as its path.
    fs::permissions(file, writable, fs::perm_options::remove);

    EXPECT_TRUE(Ask(TrialRequests::CreateNewGame, GameMode::Faction, 0));
    EXPECT_EQ(std::exchange(Host.BugReports, {}).size(), 1u);
    EXPECT_EQ(Text("savedata0"), before);
    EXPECT_TRUE(Store().GetPlayer("savedata0")->Info);
    ASSERT_EQ(Store().Unsaved().size(), 1u);
    EXPECT_EQ(Store().Unsaved().at("savedata0").Cause, SaveFailure::Kind::NoPermission);
    EXPECT_EQ(Store().Unsaved().at("savedata0").Path, file);

    // The start screen reloads the slots from disk, which must not undo the run that could not be written.
    Store().LoadAllPlayer();
    EXPECT_TRUE(Store().GetPlayer("savedata0")->Info);
    EXPECT_FALSE(Store().RetryUnsaved());
    EXPECT_EQ(std::exchange(Host.BugReports, {}).size(), 1u);

    // The owner's permission alone is enough for the retry to succeed.
    fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_TRUE(Store().RetryUnsaved());
    EXPECT_TRUE(IsSaved());
    EXPECT_TRUE(Ask(TrialRequests::ResetTeam));
    EXPECT_TRUE(IsSaved());
}

TEST_F(SaveStoreTest, AFailedSaveTellsWhyAndWhere) {
    const fs::path slot = FakeSessionContainer::SlotFile("savedata0");
    const auto failure = [&](int code) {
        return SaveFailure::Of(std::system_error(code, std::generic_category(), "cannot write"), slot);
    };
    for (const int code : {ENOSPC, EDQUOT}) EXPECT_EQ(failure(code).Cause, SaveFailure::Kind::DiskFull) << code;
    for (const int code : {EACCES, EROFS, EPERM}) EXPECT_EQ(failure(code).Cause, SaveFailure::Kind::NoPermission);
    // EFBIG is what a write gives under FullDisk, and it does not count as a full disk.
    EXPECT_EQ(failure(EFBIG).Cause, SaveFailure::Kind::Other);
    EXPECT_EQ(failure(EFBIG).Message, "cannot write: File too large");

    const fs::filesystem_error folder("cannot create", slot.parent_path(),
                                      std::make_error_code(std::errc::permission_denied));
    // A filesystem_error carries its own path, which is preferred to the slot's; Slot still tells
    // which save failed.
    EXPECT_EQ(SaveFailure::Of(folder, slot).Path, slot.parent_path());
    EXPECT_EQ(SaveFailure::Of(folder, slot).Slot, slot);
    EXPECT_EQ(SaveFailure::Of(std::runtime_error("unexpected"), slot).Cause, SaveFailure::Kind::Other);
}

TEST_F(SaveStoreTest, BeingKilledWhileSavingLeavesAWholeSlot) {
    for (int round = 0; round < 25; ++round) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            // The child never leaves this loop. The body raises Medal and copies it to Cipee
            // before each save, so from 4 both become 5, and a file with unequal values would be a
            // mixture of two saves.
            for (Player& p = ServerCopy();; Store().Save(p.shared_from_this())) p.Cipee = ++p.Medal;
        }
        // Waits from 2000 to 2000 + 370 * 24 = 10880 microseconds, so that the kills land at
        // different points of a save.
        std::this_thread::sleep_for(std::chrono::microseconds(2000 + 370 * round));
        kill(saver, SIGKILL);
        // Waits until the child is gone, so nothing writes to the slot during the reload.
        waitpid(saver, nullptr, 0);

        // The child counted in its own copy of memory, so its progress can only be seen through
        // the file.
        Reload();
        EXPECT_EQ(Me().Medal, Me().Cipee);
    }
}

TEST_F(SaveStoreTest, ABundleReplacesAllSlotsAndTheirTasks) {
    Store().CreateNewPlayer(1, false);
    Put("savedata0task", "zero");
    // A clone, so the backup keeps this state, including the task of savedata0, while the store
    // changes.
    const auto backup = Store().LoadDataToLocal().Clone<GamePlayerInfos>();

    Put("savedata1task", "one");
    const auto other = BundleOf("savedata2", "savedata2");
    // A null entry leaves the slot empty: savedata0 and its task must both go.
    other->PlayerDatas.Add("savedata0", nullptr);
    EXPECT_TRUE(Store().Save(other));
    // The task of savedata1 goes as well, though the bundle has that slot, because the bundle
    // brought no task for it.
    EXPECT_THAT(Listing(), UnorderedElementsAre("savedata1", "savedata2"));

    EXPECT_TRUE(Store().Save(backup));
    EXPECT_THAT(Listing(), UnorderedElementsAre("savedata0", "savedata0task", "savedata1"));
    EXPECT_EQ(Text("savedata0task"), "zero");
    EXPECT_EQ(BytesOf(ServerCopy()), BytesOf(Me()));
}

TEST_F(SaveStoreTest, IDsThatAreNotFileNamesAreRefusedBeforeAnythingIsTouched) {
    EXPECT_FALSE(Store().Save(std::shared_ptr<GamePlayerInfos>()));
    // Key and ID disagree here, and one such entry refuses the whole bundle.
    EXPECT_FALSE(Store().Save(BundleOf("savedata2", "savedata0")));
    for (const char* id : {"", "..", "../setting", "a\\b"}) {
        EXPECT_FALSE(Store().Save(BundleOf(id, id))) << id;
        EXPECT_FALSE(Store().Save(Player::CreatePlayer(id, false))) << id;
    }
    // Ten saves were refused but only four bug reports made, so a false result does not always
    // come with a report.
    EXPECT_EQ(std::exchange(Host.BugReports, {}).size(), 4u);
    EXPECT_THAT(Store().SaveDataDic().Keys(), ElementsAre("savedata0"));
    EXPECT_THAT(Listing(), ElementsAre("savedata0"));
    // From the folder data/0, "../setting" would have landed here.
    EXPECT_FALSE(fs::exists(Folder / "data/setting"));
}

TEST_F(SaveStoreTest, ABundleNamesNothingButTheSlots) {
    Put("achv", "the achievements");
    Put("savedata0task", "the tasks");
    // These are all valid file names, but the first two belong to other files in the same folder,
    // which a bundle must not overwrite.
    for (const char* id : {"achv", "savedata0task", "savedata3", "setting"}) {
        EXPECT_FALSE(Store().Save(BundleOf(id, id))) << id;
    }
    EXPECT_EQ(Text("achv"), "the achievements");
    EXPECT_EQ(Text("savedata0task"), "the tasks");
    // The valid savedata1 in each bundle was not written either, so the check comes before the
    // first write.
    EXPECT_THAT(Listing(), UnorderedElementsAre("savedata0", "savedata0task"));
}

} // namespace
} // namespace Quorin
