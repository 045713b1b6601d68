#include "progression/server/FakeSessionContainer.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "framework/Assert.h"
#include "framework/Files.h"
#include "framework/PlayerOpLog.h"
#include "framework/bytes/BufferExtension.h"
#include "framework/bytes/RingBuffer.h"
#include "framework/bytes/WriteBuffer.h"
#include "progression/ProgressionHost.h"
#include "progression/profile/GamePlayerInfos.h"

namespace Quorin {
namespace {

namespace fs = std::filesystem;

void RequirePlainID(const std::string& id) {
    FC::Assert(Files::IsPlainName(id), [&] { return "not a valid profile ID: " + id; });
}

/// An account's ID comes from the network, and must not lead out of the data folder.
std::string FolderNameOf(const std::string& account) {
    if (Files::IsPlainName(account)) return account;
    std::string escaped = "%";
    for (const unsigned char byte : account) escaped += fmt::format("{:02X}", byte);
    return escaped;
}

/// Null when the file holds no profile. Throws when it cannot be read, or holds the profile of another slot.
PlayerPtr ReadSlot(const fs::path& file) {
    RingBuffer reader(Files::ReadBytes(file).value());
    PlayerPtr p = BufferExtension::Read<Player>(reader);
    if (p) FC::Assert(p->ID == file.filename().string(), [&] { return "the slot holds the profile " + p->ID; });
    return p;
}

/// A new slot is written beside the old one and renamed over it, which would replace even a file that may not be
/// written: such a file keeps its content, and the failure is reported like any other.
void RequireWritable(const fs::path& file) {
    FC::Assert(!Files::IsReadOnly(file), [&] { return file.string() + " is read-only"; });
}

bool IsReadOnly(const fs::path& file) {
    try {
        return Files::IsReadOnly(file);
    } catch (const std::exception&) {
        return false;
    }
}

bool IsReadable(const fs::path& file) {
    try {
        ReadSlot(file);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

/// Turns a failure into a bug report.
bool Attempt(std::string_view what, const std::function<void()>& action) {
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        ProgressionHost::Instance().SaveAndSendError(error.what(), what);
        return false;
    }
}

bool SaveTasks(const std::string& id, const std::optional<Bytes>& tasks) {
    return Attempt("saving the tasks of " + id, [&] {
        const fs::path file = FakeSessionContainer::TaskFile(id);
        if (tasks && !tasks->empty()) {
            Files::Replace(file, *tasks, Files::Durability::Synced);
        } else {
            Files::Remove(file);
        }
    });
}

bool IsSlotID(const std::string& id) {
    for (int i = 0; i < FakeSessionContainer::SlotCount; ++i) {
        if (id == Player::SlotID(i)) return true;
    }
    return false;
}

/// A bundle comes from the account server, and may name only the slots: any other name would replace another file of
/// the folder, such as the achievements or a slot's tasks.
bool IsSound(const GamePlayerInfos& bundle) {
    return std::ranges::all_of(bundle.PlayerDatas, [](const auto& entry) {
        const auto& [id, p] = entry;
        return IsSlotID(id) && (!p || p->ID == id);
    });
}

} // namespace

bool FakeSessionContainer::CanNameFolder(const std::string& account) {
    // The longest name that Linux file systems take.
    constexpr std::size_t longestName = 255;
    return FolderNameOf(account).size() <= longestName;
}

std::vector<fs::path> FakeSessionContainer::SaveFoldersOtherThan(const std::string& account) {
    std::vector<fs::path> found;
    std::error_code error;
    for (const fs::path& folder : Files::Folders(ProgressionHost::Instance().DataFolder / "data")) {
        if (folder.filename() == FolderNameOf(account)) continue;
        for (int i = 0; i < SlotCount; ++i) {
            if (Files::Exists(folder / Player::SlotID(i), error)) {
                found.push_back(folder);
                break;
            }
        }
    }
    std::ranges::sort(found);
    return found;
}

fs::path FakeSessionContainer::SavePath() {
    const ProgressionHost& host = ProgressionHost::Instance();
    return host.DataFolder / "data" / FolderNameOf(host.AccountID().value_or("0"));
}

fs::path FakeSessionContainer::SlotFile(const std::string& id) {
    RequirePlainID(id);
    return SavePath() / id;
}

fs::path FakeSessionContainer::TaskFile(const std::string& id) {
    return SlotFile(id) += "task";
}

void FakeSessionContainer::ClearData() {
    Files::RemoveAll(SavePath());
}

void FakeSessionContainer::LoadAllPlayer() {
    // What could not be written is newer than the disk, and would be lost with the reload.
    std::erase_if(unsaved, [](const auto& entry) { return entry.second.Slot != SlotFile(entry.first); });
    Table<PlayerPtr> kept;
    for (const auto& [id, failure] : unsaved) {
        if (const PlayerPtr p = pc.GetOr(id, nullptr)) kept.Set(id, p);
    }
    pc.Clear();
    for (const auto& [id, p] : kept) pc.Set(id, p);
    soundFiles.clear();
    PlayerOpLog::AddLog("start LoadAllPlayer");
    if (!Files::Exists(SavePath())) {
        PlayerOpLog::AddLog("directory not Exists, ready create Directory");
        Attempt("creating the save folder", [] { Files::CreateFolders(SavePath()); });
        PlayerOpLog::AddLog("create Directory finished, ready to clear pc");
        PlayerOpLog::AddLog("pc cleared");
        return;
    }

    PlayerOpLog::AddLog("ready to read players");
    for (int i = 0; i < SlotCount; ++i) {
        const std::string id = Player::SlotID(i);
        const fs::path file = SlotFile(id);
        PlayerOpLog::AddLog("trying " + id);
        if (kept.Contains(id)) continue;
        try {
            if (!Files::Exists(file)) continue;
            PlayerOpLog::AddLog(file.string() + " exist");
            pc.Set(id, ReadSlot(file));
            soundFiles.insert(file);
            PlayerOpLog::AddLog("get player data " + id);
        } catch (const std::exception& error) {
            Log::Info(fmt::format("load player error, {}, {}", error.what(), file.string()));
            // It stays where it is until a new game in this slot would replace it.
            ProgressionHost::Instance().ReportDamaged(file, file);
        }
    }
}

SaveFailure SaveFailure::Of(const std::exception& error, const fs::path& file) {
    SaveFailure failure{.Slot = file, .Path = file, .Message = error.what()};
    const auto* system = dynamic_cast<const std::system_error*>(&error);
    const std::error_code code = system ? system->code() : std::error_code();
    if (const auto* files = dynamic_cast<const fs::filesystem_error*>(&error); files && !files->path1().empty())
        failure.Path = files->path1();
    if (code == std::errc::no_space_on_device || code == std::error_code(EDQUOT, std::generic_category())) {
        failure.Cause = Kind::DiskFull;
    } else if (code == std::errc::permission_denied || code == std::errc::read_only_file_system ||
               code == std::errc::operation_not_permitted || (!system && IsReadOnly(file))) {
        failure.Cause = Kind::NoPermission;
    }
    return failure;
}

bool FakeSessionContainer::Save(const PlayerPtr& p) {
    const std::string id = p->ID;
    const bool saved = Attempt("saving " + id, [&] {
        const fs::path file = SlotFile(id);
        pc.Set(id, p);
        WriteBuffer writer;
        BufferExtension::Write(writer, p);
        try {
            RequireWritable(file);
            KeepIfUnreadable(id);
            Files::Replace(file, writer.Data(), Files::Durability::Synced);
        } catch (const std::exception& error) {
            unsaved.insert_or_assign(id, SaveFailure::Of(error, file));
            throw;
        }
        soundFiles.insert(file);
    });
    if (saved) unsaved.erase(id);
    return saved;
}

bool FakeSessionContainer::RetryUnsaved() {
    // A slot that has since left the store, or whose account has signed out, has nothing left to save here.
    std::erase_if(unsaved, [this](const auto& entry) {
        return !pc.GetOr(entry.first, nullptr) || entry.second.Slot != SlotFile(entry.first);
    });
    std::vector<PlayerPtr> again;
    for (const auto& [id, failure] : unsaved) again.push_back(pc.GetOr(id, nullptr));
    for (const PlayerPtr& p : again) Save(p);
    return unsaved.empty();
}

// An unreadable slot looks empty, so the player may well start a new game in it.
void FakeSessionContainer::KeepIfUnreadable(const std::string& id) {
    const fs::path file = SlotFile(id);
    if (soundFiles.contains(file) || !Files::Exists(file) || IsReadable(file)) return;
    // The tasks go with their slot, sound or not, and are told of with it.
    if (Files::Exists(TaskFile(id))) Files::SetAside(TaskFile(id));
    ProgressionHost::Instance().ReportDamaged(file, Files::SetAside(file));
}

PlayerPtr FakeSessionContainer::CreateNewPlayer(int i, bool hardCore) {
    PlayerPtr p = Player::CreatePlayer(i, hardCore);
    Save(p);
    SaveTasks(p->ID, std::nullopt);
    return p;
}

std::optional<std::string> FakeSessionContainer::DeletePlayer(int i) {
    std::string id = Player::SlotID(i);
    if (!pc.Contains(id)) return std::nullopt;
    Files::Remove(SlotFile(id));
    pc.Remove(id);
    unsaved.erase(id);
    return id;
}

bool FakeSessionContainer::EnterGameWithData(const std::string& id) {
    const PlayerPtr* slot = pc.Find(id);
    if (slot) curPlayer = *slot;
    return slot != nullptr;
}

GamePlayerInfos FakeSessionContainer::LoadDataToLocal() const {
    GamePlayerInfos bundle;
    bundle.PlayerDatas = pc;
    for (const auto& [id, p] : pc) bundle.TaskDatas.Add(id, Files::ReadBytes(TaskFile(id)));
    return bundle;
}

bool FakeSessionContainer::Save(const std::shared_ptr<GamePlayerInfos>& bundle) {
    if (!bundle || !IsSound(*bundle)) {
        Log::Warning("refused a bundle of saves that is absent or names its slots wrongly");
        return false;
    }
    for (const auto& [id, p] : bundle->PlayerDatas) {
        if (p && !Save(p)) return false;
        if (!SaveTasks(id, bundle->TaskDatas.GetOr(id, std::nullopt))) return false;
    }
    return Attempt("deleting the replaced slots", [&] {
        for (int i = 0; i < SlotCount; ++i) {
            if (!bundle->PlayerDatas.GetOr(Player::SlotID(i), nullptr)) DeletePlayer(i);
        }
    });
}

} // namespace Quorin
