/*
 * Loads the task book of a profile, brings it in line with the task table and writes it back. Init
 * runs the whole sequence: the file gives counters and stage levels, LoadCsvInfo attaches the
 * rows, and only then can tasks be dropped, finished or a stage opened. The path follows playerid,
 * so whatever sets that ID also decides where later saves go. Reading and TransToBytes must agree
 * on the layout.
 */
#include "data/ClientConfig.h"
#include "framework/Assert.h"
#include "framework/Files.h"
#include "framework/GameVersion.h"
#include "framework/Log.h"
#include "framework/bytes/WriteBuffer.h"
#include "progression/profile/Player.h"
#include "progression/server/FakeSessionContainer.h"
#include "progression/tasks/TaskMannager.h"

namespace Quorin {
namespace {

/// Rows of a higher type describe the tasks of files from before version 1.0.0.
constexpr int LastCurrentType = 9;

bool IsCurrent(const TaskData& row) {
    return row.TaskType <= LastCurrentType;
}

} // namespace

void TaskMannager::Init(std::shared_ptr<const Player> p) {
    CurPlayer = std::move(p);
    // Set even for a hard-core profile, whose early return leaves the tables as they were; Refresh
    // checks the mode itself.
    playerid = CurPlayer->ID;
    if (CurPlayer->OnHardMode()) return;

    UnLockExTask = true;
    LoadTaskData();
    LoadCsvInfo();
    DealTaskDataVersion(*CurPlayer);

    // Walks the keys, not the table, because Remove takes entries out on the way.
    for (const int id : DicTask.Keys()) {
        Task& task = DicTask.At(id);
        // Rows are not stored in the file, so a saved task that the table no longer lists has no
        // Data here.
        if (!task.Data || !IsCurrent(*task.Data)) {
            DicTask.Remove(id);
        } else if (task.Over()) {
            // A goal may have been lowered since the save: a counter at 8 of 10 is over once the
            // row asks for 8.
            TaskDone(task);
        }
    }
    CheckStageUnlock(MgrData.LevelOf(TaskMgrData::MainTaskType), TaskMgrData::MainTaskType);
    Autosave();
}

bool TaskMannager::IsNewVersion() const {
    return GameVersion::Higher(MgrData.CurDataVersion, TaskMgrData::TaskDataVersions);
}

void TaskMannager::LoadCsvInfo() {
    for (const auto& [id, row] : ClientConfig::Instance().DicTaskData) {
        // A book of the current version takes the rows up to type 9, an older one only those
        // above.
        if (IsCurrent(row) != IsNewVersion()) continue;
        // Asked before the lookup below, which creates the entry.
        const bool isNew = !DicTask.Contains(id);
        try {
            Task& task = DicTask[id];
            task.TaskID = id;
            // The row must be in place first, since both calls below read it.
            task.Data = row;
            if (isNew) task.ZeroCounters();
            task.CheckTaskConfigUpdata();
        } catch (...) {
            Log::Info(std::to_string(id));
            throw;
        }
    }
}

void TaskMannager::DealTaskDataVersion(const Player& p) {
    if (IsNewVersion()) return;
    // Comes before the deletion because counting saves the file, which would bring it back.
    CheckMaxStatues(p);
    DeleteAllData(p.ID);
}

std::filesystem::path TaskMannager::DataPath() const {
    return FakeSessionContainer::TaskFile(playerid);
}

void TaskMannager::LoadTaskData() {
    std::error_code leftToTheNextSave;
    Files::CreateFolders(FakeSessionContainer::SavePath(), leftToTheNextSave);

    // Emptied before reading, so a file that fails to load leaves an empty book and not that of
    // the previous profile.
    DicTask.Clear();
    MgrData = {};
    ProgressFile::Read(DataPath(), [this](IReadableBuffer& reader) {
        // Read into locals and moved over at the end, so damage halfway through never leaves half
        // a book.
        IntTable<Task> tasks;
        for (int left = reader.ReadInt(); left > 0; --left) {
            Task task;
            task.Deserialize(reader);
            tasks.Add(task.TaskID, task);
        }
        TaskMgrData data;
        data.Deserialize(reader);
        // A version that is no number is damage too, and throws here rather than at every later use.
        GameVersion::Higher(data.CurDataVersion, TaskMgrData::TaskDataVersions);
        // Garbage that begins with a count below one reads as an empty book, which would then replace the file: a book
        // is written whole, so anything after it is damage.
        FC::Assert(reader.Available() == 0, "it holds more than a task book");
        DicTask = std::move(tasks);
        MgrData = std::move(data);
    });
}

std::optional<Bytes> TaskMannager::LoadTaskData(const std::string& id) {
    playerid = id;
    return Files::ReadBytes(DataPath());
}

void TaskMannager::TransToBytes(IWriteableBuffer& writer) const {
    // The reader takes the count first, then that many tasks, then the manager's data.
    writer.Write(DicTask.Count());
    for (const auto& [id, task] : DicTask) task.Serialize(writer);
    MgrData.Serialize(writer);
}

void TaskMannager::Save() {
    WriteBuffer writer;
    TransToBytes(writer);
    Files::Replace(DataPath(), writer.Data(), Files::Durability::Cached);
}

void TaskMannager::Autosave() {
    file.TrySave(DataPath(), [this] { Save(); });
}

void TaskMannager::Save(const std::string& id, const std::optional<Bytes>& bytes) {
    playerid = id;
    if (!bytes || bytes->empty()) return DeleteAllData(id);
    Files::Replace(DataPath(), *bytes, Files::Durability::Synced);
}

void TaskMannager::DeleteAllData(const std::string& id) {
    if (id.empty()) return;
    playerid = id;
    // Only the file goes; the tables in memory stay, and the next save writes them to this
    // profile's path.
    Files::Remove(DataPath());
}

} // namespace Quorin
