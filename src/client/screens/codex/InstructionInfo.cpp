#include "client/screens/codex/InstructionInfo.h"

#include "engine/system/System.h"
#include "framework/Files.h"
#include "framework/Log.h"
#include "framework/bytes/BufferExtension.h"
#include "framework/bytes/RingBuffer.h"
#include "framework/bytes/WriteBuffer.h"

namespace Quorin {

std::filesystem::path InstructionInfo::SavePath() {
    return System::Instance().DataFolder / "data" / "instruction";
}

std::shared_ptr<InstructionInfo> InstructionInfo::LoadInfo() {
    try {
        if (const auto bytes = Files::ReadBytes(SavePath())) {
            RingBuffer reader(*bytes);
            if (auto info = BufferExtension::Read<InstructionInfo>(reader)) return info;
        }
    } catch (const std::exception& error) {
        Log::Info(std::string("the shown hints are forgotten: ") + error.what());
    }
    auto empty = std::make_shared<InstructionInfo>();
    empty->SaveInfo();
    return empty;
}

void InstructionInfo::SaveInfo() const {
    WriteBuffer writer;
    BufferExtension::Write(writer, *this);
    Files::Replace(SavePath(), writer.Data(), Files::Durability::Cached);
}

void InstructionInfo::Sync() {
    BeginSync();
    SyncListString(Trigger);
    EndSync();
}

} // namespace Quorin
