#include "framework/bytes/SerializableData.h"

#include "framework/Assert.h"
#include "framework/bytes/RingBuffer.h"
#include "framework/bytes/WriteBuffer.h"
#include "framework/math/Fix64.h"

namespace Quorin {
namespace {

using namespace std::chrono_literals;

constexpr SerializableData::DateTime FirstDate = std::chrono::local_days(1y / 1 / 1);
constexpr SerializableData::DateTime EndOfDates = std::chrono::local_days(10000y / 1 / 1);

/// Far beyond any real record; it keeps hostile bytes from overflowing the stack through a recursive one.
constexpr int MaxNesting = 200;

} // namespace

/// The buffer and frame of one run of `Sync`. It lives on the stack, so a failure leaves nothing behind in the record.
class SerializableData::Pass {
public:
    enum class State { None, Syncing };

    IWriteableBuffer* const w;
    IReadableBuffer* const r;
    State state = State::None;
    int wLenPos = 0;
    int rLength = 0;
    int availableAtBegin = 0;

    Pass(const SerializableData& record, IWriteableBuffer* writer, IReadableBuffer* reader)
        : w(writer), r(reader), record(record), outer(record.pass) {
        if (outer) outer->RequireNoFrame();
        FC::Assert(nesting < MaxNesting, "records are nested too deeply");
        ++nesting;
        record.pass = this;
    }
    ~Pass() {
        record.pass = outer;
        --nesting;
    }
    Pass(const Pass&) = delete;
    Pass& operator=(const Pass&) = delete;

    void RequireNoFrame() const { FC::Assert(state == State::None, "state != State.None"); }

    WriteBuffer& FrameWriter() const {
        auto* buffer = dynamic_cast<WriteBuffer*>(w);
        FC::Assert(buffer != nullptr, "a framed record can only be written into a WriteBuffer");
        return *buffer;
    }

private:
    static inline thread_local int nesting = 0;

    const SerializableData& record;
    Pass* const outer;
};

void SerializableData::Serialize(IWriteableBuffer& writer) const {
    Pass writing(*this, &writer, nullptr);
    // One body serves both directions, so it cannot be declared const.
    const_cast<SerializableData&>(*this).Sync();
    writing.RequireNoFrame();
}

void SerializableData::Deserialize(IReadableBuffer& reader) {
    Pass reading(*this, nullptr, &reader);
    Sync();
    reading.RequireNoFrame();
}

void SerializableData::BeginSync() {
    Pass& current = CurrentPass();
    current.RequireNoFrame();
    current.state = Pass::State::Syncing;
    if (IsWrite()) {
        current.wLenPos = current.FrameWriter().ReserveInt();
        current.availableAtBegin = W().Available();
    } else {
        current.rLength = R().ReadInt();
        current.availableAtBegin = R().Available();
    }
}

void SerializableData::EndSync() {
    RequireFrame();
    pass->state = Pass::State::None;
    if (IsWrite()) pass->FrameWriter().UnreserveInt(pass->wLenPos, W().Available() - pass->availableAtBegin);
}

bool SerializableData::IsWrite() const {
    return pass == nullptr || pass->w != nullptr;
}

IWriteableBuffer& SerializableData::W() const {
    FC::Assert(CurrentPass().w != nullptr, "the record is not being written");
    return *pass->w;
}

IReadableBuffer& SerializableData::R() const {
    FC::Assert(CurrentPass().r != nullptr, "the record is not being read");
    return *pass->r;
}

bool SerializableData::IsEnd() const {
    return !IsWrite() && pass->availableAtBegin - R().Available() >= pass->rLength;
}

void SerializableData::SyncFix64(Fix64& field) {
    std::int64_t raw = field.RawValue();
    SyncLong(raw);
    if (!IsWrite()) field = Fix64::FromRaw(raw);
}

void SerializableData::SyncDateTime(DateTime& field) {
    RequireFrame();
    if (IsWrite()) {
        W().Write((field - FirstDate).count());
        return;
    }
    const DateTime::duration ticks(R().ReadLong());
    if (ticks < 0s || ticks >= EndOfDates - FirstDate) throw std::out_of_range("stored date is out of range");
    field = FirstDate + ticks;
}

SerializableData::Pass& SerializableData::CurrentPass() const {
    FC::Assert(pass != nullptr, "the record is neither being written nor read");
    return *pass;
}

void SerializableData::RequireFrame() const {
    FC::Assert(pass != nullptr && pass->state == Pass::State::Syncing, "state != State.Syncing");
}

void SerializableData::CopyInto(SerializableData& copy) const {
    WriteBuffer writer;
    Serialize(writer);
    RingBuffer reader(writer.DataBuffer());
    copy.Deserialize(reader);
}

void SerializableData::FailAbsentArray() {
    throw std::runtime_error("an array field cannot be absent");
}

} // namespace Quorin
