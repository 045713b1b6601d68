#pragma once

#include <exception>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/Table.h"

namespace Quorin {

class GamePlayerInfos;

/// Why a slot could not be written.
struct SaveFailure {
    enum class Kind { DiskFull, NoPermission, Other };

    Kind Cause = Kind::Other;
    /// The slot's file, which lies in the folder of the account that played it.
    std::filesystem::path Slot;
    /// What could not be written: the slot's file, or a folder on its way.
    std::filesystem::path Path;
    std::string Message;

    /// Throws when `error` is not a failure to save.
    static SaveFailure Of(const std::exception& error, const std::filesystem::path& file);
};
class Player;
using PlayerPtr = std::shared_ptr<Player>;

/// The server's store of profiles: up to three slots, each in memory and in a file of its own.
class FakeSessionContainer {
public:
    static constexpr char FileName[] = "savedata";
    static constexpr int SlotCount = 3;

    /// The signed-in account's folder, which also holds its tasks and achievements. It changes with the account.
    static std::filesystem::path SavePath();
    /// Both throw for an ID that is not a plain file name.
    static std::filesystem::path SlotFile(const std::string& id);
    static std::filesystem::path TaskFile(const std::string& id);
    /// Whether the account's save folder can have a name: not every ID fits into a file name, even escaped.
    static bool CanNameFolder(const std::string& account);
    /// The save folders that hold a slot of some other account.
    static std::vector<std::filesystem::path> SaveFoldersOtherThan(const std::string& account);
    /// Deletes the folder with everything in it.
    static void ClearData();

    void Init() { pc.Clear(); }
    /// A slot whose file held no profile has null.
    const Table<PlayerPtr>& SaveDataDic() const { return pc; }
    PlayerPtr GetPlayer(const std::string& id) const { return pc.GetOr(id, nullptr); }
    const PlayerPtr& CurPlayer() const { return curPlayer; }

    /// A slot that cannot be read is logged and left out; its file stays.
    void LoadAllPlayer();
    /// A failure raises a bug report and gives false. The old file then stays, and the profile is kept in memory
    /// among the unsaved until a save of its slot succeeds.
    bool Save(const PlayerPtr& p);
    /// The slots whose last save failed, by ID, and why.
    const std::map<std::string, SaveFailure>& Unsaved() const { return unsaved; }
    /// Saves each unsaved slot again. True when none is left unsaved.
    bool RetryUnsaved();
    /// Replaces whatever the slot held, tasks included.
    PlayerPtr CreateNewPlayer(int i, bool hardCore);
    /// Gives the slot's ID, or none when it is not loaded.
    std::optional<std::string> DeletePlayer(int i);

    bool EnterGameWithData(const std::string& id);
    void PlayerExitGame() { curPlayer = nullptr; }

    GamePlayerInfos LoadDataToLocal() const;
    /// Replaces all slots. False for an absent or unsound bundle, which changes nothing, and for a failed write, after
    /// which no slot is deleted.
    bool Save(const std::shared_ptr<GamePlayerInfos>& bundle);

private:
    void KeepIfUnreadable(const std::string& id);

    Table<PlayerPtr> pc;
    PlayerPtr curPlayer;
    /// The files that the store has read or written, and so may replace without a look.
    std::set<std::filesystem::path> soundFiles;
    std::map<std::string, SaveFailure> unsaved;
};

} // namespace Quorin
