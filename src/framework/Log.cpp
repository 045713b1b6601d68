#include "framework/Log.h"

#include <fmt/format.h>

namespace Quorin::Log {

Event<std::string_view, std::string_view, LogType>& Received() {
    static Event<std::string_view, std::string_view, LogType> received;
    return received;
}

void Write(LogType type, std::string_view message, std::string_view detail) {
    if (Received().Empty() && type != LogType::Log) fmt::print(stderr, "{}\n", message);
    Received()(message, detail, type);
}

void Info(std::string_view message) {
    Write(LogType::Log, message);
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

} // namespace Quorin::Log
