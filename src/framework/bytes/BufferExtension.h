#pragma once

#include "framework/bytes/FieldLayout.h"

/// Records written straight into a buffer, in the layout they have as fields of another record.
namespace Quorin::BufferExtension {

/// A presence flag, then the record. Takes a record, any pointer to one or an optional one.
void Write(IWriteableBuffer& writer, const FieldLayout::RecordField auto& record) {
    FieldLayout::Write(writer, record);
}

void Write(IWriteableBuffer& writer, const ListOf<ISerializable> auto& records) {
    FieldLayout::Write(writer, records);
}

/// Null when the record is absent.
template <FieldLayout::Record T>
std::shared_ptr<T> Read(IReadableBuffer& reader) {
    return FieldLayout::Read<std::shared_ptr<T>>(reader);
}

template <FieldLayout::Record T>
std::optional<std::vector<std::shared_ptr<T>>> ReadArr(IReadableBuffer& reader) {
    return FieldLayout::Read<std::optional<std::vector<std::shared_ptr<T>>>>(reader);
}

} // namespace Quorin::BufferExtension
