#pragma once

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/AssetStore.h"
#include "data/EnumNames.h"
#include "data/reader/DataError.h"
#include "data/reader/Fields.h"
#include "data/reader/Json.h"

namespace Quorin {

/// Maps JSON to records, tables, lists and plain values. An absent or null member leaves its field as it is, an
/// unknown member is passed over, and of two members of one name the later counts.
class JsonReader {
public:
    /// Throws with the path to the value that does not fit.
    template <class T>
    static T Parse(std::string_view text, RemarkHandler onRemark = {}) {
        T value{};
        JsonReader reader(std::move(onRemark));
        reader.Run(text, [&](const Json& json) { reader.Read(json, value); });
        return value;
    }

    /// Reads "Config/" + name. Every failure names the asset.
    template <class T>
    static void LoadConfig(const AssetStore& assets, const std::string& name, T& value) {
        ParseAsset(assets, "Config/" + name, assets.LoadConfig(name), value);
    }

    template <class T>
    static void Load(const AssetStore& assets, const std::string& path, T& value) {
        ParseAsset(assets, path, assets.Load(path), value);
    }

private:
    explicit JsonReader(RemarkHandler onRemark) : onRemark(std::move(onRemark)) {}

    template <class T>
    static void ParseAsset(const AssetStore& assets, const std::string& path, const std::optional<std::string>& text,
                           T& value) {
        // These messages are in English already.
        if (!text) throw DataError("can not find table " + path, "can not find table " + path);
        try {
            value = Parse<T>(*text, assets.RemarksOn(path));
        } catch (const std::exception& error) {
            const std::string table = "can not read table " + path + ": ";
            throw DataError(table + error.what(), table + DataError::InEnglish(error));
        }
    }

    void Run(std::string_view text, const std::function<void(const Json&)>& read);
    void ForEachMember(const Json& json, const std::function<void(const std::string&, const Json&)>& read);
    void Remark(const std::string& remark) const;
    std::string Trail(std::size_t from) const;

    void Read(const Json& json, bool& value) { value = json.AsBool(); }
    void Read(const Json& json, int& value) { value = json.AsInt(); }
    void Read(const Json& json, double& value) { value = json.AsNumber(); }
    void Read(const Json& json, std::string& value) { value = json.AsString(); }

    template <NamedEnum E>
    void Read(const Json& json, E& value) {
        value = json.IsString() ? ParseEnum<E>(json.AsString()) : static_cast<E>(json.AsInt());
    }

    template <class T>
    void Read(const Json& json, std::optional<T>& value) {
        Read(json, value.emplace());
    }

    template <class T>
    void Read(const Json& json, std::vector<T>& list) {
        list.clear();
        for (const Json& item : json.AsArray()) ReadUnlessNull(item, list.emplace_back());
    }

    template <class T, std::size_t Count>
    void Read(const Json& json, std::array<T, Count>& items) {
        if (json.AsArray().size() != Count) throw std::runtime_error("expected " + std::to_string(Count) + " items");
        for (std::size_t i = 0; i < Count; ++i) Read(json.AsArray()[i], items[i]);
    }

    template <class T>
    void Read(const Json& json, Table<T>& table) {
        table.Clear();
        ForEachMember(json,
                      [&](const std::string& key, const Json& member) { ReadUnlessNull(member, table.Set(key, T{})); });
    }

    template <Record T>
    void Read(const Json& json, T& record) {
        ForEachMember(json, [&](const std::string& name, const Json& member) {
            if (!WithField(record, name, [&](auto& field) { ReadUnlessNull(member, field); })) Remark("is unknown");
        });
    }

    template <class T>
    void ReadUnlessNull(const Json& json, T& value) {
        if (!json.IsNull()) Read(json, value);
    }

    RemarkHandler onRemark;
    /// The names that lead to the value being read; an exception leaves them in place for its message.
    std::vector<std::string_view> trail;
};

} // namespace Quorin
