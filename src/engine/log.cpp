/*
 * Passes log lines to one replaceable sink, which at first writes warnings but no debug lines to
 * standard error.
 */
#include "engine/log.h"

#include <fmt/core.h>

#include <cstdio>
#include <utility>

namespace engine {
namespace {

LogSink& currentSink() {
    // Built on first use, so logging works even while other globals are being initialised.
    static LogSink sink = standardErrorLog(false);
    return sink;
}

}  // namespace

LogSink standardErrorLog(bool verbose) {
    return [verbose](LogLevel level, std::string_view tag, std::string_view text) {
        if (level == LogLevel::Debug && !verbose) return;
        std::fputs(fmt::format("{}: {}\n", tag, text).c_str(), stderr);
    };
}

LogSink setLogSink(LogSink sink) {
    // An empty function here would make the next log call throw std::bad_function_call.
    return std::exchange(currentSink(), std::move(sink));
}

void logDebug(std::string_view tag, std::string_view text) {
    currentSink()(LogLevel::Debug, tag, text);
}

void logWarning(std::string_view text) {
    currentSink()(LogLevel::Warning, "warning", text);
}

}  // namespace engine
