#pragma once

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Warning };
using LogSink = std::function<void(LogLevel, std::string_view tag, std::string_view text)>;

/// Writes a line to standard error, a debug line only when verbose.
LogSink standardErrorLog(bool verbose);
/// Sends all further lines to `sink` and returns the sink that had them so far.
LogSink setLogSink(LogSink sink);

void logDebug(std::string_view tag, std::string_view text);
void logWarning(std::string_view text);

}  // namespace engine
