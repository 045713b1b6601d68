#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/OrderedMap.h"
#include "framework/bytes/IReadableBuffer.h"
#include "framework/bytes/ISerializable.h"
#include "framework/bytes/IWriteableBuffer.h"

/// How each kind of field lies in a record. Records and collections go behind a presence flag; a field whose type
/// cannot be absent is always written as present, and reads an absent one as empty.
namespace Quorin::FieldLayout {

/// A `T` or an optional `T`.
template <class Field, class T>
concept Maybe = std::same_as<Field, T> || std::same_as<Field, std::optional<T>>;

template <class T>
concept Record = std::derived_from<T, ISerializable>;

/// A shared, unique or plain pointer to a record, or an optional one.
template <class T>
concept RecordHandle = Record<std::remove_cvref_t<decltype(*std::declval<T&>())>>;

template <class T>
concept RecordField = Record<T> || RecordHandle<T>;

template <class T>
concept Scalar = std::is_arithmetic_v<T> || Maybe<T, std::string>;

/// The layout of a record or a collection that is present: what follows its flag.
template <class T>
struct Body;

template <class T>
concept Nullable = requires(const T& field) {
    *field;
};

template <class T>
void Write(IWriteableBuffer& writer, const T& field) {
    if constexpr (Scalar<T>) {
        writer.Write(field);
    } else if constexpr (Nullable<T>) {
        field ? FieldLayout::Write(writer, *field) : writer.Write(false);
    } else {
        writer.Write(true);
        Body<T>::Write(writer, field);
    }
}

template <class T>
T& Create(T& field) {
    return field = T();
}

template <class T>
T& Create(std::optional<T>& field) {
    return field.emplace();
}

template <class T>
T& Create(std::shared_ptr<T>& field) {
    return *(field = std::make_shared<T>());
}

template <class T>
T& Create(std::unique_ptr<T>& field) {
    return *(field = std::make_unique<T>());
}

template <class T>
T Read(IReadableBuffer& reader) {
    if constexpr (std::same_as<T, bool>) {
        return reader.ReadBool();
    } else if constexpr (std::same_as<T, int>) {
        return reader.ReadInt();
    } else if constexpr (std::same_as<T, float>) {
        return reader.ReadFloat();
    } else if constexpr (std::same_as<T, std::int64_t>) {
        return reader.ReadLong();
    } else if constexpr (std::same_as<T, std::uint64_t>) {
        return reader.ReadULong();
    } else if constexpr (std::same_as<T, std::string>) {
        return reader.ReadStringOrEmpty();
    } else if constexpr (std::same_as<T, std::optional<std::string>>) {
        return reader.ReadString();
    } else {
        T field{};
        if (!reader.ReadBool()) return field;
        auto& content = FieldLayout::Create(field);
        Body<std::remove_reference_t<decltype(content)>>::Read(reader, content);
        return field;
    }
}

template <Record T>
struct Body<T> {
    static void Write(IWriteableBuffer& writer, const T& record) { record.Serialize(writer); }
    static void Read(IReadableBuffer& reader, T& record) { record.Deserialize(reader); }
};

template <>
struct Body<Bytes> {
    static void Write(IWriteableBuffer& writer, const Bytes& bytes) {
        writer.WriteCount(bytes.size());
        writer.Write(bytes);
    }
    static void Read(IReadableBuffer& reader, Bytes& bytes) { bytes = reader.ReadBytes(reader.ReadInt()); }
};

/// Collections grow as items arrive and are never reserved: a hostile count then just runs out of bytes.
template <class T>
struct Body<std::vector<T>> {
    static void Write(IWriteableBuffer& writer, const std::vector<T>& items) {
        writer.WriteCount(items.size());
        for (const T& item : items) FieldLayout::Write(writer, item);
    }
    static void Read(IReadableBuffer& reader, std::vector<T>& items) {
        for (int left = reader.ReadInt(); left > 0; --left) items.push_back(FieldLayout::Read<T>(reader));
    }
};

template <class Key, class Value>
struct Body<OrderedMap<Key, Value>> {
    static void Write(IWriteableBuffer& writer, const OrderedMap<Key, Value>& entries) {
        writer.Write(entries.Count());
        for (const auto& [key, value] : entries) {
            FieldLayout::Write(writer, key);
            FieldLayout::Write(writer, value);
        }
    }
    static void Read(IReadableBuffer& reader, OrderedMap<Key, Value>& entries) {
        for (int left = reader.ReadInt(); left > 0; --left) {
            Key key = FieldLayout::Read<Key>(reader);
            entries.Add(std::move(key), FieldLayout::Read<Value>(reader));
        }
    }
};

/// What a field's type is stored as, whether or not it can be absent: `Kind<optional<vector<shared_ptr<Hero>>>>` is
/// `vector<ISerializable>`.
template <class T>
struct KindOf : std::conditional<RecordField<T>, ISerializable, T> {};

template <class T>
using Kind = typename KindOf<T>::type;

template <class T>
struct KindOf<std::optional<T>> : KindOf<T> {};

template <class T>
struct KindOf<std::vector<T>> : std::type_identity<std::vector<Kind<T>>> {};

template <class Key, class Value>
struct KindOf<OrderedMap<Key, Value>> : std::type_identity<OrderedMap<Key, Kind<Value>>> {};

} // namespace Quorin::FieldLayout

namespace Quorin {

/// Tie each sync operation to the fields that have its layout.
template <class Field, class T>
concept StoredAs = std::same_as<FieldLayout::Kind<Field>, T>;

template <class Field, class Item>
concept ListOf = StoredAs<Field, std::vector<Item>>;

template <class Field, class Key, class Value>
concept DictOf = StoredAs<Field, OrderedMap<Key, Value>>;

} // namespace Quorin
