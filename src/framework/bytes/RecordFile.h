#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "framework/Files.h"
#include "framework/Log.h"
#include "framework/bytes/BufferExtension.h"
#include "framework/bytes/RingBuffer.h"
#include "framework/bytes/WriteBuffer.h"

/// A small file that holds one framed record, such as the settings or the hints already shown.
namespace Quorin::RecordFile {

/// Replaces the file whole. Such files are rewritten often and hold nothing that a lost write would ruin.
template <class T>
void Save(const std::filesystem::path& file, const T& record) {
    WriteBuffer writer;
    BufferExtension::Write(writer, record);
    Files::Replace(file, writer.Data(), Files::Durability::Cached);
}

/// A file that is missing or cannot be read is replaced at once by a new record; `lost` tells the log what was
/// forgotten.
template <class T>
std::shared_ptr<T> LoadOrCreate(const std::filesystem::path& file, std::string_view lost) {
    try {
        if (const auto bytes = Files::ReadBytes(file)) {
            RingBuffer reader(*bytes);
            if (auto record = BufferExtension::Read<T>(reader)) return record;
        }
    } catch (const std::exception& error) {
        Log::Info(std::string(lost) + ": " + error.what());
    }
    auto fresh = std::make_shared<T>();
    Save(file, *fresh);
    return fresh;
}

} // namespace Quorin::RecordFile
