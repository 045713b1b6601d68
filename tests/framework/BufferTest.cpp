#include <algorithm>
#include <thread>

#include "framework/bytes/ByteReader.h"
#include "framework/bytes/RingBuffer.h"
#include "framework/bytes/WriteBuffer.h"
#include "support/common/FailureOf.h"
#include "support/common/Hex.h"

namespace Quorin {
namespace {

constexpr const char* Reading = "RingBuffer reading overflow";
constexpr const char* Peeking = "RingBuffer peeking overflow";

/// Both writers must give these bytes in the two orders, and `read` must give the value back.
template <class T>
void ExpectEncoding(const std::type_identity_t<T>& value, T (IReadableBuffer::*read)(), const std::string& little,
                    const std::string& big) {
    SCOPED_TRACE(little);
    for (const bool netOrder : {false, true}) {
        WriteBuffer writer(netOrder);
        RingBuffer ring(netOrder, netOrder);
        writer.Write(value);
        ring.Write(value);
        EXPECT_EQ(writer.Data(), Hex(netOrder ? big : little));
        EXPECT_EQ(ring.PeekBytes(ring.Available()), writer.Data());
        EXPECT_EQ((ring.*read)(), value);
        EXPECT_EQ(ring.Available(), 0);
    }
}

TEST(Encoding, OnlyIntegersAndCountsFollowTheByteOrder) {
    using R = IReadableBuffer;
    ExpectEncoding(true, &R::ReadBool, "01", "01");
    ExpectEncoding(200, &R::ReadByte, "C8", "C8");
    ExpectEncoding(-2, &R::ReadShort, "FE FF", "FF FE");
    ExpectEncoding(258, &R::ReadInt, "02 01 00 00", "00 00 01 02");
    ExpectEncoding(1, &R::ReadLong, "01 00 00 00 00 00 00 00", "00 00 00 00 00 00 00 01");
    ExpectEncoding(~0ULL, &R::ReadULong, "FF FF FF FF FF FF FF FF", "FF FF FF FF FF FF FF FF");
    ExpectEncoding(1.0F, &R::ReadFloat, "00 00 80 3F", "00 00 80 3F");
    ExpectEncoding(1.0, &R::ReadDouble, "00 00 00 00 00 00 F0 3F", "00 00 00 00 00 00 F0 3F");
    ExpectEncoding(u'A', &R::ReadChar, "41 00", "41 00");
    ExpectEncoding("abc", &R::ReadString, "03 00 00 00 61 62 63", "00 00 00 03 61 62 63");
    ExpectEncoding("é€", &R::ReadString, "05 00 00 00 C3 A9 E2 82 AC", "00 00 00 05 C3 A9 E2 82 AC");
    ExpectEncoding(std::vector{true, false}, &R::ReadBoolArr, "02 00 00 00 01 00", "00 00 00 02 01 00");
    ExpectEncoding(std::vector{1.0F}, &R::ReadFloatArr, "01 00 00 00 00 00 80 3F", "00 00 00 01 00 00 80 3F");
}

TEST(Encoding, AbsentIsNotEmpty) {
    using R = IReadableBuffer;
    ExpectEncoding(std::nullopt, &R::ReadString, "FF FF FF FF", "FF FF FF FF");
    ExpectEncoding("", &R::ReadString, "00 00 00 00", "00 00 00 00");
    ExpectEncoding(std::nullopt, &R::ReadIntArr, "FF FF FF FF", "FF FF FF FF");
    ExpectEncoding(std::vector<int>(), &R::ReadIntArr, "00 00 00 00", "00 00 00 00");
    ExpectEncoding(std::vector<std::optional<std::string>>(1), &R::ReadStringArr, "01 00 00 00 FF FF FF FF",
                   "00 00 00 01 FF FF FF FF");
}

TEST(Encoding, AListOfIntsIsItsCountAndEachIntInTurnWhateverItsLength) {
    // Written in runs: lengths on both sides of a run's end, and numbers whose bytes all differ.
    for (const bool netOrder : {false, true}) {
        for (const std::size_t length : {0, 1, 31, 32, 33, 64, 65, 100}) {
            SCOPED_TRACE(testing::Message() << "length " << length << (netOrder ? ", net order" : ""));
            std::vector<int> items(length);
            for (std::size_t i = 0; i < length; ++i) items[i] = static_cast<int>(0x01020304 * (i + 1)) ^ -(i % 3 == 0);
            WriteBuffer expected(netOrder);
            expected.WriteCount(items.size());
            for (const int item : items) expected.Write(item);
            WriteBuffer writer(netOrder);
            RingBuffer ring(netOrder, netOrder);
            writer.Write(items);
            ring.Write(items);
            EXPECT_EQ(writer.Data(), expected.Data());
            EXPECT_EQ(writer.DataBuffer(), expected.DataBuffer()) << "the storage grows as it did";
            EXPECT_EQ(ring.PeekBytes(ring.Available()), expected.Data());
            EXPECT_EQ(ring.ReadIntArr(), items);
        }
    }
}

TEST(Encoding, MalformedTextBecomesReplacementCharacters) {
    // A stray trailing byte, an overlong slash, a cut-off euro sign, a whole emoji and a cut-off one.
    EXPECT_EQ(RingBuffer(Hex("0C 00 00 00 80 C0 AF E2 82 61 F0 9F 98 80 F0 9F")).ReadString(),
              "\uFFFD\uFFFD\uFFFD\uFFFDa\U0001F600\uFFFD");

    WriteBuffer writer;
    writer.Write("\xED\xA0\x80");
    EXPECT_EQ(writer.Data(), Hex("03 00 00 00 EF BF BD")) << "a lone surrogate is one character";
}

TEST(WriteBuffer, StorageStartsExactAndDoubles) {
    WriteBuffer writer;
    writer.Write(Bytes());
    EXPECT_TRUE(writer.DataBuffer().empty());
    writer.Write("abc");
    EXPECT_EQ(writer.Available(), 7);
    EXPECT_EQ(writer.DataBuffer(), Hex("03 00 00 00 61 62 63 00"));
    writer.Write(Bytes(40), 5, 30);
    EXPECT_EQ(writer.DataBuffer().size(), 64U);
    EXPECT_THROW(writer.Write(Bytes(4), 2, 3), std::out_of_range);

    writer.Clear();
    writer.Write(true);
    EXPECT_EQ(writer.DataBuffer(), Hex("01"));
}

/// Appends that fit the storage and appends that grow it leave the storage the first append's size, doubled as often
/// as it takes, holding what was written and then zeros, whatever room was set aside.
TEST(WriteBuffer, StorageIsTheFirstAppendDoubledWhateverAppendsFitInBetween) {
    const std::vector<std::vector<int>> scripts = {
        {4, 1, 1, 1, 1, 8, 2}, {1, 1, 1, 1, 1}, {0, 3, 3, 0, 1}, {16, 1, 15}, {40, 30, 1}};
    for (const std::vector<int>& sizes : scripts)
        for (const int room : {0, 64}) {
            WriteBuffer writer;
            writer.ExpectBytes(static_cast<std::size_t>(room));
            std::size_t written = 0;
            std::size_t storage = 0;
            for (const int size : sizes) {
                writer.Write(Bytes(static_cast<std::size_t>(size), static_cast<std::uint8_t>(size + 1)));
                written += static_cast<std::size_t>(size);
                storage = storage == 0 ? written : storage;
                while (storage < written) storage *= 2;
            }
            SCOPED_TRACE(testing::PrintToString(sizes) + " room " + std::to_string(room));
            const Bytes& buffer = writer.DataBuffer();
            ASSERT_EQ(buffer.size(), storage);
            EXPECT_EQ(Bytes(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(written)), writer.Data());
            EXPECT_TRUE(std::all_of(buffer.begin() + static_cast<std::ptrdiff_t>(written), buffer.end(),
                                    [](std::uint8_t byte) { return byte == 0; }));
        }
}

TEST(WriteBuffer, ReservedSlotsAreFilledLater) {
    WriteBuffer writer;
    const int slot = writer.ReserveInt();
    for (const int value : {1, 2, 3}) writer.Write(value);
    writer.UnreserveInt(slot, writer.Available() - 4);
    EXPECT_EQ(writer.Data(), Hex("0C 00 00 00 01 00 00 00 02 00 00 00 03 00 00 00"));
    EXPECT_EQ(writer.PeekLong(8), 0x300000002);
    EXPECT_THROW(writer.PeekLong(9), std::out_of_range);
    EXPECT_THROW(writer.UnreserveInt(13, 0), std::out_of_range);
}

TEST(RingBuffer, UnderflowNamesTheOperationAndConsumesNothing) {
    RingBuffer ring(Hex("02"));
    EXPECT_EQ(FailureOf([&] { ring.ReadInt(); }), Peeking);
    EXPECT_EQ(FailureOf([&] { ring.PeekBytes(2); }), Peeking);
    EXPECT_EQ(FailureOf([&] { ring.ReadBytes(2); }), Reading);
    EXPECT_EQ(FailureOf([&] { ring.Skip(2); }), "RingBuffer skip overflow");
    EXPECT_TRUE(ring.ReadBool());
    EXPECT_EQ(FailureOf([&] { ring.ReadBool(); }), Peeking);
    EXPECT_EQ(FailureOf([&] { ring.ReadByte(); }), Reading);

    RingBuffer neverWritten;
    neverWritten.Skip(0);
    EXPECT_TRUE(neverWritten.ReadBytes(0).empty());
}

TEST(RingBuffer, HostileCountsRunOutOfBytes) {
    const Bytes huge = Hex("FF FF FF 7F 01 00 00 00");
    EXPECT_EQ(FailureOf([&] { RingBuffer(huge).ReadString(); }), Reading);
    EXPECT_EQ(FailureOf([&] { RingBuffer(huge).ReadStringArr(); }), Reading);
    EXPECT_EQ(FailureOf([&] { RingBuffer(huge).ReadDoubleArr(); }), Peeking);
    EXPECT_THROW(RingBuffer(Hex("FE FF FF FF")).ReadString(), std::runtime_error);
    EXPECT_THROW(RingBuffer(Hex("FE FF FF FF")).ReadIntArr(), std::runtime_error);
}

/// What a message handler reads: an operation, a team and a list, as far as the bytes go.
std::string ReadMessage(IReadableBuffer& reader) {
    std::string read;
    try {
        read += reader.ReadStringOrEmpty();
        read += " " + std::to_string(reader.ReadInt());
        for (const int item : reader.ReadIntArrOrEmpty()) read += " " + std::to_string(item);
        read += " left " + std::to_string(reader.Available());
    } catch (const std::exception& error) {
        read += std::string(" failed: ") + error.what();
    }
    return read;
}

TEST(ByteReader, ReadsInPlaceAsARingBufferReadsACopy) {
    for (const char* hex : {"02 00 00 00 4F 70 07 00 00 00 02 00 00 00 05 00 00 00 FA FF FF FF 00 00",
                            "03 00 00 00 C3 A9 21 01 00 00 00 FF FF FF FF", "02 00 00 00 4F 70 07 00",
                            "05 00 00 00 4F 70", "02 00 00 00 4F 70 07 00 00 00 FF FF FF 7F 01 00 00 00", ""}) {
        SCOPED_TRACE(hex);
        const Bytes bytes = Hex(hex);
        ByteReader inPlace(bytes);
        RingBuffer copy(bytes);
        EXPECT_EQ(ReadMessage(inPlace), ReadMessage(copy));
    }
    const Bytes message = Hex("02 00 00 00 4F 70 07 00 00 00 FF FF FF FF 00");
    ByteReader reader(message);
    EXPECT_EQ(ReadMessage(reader), "Op 7 left 1");
}

/// Every width of number, in either byte order, is read in place as a copy reads it, up to a failure at the same
/// number when the bytes run out.
TEST(ByteReader, ReadsEveryNumberInPlaceAsARingBufferReadsIt) {
    for (const bool netOrder : {false, true}) {
        WriteBuffer writer(netOrder);
        writer.Write(true);
        writer.Write(static_cast<std::int16_t>(-2));
        writer.Write(0x01020304);
        writer.Write(static_cast<std::int64_t>(-0x0102030405060708));
        writer.Write(static_cast<std::uint64_t>(0xF0E0D0C0B0A09080));
        writer.Write(1.5F);
        writer.Write(-2.25);
        writer.Write(u'\u00E9');
        const Bytes all = writer.Data();
        const auto readAll = [](IReadableBuffer& reader) {
            std::string read;
            try {
                read += std::to_string(reader.ReadBool()) + " " + std::to_string(reader.ReadShort());
                read += " " + std::to_string(reader.ReadInt()) + " " + std::to_string(reader.ReadLong());
                read += " " + std::to_string(reader.ReadULong()) + " " + std::to_string(reader.ReadFloat());
                read += " " + std::to_string(reader.ReadDouble());
                read += " " + std::to_string(static_cast<int>(reader.ReadChar()));
            } catch (const std::exception& error) {
                read += std::string(" failed: ") + error.what();
            }
            return read + " left " + std::to_string(reader.Available());
        };
        for (std::size_t length = 0; length <= all.size(); ++length) {
            SCOPED_TRACE(length);
            const Bytes bytes(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(length));
            ByteReader inPlace(bytes);
            RingBuffer copy(netOrder, netOrder, bytes);
            inPlace.ReadFromNetOrder = netOrder;
            EXPECT_EQ(readAll(inPlace), readAll(copy));
        }
    }
}

/// A string read in place is the string read, for plain ASCII; it is left raw otherwise, fails as a read fails, and
/// leaves the reader where a read would.
TEST(ByteReader, AStringReadInPlaceIsTheStringReadAndFailsAsAReadFails) {
    const auto inPlace = [](const char* hex) {
        const Bytes bytes = Hex(hex);
        ByteReader reader(bytes);
        try {
            const std::optional<std::string_view> text = reader.ReadStringInPlace();
            return (text ? "[" + std::string(*text) + "]" : std::string("none")) + " left " +
                   std::to_string(reader.Available());
        } catch (const std::exception& error) {
            return std::string("failed: ") + error.what();
        }
    };
    EXPECT_EQ(inPlace("02 00 00 00 4F 70 07"), "[Op] left 1");
    EXPECT_EQ(inPlace("00 00 00 00 07"), "[] left 1");
    EXPECT_EQ(inPlace("FF FF FF FF 07"), "none left 1");
    EXPECT_EQ(inPlace("02 00 00 00 C3 A9"), "[\xC3\xA9] left 0");
    EXPECT_EQ(inPlace("03 00 00 00 4F 70"), std::string("failed: ") + Reading);
    EXPECT_EQ(inPlace("FE FF FF FF 4F 70"), "failed: RingBuffer negative count");
    EXPECT_EQ(inPlace("02 00"), std::string("failed: ") + Peeking);
}

TEST(RingBuffer, PeeksWaitForTheirBytes) {
    RingBuffer ring(true, true);
    bool flag = true;
    int value = 0;
    EXPECT_FALSE(ring.PeekBool(flag));
    ring.Write(0);
    EXPECT_FALSE(ring.PeekInt(1, value));
    ring.Write(Hex("10"));
    EXPECT_TRUE(ring.PeekInt(1, value) && ring.PeekBool(flag));
    EXPECT_EQ(value, 16);
    EXPECT_FALSE(flag);
    EXPECT_EQ(ring.Available(), 5);
}

TEST(RingBuffer, WrappedBytesAreReadCopiedReplacedAndGrownInOrder) {
    RingBuffer ring(Bytes(8));
    ring.Skip(6);
    ring.Write(Hex("01 02"));
    EXPECT_EQ(ring.Capacity(), 8U);
    EXPECT_EQ(ring.Clone().ReadInt(), 0x02010000);

    ring.TravelReplaceBytes4Read(0, 99, [](std::uint8_t byte) { return static_cast<std::uint8_t>(byte + 1); });
    ring.Write(Hex("04 05 06 07 08"));
    EXPECT_EQ(ring.Capacity(), 16U);
    EXPECT_EQ(ring.ReadBytes(9), Hex("01 01 02 03 04 05 06 07 08"));
}

TEST(RingBuffer, OneThreadAppendsWhileAnotherReads) {
    constexpr int Count = 5000;
    RingBuffer ring;
    const std::jthread writer([&] {
        for (int i = 0; i < Count; ++i) ring.Write(std::to_string(i));
    });
    for (int i = 0; i < Count; ++i) {
        while (ring.Available() == 0) std::this_thread::yield();
        ASSERT_EQ(ring.ReadString(), std::to_string(i));
    }
}

} // namespace
} // namespace Quorin
