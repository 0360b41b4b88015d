#pragma once

#include <string_view>

/// Integers by key, kept as `key=value` lines in "preferences.txt" in the data folder.
namespace Engine::Preferences {

int GetInt(std::string_view key, int missing = 0);

/// Writes the file at once.
void SetInt(std::string_view key, int value);

/// Reads the file, as the application starts. A bad line, or a file that cannot be read, is skipped with a warning.
void Load();

}  // namespace Engine::Preferences
