/*
 * Passes each message through `Write` to two lists of listeners, failures first; both are function
 * statics, so they are ready even for messages sent during static initialisation.
 */
#include "framework/Log.h"

#include <fmt/format.h>

namespace Quorin::Log {

Event<std::string_view, std::string_view, LogType>& Received() {
    static Event<std::string_view, std::string_view, LogType> received;
    return received;
}

Event<std::string_view, LogType>& Failures() {
    static Event<std::string_view, LogType> failures;
    return failures;
}

void Write(LogType type, std::string_view message, std::string_view detail) {
    // A listener on either list is enough to silence standard error.
    if (Received().Empty() && Failures().Empty() && type != LogType::Log) fmt::print(stderr, "{}\n", message);
    if (type != LogType::Log && type != LogType::Warning) Failures()(message, type);
    Received()(message, detail, type);
}

void Info(std::string_view message) {
    Write(LogType::Log, message);
}

bool Heard() {
    return !Received().Empty();
}

void Warning(std::string_view message) {
    Write(LogType::Warning, message);
}

void Error(std::string_view message) {
    Write(LogType::Error, message);
}

void Exception(const std::exception& error) {
    Write(LogType::Exception, error.what());
}

std::string Excerpt(std::string_view text, std::size_t most, std::string_view marker) {
    if (text.size() <= most) return std::string(text);
    // `text[end]` exists, as the text is longer than `most`. With "aé", three bytes, and `most` 2,
    // byte 2 continues the "é", so `end` falls to 1 and "a" is kept. The marker comes on top of
    // `most`.
    std::size_t end = most;
    // Back to the first byte of a UTF-8 character.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    std::string cut(marker);
    if (const auto count = cut.find("{0}"); count != std::string::npos)
        cut.replace(count, 3, std::to_string(text.size()));
    return std::string(text.substr(0, end)) + cut;
}

} // namespace Quorin::Log
