#pragma once

#include <string_view>

/// Integers by key, kept as `key=value` lines in "preferences.txt" in the data folder.
namespace Engine::Preferences {

int GetInt(std::string_view key, int missing = 0);

/// Writes the file at once.
void SetInt(std::string_view key, int value);

/// Reads the file, skipping each bad line with a warning. The application does this as it starts.
void Load();

}  // namespace Engine::Preferences
