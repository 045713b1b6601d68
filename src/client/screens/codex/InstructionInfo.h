#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "framework/bytes/SerializableData.h"

namespace Quorin {

/// The first-time hints that have been shown, kept apart from the save slots in the file "instruction".
class InstructionInfo final : public SerializableData {
public:
    std::vector<std::string> Trigger;

    static std::filesystem::path SavePath();
    /// An empty record, which it also saves, when the file is missing or cannot be read.
    static std::shared_ptr<InstructionInfo> LoadInfo();
    void SaveInfo() const;

protected:
    void Sync() override;
};

} // namespace Quorin
