// A frame's body as the transport cuts it from the stream of a connection.
#include <cstddef>
#include <cstdint>
#include <exception>

#include "framework/bytes/WriteBuffer.h"
#include "framework/net/Frame.h"
#include "fuzz/Harness.h"

namespace Quorin::Fuzz {
namespace {

// Lays out a body by its sequence. For 0 it writes a false flag, the target and the payload; for 1
// a true flag, the 1, the target and the payload; for -1 a true flag, the -1 and the payload, so
// `target` is then ignored.
Bytes Body(std::int64_t sequence, const char* target, std::string_view payload) {
    WriteBuffer body(true);
    body.Write(sequence != 0);
    if (sequence != 0) body.Write(sequence);
    if (sequence >= 0) body.Write(std::string(target));
    body.Write(ByteView(reinterpret_cast<const std::uint8_t*>(payload.data()), payload.size()));
    return body.Data();
}

} // namespace
} // namespace Quorin::Fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    using namespace Quorin::Fuzz;
    WriteSeedsIfAsked([](const auto& seed) {
        // The length is given because the payload begins with zero bytes: taken as a plain C
        // string, it would end before its first byte.
        seed("message", Body(0, "UserPort", std::string_view("\0\0\0\1X", 5)));
        seed("request", Body(1, "UserPort", std::string_view("\0\0\0\1Q", 5)));
        seed("response", Body(-1, "", ""));
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        // A `std::exception` from here is a normal refusal; anything else that is thrown leaves
        // the target and counts as a crash.
        const Quorin::Frame frame = Quorin::Frame::Parse({data, size});
        if (frame.Payload.size() > size) Quorin::Fuzz::Fail("the payload is longer than the body");
    } catch (const std::exception&) {
        // A refused body closes its connection.
    }
    return 0;
}
