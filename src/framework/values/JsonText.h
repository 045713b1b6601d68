#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/math/Float.h"
#include "framework/values/Boxed.h"

namespace Quorin {

namespace JsonBinary {

enum class TypeCode {
    None,
    String,
    Bool,
    Char,
    Int8,
    Uint8,
    Int16,
    Uint16,
    Int32,
    Uint32,
    Int64,
    Uint64,
    Single,
    Double,
    Bag,
    StringDictionary,
    IntDictionary,
    List,
    Other,
    FixedFloat,
    Decimal
};

/// A `long double` counts as a decimal.
TypeCode GetTypeDesc(const Boxed& value);

} // namespace JsonBinary

/// Writes a tree of values as text that looks like JSON but is not: a letter after a number names its kind (5U, 5L,
/// 0.5F, 0.5D), and int keys have no quotes.
class JsonTextWriter {
public:
    virtual ~JsonTextWriter() = default;

    std::string Encode(const Boxed& value);

    /// Throws for a kind that has no text form.
    void WriteValue(const Boxed& value);
    void WriteString(std::string_view text);
    void WriteDbase(const Dbase& bag);
    void WriteDbase(const OrderedMap<std::string, Boxed>& entries);
    void WriteIntDictionary(const OrderedMap<int, Boxed>& entries);
    void WriteArray(const Boxed::List& items);

    virtual void WriteBool(bool value) { writer += value ? "true" : "false"; }
    virtual void WriteChar(char16_t value);
    virtual void WriteInt8(std::int8_t value) { writer += std::to_string(value); }
    virtual void WriteUint8(std::uint8_t value) { writer += std::to_string(value); }
    virtual void WriteInt16(std::int16_t value) { writer += std::to_string(value); }
    virtual void WriteUint16(std::uint16_t value) { writer += std::to_string(value); }
    virtual void WriteInt32(std::int32_t value) { writer += std::to_string(value); }
    virtual void WriteUint32(std::uint32_t value) { writer += std::to_string(value) + 'U'; }
    virtual void WriteInt64(std::int64_t value);
    virtual void WriteUint64(std::uint64_t value) { writer += std::to_string(value); }
    virtual void WriteFloat(float value);
    virtual void WriteFixedFloat(Float value) { WriteInt64(value.internal_value()); }
    virtual void WriteDouble(double value);
    virtual void WriteDecimal(long double value) { WriteDouble(static_cast<double>(value)); }

    /// Whether a double cannot hold the value exactly.
    virtual bool InvalidIeee754(long double value) const { return static_cast<double>(value) != value; }

private:
    template <class Entries>
    void WriteObject(const Entries& entries);

    std::string writer;
};

namespace JsonText {

inline std::string Serialize(const Boxed& value) {
    return JsonTextWriter().Encode(value);
}

} // namespace JsonText

} // namespace Quorin
