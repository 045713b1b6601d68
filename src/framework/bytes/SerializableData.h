#pragma once

#include <chrono>

#include "framework/bytes/FieldLayout.h"

namespace Quorin {

class Fix64;

/// Base of every saved or transmitted record. `Sync` lists the fields once, between `BeginSync` and `EndSync`, for both
/// directions. The frame carries its length, so fields appended later keep their values when older data is read.
class SerializableData : public ISerializable {
public:
    /// A time of no particular zone, in the stored unit of 100 ns.
    using DateTime = std::chrono::local_time<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>;

    SerializableData() = default;
    ~SerializableData() override = default;

    /// A copy takes no part in a sync that its source is in.
    SerializableData(const SerializableData&) noexcept : ISerializable() {}
    SerializableData& operator=(const SerializableData&) noexcept { return *this; } // NOLINT(*-self-assignment)

    /// After a failure of either, the record can be written or read again.
    void Serialize(IWriteableBuffer& writer) const final;
    void Deserialize(IReadableBuffer& reader) final;

    /// A deep copy of the fields that `Sync` lists.
    template <std::derived_from<SerializableData> T>
    std::shared_ptr<T> Clone() const {
        auto copy = std::make_shared<T>();
        CopyInto(*copy);
        return copy;
    }

protected:
    /// May hold no frame, one, or several in a row.
    virtual void Sync() = 0;

    void BeginSync();
    void EndSync();

    bool IsWrite() const;
    IWriteableBuffer& W() const;
    IReadableBuffer& R() const;

    /// Whether the frame being read is used up. Never true while writing.
    bool IsEnd() const;

    void SyncBool(bool& field) { SyncField(field); }
    void SyncInt(int& field) { SyncField(field); }
    void SyncFloat(float& field) { SyncField(field); }
    void SyncLong(std::int64_t& field) { SyncField(field); }
    void SyncULong(std::uint64_t& field) { SyncField(field); }
    void SyncFix64(Fix64& field);

    /// Strings and collections may be plain or optional; records may be held by value, optional or smart pointer.
    void SyncString(StoredAs<std::string> auto& field) { SyncField(field); }
    void SyncObj(StoredAs<ISerializable> auto& field) { SyncField(field); }
    void SyncListInt(ListOf<int> auto& field) { SyncField(field); }
    void SyncListString(ListOf<std::string> auto& field) { SyncField(field); }
    void SyncListObj(ListOf<ISerializable> auto& field) { SyncField(field); }
    void SyncDictII(DictOf<int, int> auto& field) { SyncField(field); }
    void SyncDictIS(DictOf<int, std::string> auto& field) { SyncField(field); }
    void SyncDictIB(DictOf<int, bool> auto& field) { SyncField(field); }
    void SyncDictIObj(DictOf<int, ISerializable> auto& field) { SyncField(field); }
    void SyncDictSI(DictOf<std::string, int> auto& field) { SyncField(field); }
    void SyncDictSU(DictOf<std::string, std::uint64_t> auto& field) { SyncField(field); }
    void SyncDictSS(DictOf<std::string, std::string> auto& field) { SyncField(field); }
    void SyncDictSB(DictOf<std::string, bool> auto& field) { SyncField(field); }
    void SyncDictSObj(DictOf<std::string, ISerializable> auto& field) { SyncField(field); }
    void SyncDictSLS(DictOf<std::string, std::vector<std::string>> auto& field) { SyncField(field); }
    void SyncDicSArrBytes(DictOf<std::string, Bytes> auto& field) { SyncField(field); }

    /// Stored like lists, but never absent, and emptied when the frame has ended.
    void SyncArrayInt(ListOf<int> auto& field) { SyncArray(field); }
    void SyncArrayString(ListOf<std::string> auto& field) { SyncArray(field); }
    void SyncArrayObj(ListOf<ISerializable> auto& field) { SyncArray(field); }

    /// These three read on past the end of a frame, so they cannot be appended to a record that is already stored.
    template <class Enum>
    requires std::is_enum_v<Enum>
    void SyncEnum(Enum& field) {
        RequireFrame();
        int value = static_cast<int>(field);
        Transfer(value);
        if (!IsWrite()) field = static_cast<Enum>(value);
    }
    void SyncDateTime(DateTime& field);
    void SyncArrayByte(StoredAs<Bytes> auto& field) { Transfer(field); }

private:
    class Pass;

    Pass& CurrentPass() const;
    void RequireFrame() const;
    void CopyInto(SerializableData& copy) const;
    [[noreturn]] static void FailAbsentArray();

    template <class T>
    void Transfer(T& field) {
        if (IsWrite()) {
            FieldLayout::Write(W(), field);
        } else {
            field = FieldLayout::Read<T>(R());
        }
    }

    void SyncField(auto& field) {
        RequireFrame();
        if (!IsEnd()) Transfer(field);
    }

    template <class T>
    void SyncArray(std::vector<T>& field) {
        RequireFrame();
        if (IsEnd()) {
            field.clear();
        } else if (IsWrite()) {
            Transfer(field);
        } else {
            auto items = FieldLayout::Read<std::optional<std::vector<T>>>(R());
            if (!items) FailAbsentArray();
            field = std::move(*items);
        }
    }

    template <class T>
    void SyncArray(std::optional<std::vector<T>>& field) {
        if (!field && IsWrite()) FailAbsentArray();
        SyncArray(field ? *field : field.emplace());
    }

    mutable Pass* pass = nullptr; ///< Set for the length of one `Serialize` or `Deserialize`.
};

} // namespace Quorin
