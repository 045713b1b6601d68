/*
 * Checks the byte format of SerializableData records and how reading copes with short, corrupt or
 * hostile-sized input. A record lists its fields once, in Sync, and that same list serves writing
 * and reading, so the order of the calls is the format. BeginSync and EndSync put the fields in a
 * frame that starts with its length. Written and ReadInto turn records into bytes and back; Simple
 * and Everything have fixed fields, while Scripted takes its body from the test. Expected bytes
 * are spelled out in hex, with numbers low byte first except in the last test.
 */
#include "framework/bytes/SerializableData.h"

#include "framework/bytes/BufferExtension.h"
#include "framework/bytes/RingBuffer.h"
#include "framework/bytes/WriteBuffer.h"
#include "framework/math/Fix64.h"
#include "framework/random/SRandom.h"
#include "support/common/FailureOf.h"
#include "support/common/Hex.h"

namespace Quorin {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

enum class Rank { Low, High };

struct Simple : SerializableData {
    int Number = 5;
    std::string Text = "abc";

    void Sync() override {
        BeginSync();
        SyncInt(Number);
        SyncString(Text);
        EndSync();
    }
};

/// A field of every kind.
struct Everything : SerializableData {
    bool Flag = false;
    float Real = 0;
    std::int64_t Long = 0;
    std::uint64_t Mask = 0;
    Fix64 Fixed;
    std::optional<std::string> Name;
    Rank Level = Rank::Low;
    DateTime When;
    std::optional<Bytes> Blob;
    std::optional<std::vector<int>> Ints;
    std::vector<int> IntArray;
    std::vector<std::string> Texts;
    // Present from the start: SyncArrayInt refuses to write an absent array, and a default
    // Everything does get written, for instance as the Child in Filled().
    std::optional<std::vector<std::string>> TextArray = std::vector<std::string>();
    std::unique_ptr<SRandom> Random;
    std::shared_ptr<Everything> Child;
    std::vector<std::shared_ptr<Simple>> Records;
    std::vector<Simple> RecordArray;
    OrderedMap<int, int> II;
    OrderedMap<int, std::string> IS;
    OrderedMap<int, bool> IB;
    OrderedMap<int, std::optional<Simple>> IObj;
    std::optional<OrderedMap<std::string, int>> SI;
    OrderedMap<std::string, std::uint64_t> SU;
    OrderedMap<std::string, std::optional<std::string>> SS;
    OrderedMap<std::string, bool> SB;
    OrderedMap<std::string, std::shared_ptr<Simple>> SObj;
    OrderedMap<std::string, std::vector<std::string>> SLS;
    OrderedMap<std::string, std::optional<Bytes>> SBytes;

    void Sync() override {
        BeginSync();
        // Comes first so that nested records can follow one another with nothing but a length and
        // a flag between them, which the nesting test relies on.
        SyncObj(Child);
        SyncBool(Flag);
        SyncFloat(Real);
        SyncLong(Long);
        SyncULong(Mask);
        SyncFix64(Fixed);
        SyncString(Name);
        SyncEnum(Level);
        SyncDateTime(When);
        SyncArrayByte(Blob);
        SyncListInt(Ints);
        SyncArrayInt(IntArray);
        SyncListString(Texts);
        SyncArrayString(TextArray);
        SyncObj(Random);
        SyncListObj(Records);
        SyncArrayObj(RecordArray);
        EndSync();

        // EndSync closed the first frame, so a second may be opened: the record is two frames in a
        // row.
        BeginSync();
        SyncDictII(II);
        SyncDictIS(IS);
        SyncDictIB(IB);
        SyncDictIObj(IObj);
        SyncDictSI(SI);
        SyncDictSU(SU);
        SyncDictSS(SS);
        SyncDictSB(SB);
        SyncDictSObj(SObj);
        SyncDictSLS(SLS);
        SyncDicSArrBytes(SBytes);
        EndSync();
    }
};

Everything Filled() {
    Everything record;
    record.Flag = true;
    record.Real = 1.5F;
    record.Long = -7;
    record.Mask = ~0ULL;
    record.Fixed = Fix64::Pi;
    // Present but empty, to be told apart from the absent Name of the Child.
    record.Name = "";
    record.Level = Rank::High;
    record.When = std::chrono::local_days(2024y / 2 / 29);
    record.Blob = Hex("01 02");
    record.Ints = record.IntArray = {3, 1};
    record.TextArray = record.Texts = {"a", ""};
    record.Random = std::make_unique<SRandom>(7);
    record.Child = std::make_shared<Everything>();
    record.Records = {nullptr, std::make_shared<Simple>()};
    record.RecordArray.resize(2);
    // Keys are out of sorted order on purpose, here and in SI, so that a map that sorted them
    // would show.
    record.II = {{9, 1}, {2, 3}};
    record.IS = {{1, "one"}};
    record.IB = {{1, true}};
    record.IObj = {{1, Simple()}, {2, std::nullopt}};
    record.SI = {{"z", 1}, {"a", 2}};
    record.SU = {{"u", 1}};
    record.SS = {{"none", std::nullopt}};
    record.SB = {{"b", true}};
    record.SObj = {{"o", std::make_shared<Simple>()}};
    record.SLS = {{"l", {"x", "y"}}};
    record.SBytes = {{"some", Hex("FF")}, {"none", std::nullopt}};
    return record;
}

/// A record whose body the test supplies.
struct Scripted : SerializableData {
    using SerializableData::BeginSync, SerializableData::EndSync, SerializableData::SyncArrayByte,
        SerializableData::SyncArrayInt, SerializableData::SyncDateTime, SerializableData::SyncDictII,
        SerializableData::SyncEnum, SerializableData::SyncInt, SerializableData::SyncListInt, SerializableData::SyncObj;

