#pragma once

#include <cstddef>
#include <exception>
#include <string>
#include <string_view>

#include "framework/Event.h"

namespace Quorin {

enum class LogType { Error, Assert, Warning, Log, Exception };

/// The program's one log stream. Main thread only.
namespace Log {

/// Message, stack trace or other detail, type. While nobody listens, all but plain messages go to standard error.
Event<std::string_view, std::string_view, LogType>& Received();
/// Errors, assertions and exceptions only, with their message and type. Listening here rather than to `Received`
/// spares the composing of plain messages that nobody reads.
Event<std::string_view, LogType>& Failures();

void Write(LogType type, std::string_view message, std::string_view detail = {});

void Info(std::string_view message);
/// Whether plain messages go anywhere: while nobody listens to `Received` they are dropped, and need not be composed.
bool Heard();
void Warning(std::string_view message);
/// The client turns every error, assertion and exception into a bug report.
void Error(std::string_view message);
void Exception(const std::exception& error);

/// What a peer sent, cut short enough for a line of the log: its start, whole characters only, and its length, told by
/// `marker` in place of its "{0}". A text for the player gives a marker in the player's language.
std::string Excerpt(std::string_view text, std::size_t most = 200, std::string_view marker = "… ({0} bytes)");

} // namespace Log
} // namespace Quorin
