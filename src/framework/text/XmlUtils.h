#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "framework/bytes/Bytes.h"
#include "framework/text/XmlFields.h"

/// Text files, enciphered strings and objects as XML. Every failure throws.
namespace Quorin::XmlUtils {

/// The key of `Encrypt` and `Decrypt`: 32 ASCII digits. They throw until it has been set.
inline std::string KeyCode;

Bytes StringToUTF8ByteArray(std::string_view text);
std::string UTF8ByteArrayToString(ByteView bytes);

void SaveXML(const std::filesystem::path& path, std::string_view text);
std::string LoadXML(const std::filesystem::path& path);

/// AES-256 in ECB mode with PKCS#7 padding, as Base64. It hides a text from a casual look and no more: equal blocks
/// show, and nothing detects tampering.
std::string Encrypt(std::string_view text);
std::string Decrypt(std::string_view base64);

template <XmlRecord T>
std::string ToXml(T object) {
    return XmlFields::Write(T::XmlName, [&](XmlFields& fields) { object.SyncXml(fields); });
}

template <XmlRecord T>
T ToObject(std::string_view xml) {
    T object{};
    XmlFields::Read(xml, T::XmlName, [&](XmlFields& fields) { object.SyncXml(fields); });
    return object;
}

template <XmlRecord T>
void ToXmlAndSave(const std::filesystem::path& path, const T& object) {
    SaveXML(path, ToXml(object));
}

template <XmlRecord T>
T ToObjectAndLoad(const std::filesystem::path& path) {
    return ToObject<T>(LoadXML(path));
}

} // namespace Quorin::XmlUtils
