/*
 * Reads and writes the list of shown hints through `RecordFile`. Loading and saving share one
 * path, and `Sync` names the single field that makes up the record.
 */
#include "client/screens/codex/InstructionInfo.h"

#include "engine/system/System.h"
#include "framework/bytes/RecordFile.h"

namespace Quorin {

std::filesystem::path InstructionInfo::SavePath() {
    return System::Instance().DataFolder / "data" / "instruction";
}

std::shared_ptr<InstructionInfo> InstructionInfo::LoadInfo() {
    return RecordFile::LoadOrCreate<InstructionInfo>(SavePath(), "the shown hints are forgotten");
}

void InstructionInfo::SaveInfo() const {
    RecordFile::Save(SavePath(), *this);
}

void InstructionInfo::Sync() {
    BeginSync();
    SyncListString(Trigger);
    EndSync();
}

} // namespace Quorin
