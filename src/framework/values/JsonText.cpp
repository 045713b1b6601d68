/*
 * Writes a `Boxed` value as JSON-like text, with type suffixes on some numbers. `Encode` empties
 * the `writer` buffer and calls `WriteValue`, which asks `GetTypeDesc` for the kind of the value
 * and picks the matching method. Objects and arrays call `WriteValue` again for what they hold, so
 * the text grows depth first in that single buffer. A value of an unlisted type throws from the
 * middle of this walk.
 */
#include "framework/values/JsonText.h"

#include <cxxabi.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <typeindex>

#include "framework/Utf8.h"
#include "framework/values/Dbase.h"

namespace Quorin {
namespace {

using JsonBinary::TypeCode;

std::string NameOf(const std::type_info& type) {
    // `__cxa_demangle` allocates with `malloc`, hence `std::free`. On failure it returns null, and
    // the raw type name is used.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

/// With `digits` significant digits, or with all when those do not read back as the same number.
template <class Real>
std::string RoundTripText(Real value, int digits, char suffix) {
    // JSON has no form for NaN or infinity, so they become null, with no suffix.
    if (!std::isfinite(value)) return "null";
    std::string text = fmt::format("{:.{}G}", value, digits);
    Real readBack = 0;
    std::from_chars(text.data(), text.data() + text.size(), readBack);
    // `max_digits10`, 9 for `float` and 17 for `double`, is enough to restore any value. The
    // `double` sum 0.1 + 0.2 first gives 0.3, which reads back as another number, so
    // 0.30000000000000004 is written.
    if (readBack != value) text = fmt::format("{:.{}G}", value, std::numeric_limits<Real>::max_digits10);
    return text + suffix;
}

} // namespace

TypeCode JsonBinary::GetTypeDesc(const Boxed& value) {
    // The lookup matches exact types: where `std::int64_t` is `long`, a `long long` has no entry
    // and yields `Other`. An empty `std::any` reports `typeid(void)`, which is how none gets its
    // code.
    static const OrderedMap<std::type_index, TypeCode> Code2Type = {
        {typeid(void), TypeCode::None},
        {typeid(std::string), TypeCode::String},
        {typeid(bool), TypeCode::Bool},
        {typeid(char16_t), TypeCode::Char},
        {typeid(std::int8_t), TypeCode::Int8},
        {typeid(std::uint8_t), TypeCode::Uint8},
        {typeid(std::int16_t), TypeCode::Int16},
        {typeid(std::uint16_t), TypeCode::Uint16},
        {typeid(std::int32_t), TypeCode::Int32},
        {typeid(std::uint32_t), TypeCode::Uint32},
        {typeid(std::int64_t), TypeCode::Int64},
        {typeid(std::uint64_t), TypeCode::Uint64},
        {typeid(float), TypeCode::Single},
        {typeid(double), TypeCode::Double},
        {typeid(Boxed::Bag), TypeCode::Bag},
        {typeid(OrderedMap<std::string, Boxed>), TypeCode::StringDictionary},
        {typeid(OrderedMap<int, Boxed>), TypeCode::IntDictionary},
        {typeid(Boxed::List), TypeCode::List},
        {typeid(Float), TypeCode::FixedFloat},
        {typeid(long double), TypeCode::Decimal},
    };
    return Code2Type.GetOr(value.Type(), TypeCode::Other);
}

std::string JsonTextWriter::Encode(const Boxed& value) {
    // Clearing also drops partial text that an exception in an earlier call left behind.
    writer.clear();
    WriteValue(value);
    return writer;
}

void JsonTextWriter::WriteValue(const Boxed& value) {
    switch (JsonBinary::GetTypeDesc(value)) {
        case TypeCode::None: writer += "null"; return;
        case TypeCode::String: return WriteString(value.As<std::string>());
        case TypeCode::Bool: return WriteBool(value.As<bool>());
        case TypeCode::Char: return WriteChar(value.As<char16_t>());
        case TypeCode::Int8: return WriteInt8(value.As<std::int8_t>());
        case TypeCode::Uint8: return WriteUint8(value.As<std::uint8_t>());
        case TypeCode::Int16: return WriteInt16(value.As<std::int16_t>());
        case TypeCode::Uint16: return WriteUint16(value.As<std::uint16_t>());
        case TypeCode::Int32: return WriteInt32(value.As<std::int32_t>());
        case TypeCode::Uint32: return WriteUint32(value.As<std::uint32_t>());
        case TypeCode::Int64: return WriteInt64(value.As<std::int64_t>());
        case TypeCode::Uint64: return WriteUint64(value.As<std::uint64_t>());
        case TypeCode::Single: return WriteFloat(value.As<float>());
        case TypeCode::Double: return WriteDouble(value.As<double>());
        // `Boxed` stores a null bag pointer as none, so the pointer is set here.
        case TypeCode::Bag: return WriteDbase(*value.As<Boxed::Bag>());
        case TypeCode::StringDictionary: return WriteDbase(value.As<OrderedMap<std::string, Boxed>>());
        case TypeCode::IntDictionary: return WriteIntDictionary(value.As<OrderedMap<int, Boxed>>());
        case TypeCode::List: return WriteArray(value.As<Boxed::List>());
        case TypeCode::FixedFloat: return WriteFixedFloat(value.As<Float>());
        case TypeCode::Decimal: return WriteDecimal(value.As<long double>());
        case TypeCode::Other: throw std::runtime_error("无法序列化类型:" + NameOf(value.Type()));
    }
}

void JsonTextWriter::WriteString(std::string_view text) {
    // The two strings run in parallel: a line feed is at index 4 of `Special`, and index 4 of
    // `Escaped` is the letter n.
    constexpr std::string_view Special = "\"\\\b\t\n\f\r";
    constexpr std::string_view Escaped = "\"\\btnfr";
    writer += '"';
    for (const char character : text) {
        if (const std::size_t special = Special.find(character); special != std::string_view::npos) {
            writer += {'\\', Escaped[special]};
        } else if (static_cast<unsigned char>(character) < 0x20 || character == '<') {
            writer += fmt::format("\\u{:04X}", static_cast<int>(character));
        } else {
            writer += character;
        }
    }
    writer += '"';
}

template <class Entries>
void JsonTextWriter::WriteObject(const Entries& entries) {
    const char* separator = "";
    writer += '{';
    for (const auto& [key, value] : entries) {
        writer += std::exchange(separator, ",");
        // Keys take the same dispatch as values, so string keys are quoted and escaped while `int`
        // keys go through `WriteInt32`.
        WriteValue(key);
        writer += ':';
        WriteValue(value);
    }
    writer += '}';
}

void JsonTextWriter::WriteDbase(const Dbase& bag) {
    // Iteration reads the stored entries directly, past any `Query` that a subclass overrides.
    WriteObject(bag);
}
void JsonTextWriter::WriteDbase(const OrderedMap<std::string, Boxed>& entries) {
    WriteObject(entries);
}
void JsonTextWriter::WriteIntDictionary(const OrderedMap<int, Boxed>& entries) {
    WriteObject(entries);
}

void JsonTextWriter::WriteArray(const Boxed::List& items) {
    const char* separator = "";
    writer += '[';
    for (const Boxed& item : items) {
        writer += std::exchange(separator, ",");
        WriteValue(item);
    }
    writer += ']';
}

void JsonTextWriter::WriteChar(char16_t value) {
    Utf8::Append(writer, value);
}

void JsonTextWriter::WriteInt64(std::int64_t value) {
    writer += std::to_string(value);
    if (!InvalidIeee754(static_cast<long double>(value))) writer += 'L';
}

void JsonTextWriter::WriteFloat(float value) {
    // With 7 digits 0.1 stays 0.1F, but 16777216 would shrink to 1.677722E+07, so it is written
    // with 9.
    writer += RoundTripText(value, 7, 'F');
}
void JsonTextWriter::WriteDouble(double value) {
    writer += RoundTripText(value, 15, 'D');
}

} // namespace Quorin