    std::function<void(Scripted&)> Body = [](Scripted&) {};
    // When false, the body has to open and close frames itself, which lets a test misuse them.
    bool Framed = true;

    void Sync() override {
        if (Framed) BeginSync();
        // Passing the running record, instead of having the body capture one, keeps the body valid
        // after the record is copied or moved.
        Body(*this);
        if (Framed) EndSync();
    }
};

Scripted Script(std::function<void(Scripted&)> body, bool framed = true) {
    Scripted record;
    record.Body = std::move(body);
    record.Framed = framed;
    return record;
}

Bytes Written(const SerializableData& record) {
    WriteBuffer writer;
    record.Serialize(writer);
    return writer.Data();
}

/// Returns the number of bytes left over.
int ReadInto(SerializableData& record, const Bytes& bytes) {
    RingBuffer reader(bytes);
    record.Deserialize(reader);
    return reader.Available();
}

TEST(SerializableData, FramesCarryTheirLengthAndNestedRecordsAFlag) {
    // The length 0B is 11: four bytes for the number, four for the text's length and three for the
    // text.
    EXPECT_EQ(Written(Simple()), Hex("0B 00 00 00 05 00 00 00 03 00 00 00 61 62 63"));

    auto empty = std::make_shared<Scripted>();
    std::shared_ptr<Scripted> none;
    OrderedMap<int, int> map = {{2, 3}};
    Bytes blob = Hex("AA");
    const auto outer = Script([&](Scripted& self) {
        self.SyncObj(empty);
        self.SyncObj(none);
        self.SyncDictII(map);
        self.SyncArrayByte(blob);
    });
    // The length 19 is 25 bytes: 5 for the flag and empty frame of the first record, 1 for the
    // absent one, 13 for the map and 6 for the blob.
    EXPECT_EQ(Written(outer),
              Hex("19 00 00 00  01 00 00 00 00  00  01 01 00 00 00 02 00 00 00 03 00 00 00  01 01 00 00 00 AA"));
}

TEST(SerializableData, CloneCopiesEveryKindOfFieldDeeply) {
    const Everything source = Filled();
    const auto copy = source.Clone<Everything>();
    // Comparing the written bytes covers every synced field at once.
    EXPECT_EQ(Written(*copy), Written(source));
    EXPECT_THAT(copy->SI->Keys(), ElementsAre("z", "a"));
    EXPECT_EQ(copy->Name, "");
    EXPECT_EQ(copy->Child->Name, std::nullopt);
    EXPECT_EQ(copy->Records[0], nullptr);
    EXPECT_NE(copy->Records[1], source.Records[1]);
}

TEST(SerializableData, ShorterFramesKeepFieldsAndLongerOnesAreNotSkipped) {
    Simple record;
    // The frame ends after Number, so Text keeps its value and the EE behind the frame is left
    // over.
    EXPECT_EQ(ReadInto(record, Hex("04 00 00 00 06 00 00 00 EE")), 1);
    EXPECT_EQ(record.Number, 6);
    EXPECT_EQ(record.Text, "abc");
    // The frame claims 10 bytes but the fields use 8. Reading stops after the last field, so the
    // two spare bytes remain for whoever reads next.
    EXPECT_EQ(ReadInto(record, Hex("0A 00 00 00 06 00 00 00 00 00 00 00 EE EE")), 2);
}

TEST(SerializableData, ListsTellEndedAbsentAndEmptyApart) {
    std::optional<std::vector<int>> list = std::vector{1};
    auto record = Script([&](Scripted& self) { self.SyncListInt(list); });
    // The frame has ended, so the list keeps what it held. In the next two reads, flag 01 with
    // count 0 makes it empty and flag 00 makes it absent.
    ReadInto(record, Hex("00 00 00 00"));
    EXPECT_EQ(list, std::vector{1});
    ReadInto(record, Hex("05 00 00 00 01 00 00 00 00"));
    EXPECT_EQ(list, std::vector<int>());
    ReadInto(record, Hex("01 00 00 00 00"));
    EXPECT_EQ(list, std::nullopt);
}

TEST(SerializableData, ArraysAreNeverAbsentAndEmptyAtAFramesEnd) {
    std::optional<std::vector<int>> array;
    auto record = Script([&](Scripted& self) { self.SyncArrayInt(array); });
    EXPECT_THROW(Written(record), std::runtime_error);
    EXPECT_THROW(ReadInto(record, Hex("01 00 00 00 00")), std::runtime_error);
    array = {1};
    // Where a list would be kept at the end of the frame, an array becomes empty.
    ReadInto(record, Hex("00 00 00 00"));
    EXPECT_EQ(array, std::vector<int>());
}

TEST(SerializableData, EnumsDatesAndBytesReadPastTheFrame) {
    Rank rank{};
    SerializableData::DateTime when;
    Bytes blob;
    auto record = Script([&](Scripted& self) {
        self.SyncEnum(rank);
        self.SyncDateTime(when);
        self.SyncArrayByte(blob);
    });
    // The frame is 0 bytes long, yet these three fields read on behind it. The ticks are 10000000
    // units of 100 nanoseconds, one second after the start of year 1.
    ReadInto(record, Hex("00 00 00 00  09 00 00 00  80 96 98 00 00 00 00 00  01 01 00 00 00 AA"));
    // No Rank has the value 9; the number is stored unchecked.
    EXPECT_EQ(static_cast<int>(rank), 9);
    EXPECT_TRUE(when == std::chrono::local_days(1y / 1 / 1) + 1s);
    EXPECT_EQ(blob, Hex("AA"));

    EXPECT_EQ(FailureOf([&] { ReadInto(record, Hex("00 00 00 00")); }), "RingBuffer peeking overflow");
    // One tick below zero, and the first tick of the year 10000.
    for (const std::string ticks : {"FF FF FF FF FF FF FF FF", "00 40 37 F4 75 28 CA 2B"}) {
        EXPECT_THROW(ReadInto(record, Hex("00 00 00 00 00 00 00 00 " + ticks)), std::out_of_range);
    }
}

TEST(SerializableData, MisusedFramesAreRefused) {
    int number = 0;
    // The body is copied into the returned function, since it runs only later, inside FailureOf.
    const auto unframed = [](std::function<void(Scripted&)> body) { return [=] { Written(Script(body, false)); }; };
    // The frame is left open, which is noticed once the body has returned.
    EXPECT_EQ(FailureOf(unframed([](Scripted& self) { self.BeginSync(); })), "state != State.None");
    EXPECT_EQ(FailureOf(unframed([](Scripted& self) { self.EndSync(); })), "state != State.Syncing");
    EXPECT_EQ(FailureOf(unframed([&](Scripted& self) { self.SyncInt(number); })), "state != State.Syncing");
    EXPECT_EQ(FailureOf([] { Written(Script([](Scripted& self) { self.BeginSync(); })); }), "state != State.None");
    // Writing a record from within its own Sync is refused, because its state is already in use.
    EXPECT_EQ(FailureOf([] { Written(Script([](Scripted& self) { Written(self); })); }), "state != State.None");

    RingBuffer ring;
    EXPECT_THROW(Simple().Serialize(ring), std::runtime_error);
}

TEST(SerializableData, AFailedReadLeavesTheRecordUsable) {
    OrderedMap<int, int> map;
    auto record = Script([&](Scripted& self) { self.SyncDictII(map); });
    // The length 15 is 21 bytes: a flag, the count 2 and two entries of eight bytes, both with key
    // 7.
    const Bytes duplicateKeys = Hex("15 00 00 00 01 02 00 00 00  07 00 00 00 00 00 00 00  07 00 00 00 00 00 00 00");
    EXPECT_THROW(ReadInto(record, duplicateKeys), std::invalid_argument);
    // The failed read did not leave the record in the middle of a frame, or this would complain
    // about the state. The huge count fails for lack of bytes.
    EXPECT_EQ(FailureOf([&] { ReadInto(record, Hex("05 00 00 00 01 FF FF FF 7F")); }), "RingBuffer peeking overflow");
    EXPECT_EQ(Written(record), Hex("05 00 00 00 01 00 00 00 00"));
}

TEST(SerializableData, TruncatedBytesAlwaysFail) {
    Bytes bytes = Written(Filled());
    while (!bytes.empty()) {
        // Shortens before reading, so the complete bytes are not tried and the last try is with
        // none at all.
        bytes.pop_back();
        Everything record;
        EXPECT_THAT([&] { ReadInto(record, bytes); },
                    testing::ThrowsMessage<std::runtime_error>(testing::EndsWith("overflow")));
    }
}

TEST(SerializableData, CorruptBytesFailOrGiveARecordNoLargerThanThey) {
    const Bytes sound = Written(Filled());
    const std::size_t emptySize = Written(Everything()).size();
    const std::array<Bytes, 3> counts = {Hex("FF FF FF 7F"), Hex("00 00 00 80"), Hex("00 00 00 00")};
    SRandom random(1);
    for (int round = 0; round < 3000; ++round) {
        Bytes bytes = sound;
        // Starts at a random place that leaves at least four bytes, enough for any of the counts.
        const auto spot = std::span(bytes).subspan(random.NextIndex(bytes.size() - 4));
        if (round % 5 < 3) {
            // Three rounds in five plant a count: the largest int, the smallest, or zero. The
            // fourth scrambles two bytes and the fifth everything from the spot on.
            std::ranges::copy(counts.at(round % 5), spot.begin());
        } else {
            random.NextBytes(round % 5 == 3 ? spot.first(2) : spot);
        }

        Everything record;
        try {
            ReadInto(record, bytes);
        } catch (const std::bad_alloc&) {
            // Running out of memory would mean that a count was believed before the bytes behind
            // it were seen. This handler has to precede the one for std::exception, its base
            // class.
            FAIL() << "round " << round;
        } catch (const std::exception&) {
            continue;
        }
        // The size of a default record is added because fields that were not read are still
        // written.
        EXPECT_LE(Written(record).size(), 3 * bytes.size() + emptySize);
    }
}

TEST(SerializableData, EndlessNestingIsRefusedBeforeTheStackRunsOut) {
    Everything record;
    // Each level takes five bytes: four ones as a frame length of 16843009, then a one as the flag
    // of the next Child. A million bytes could thus nest 200000 deep.
    EXPECT_EQ(FailureOf([&] { ReadInto(record, Bytes(1'000'000, 1)); }), "records are nested too deeply");
}

TEST(BufferExtension, WritesAndReadsRecordsOutsideAnyFrame) {
    // With this argument numbers are written high byte first: the count 2 is 00 00 00 02.
    WriteBuffer writer(true);
    BufferExtension::Write(writer, static_cast<const Simple*>(nullptr));
    BufferExtension::Write(writer, std::vector<std::shared_ptr<Simple>>{std::make_shared<Simple>(), nullptr});
    EXPECT_EQ(writer.Data(), Hex("00  01 00 00 00 02  01 00 00 00 0B 00 00 00 05 00 00 00 03 61 62 63  00"));

    RingBuffer reader(true, true, writer.Data());
    EXPECT_EQ(BufferExtension::Read<Simple>(reader), nullptr);
    EXPECT_THAT(BufferExtension::ReadArr<Simple>(reader).value(), ElementsAre(testing::NotNull(), nullptr));
    EXPECT_EQ(reader.Available(), 0);
}

} // namespace
} // namespace Quorin
