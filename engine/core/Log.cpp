/*
 * Passes messages to the sink if one is set, else to standard error with a prefix, and counts
 * errors either way.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace Engine::Log {
namespace {

std::function<void(Level, std::string_view)> currentSink;
int errorCount = 0;

void Write(Level level, const char* prefix, std::string_view message) {
    if (currentSink) return currentSink(level, message);
    // A `string_view` need not end in a zero byte, so the length is passed as the precision.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
}

}  // namespace

void Info(std::string_view message) { Write(Level::Info, "", message); }
void Warning(std::string_view message) { Write(Level::Warning, "warning: ", message); }

void Error(std::string_view message) {
    ++errorCount;
    Write(Level::Error, "error: ", message);
}

int ErrorCount() { return errorCount; }
void SetSink(std::function<void(Level, std::string_view)> sink) { currentSink = std::move(sink); }

}  // namespace Engine::Log
