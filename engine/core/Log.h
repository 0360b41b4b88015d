#pragma once

#include <functional>
#include <string_view>

namespace Engine::Log {

enum class Level { Info, Warning, Error };

void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);

/// The errors logged since the process began.
int ErrorCount();

/// Sends the lines to `sink`; an empty one sends them to standard error again.
void SetSink(std::function<void(Level, std::string_view)> sink);

}  // namespace Engine::Log
