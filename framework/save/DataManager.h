#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// The game's persistent key-value store. It loads on first use and reaches the disk only on Save.
namespace BroltLib::DataManagement::DataManager {

inline constexpr std::string_view FILE_NAME = "brolt.data";

std::string FilePath();

/// Does nothing when loaded. An unreadable file is kept under another name and the store starts empty.
void Load();
bool IsLoaded();

/// Writes the whole store, on a thread of its own. A failure is logged, at the next Save or Flush at the latest, and
/// leaves the old file whole.
void Save();
/// Waits until what Save wrote is on disk.
void Flush();

/// Forgets the loaded store, as the end of the process does, once it is on disk; the next access reads the file again.
void Unload();

/// Deletes the file and unloads the store.
void Reset();

/// The JSON text that Save would write now.
std::string Dump();

void SetInt(std::string_view key, int value);
void SetLong(std::string_view key, std::int64_t value);
void SetBool(std::string_view key, bool value);
void SetString(std::string_view key, std::string_view value);
void SetFloat(std::string_view key, float value);

// Reading a missing key stores the default under it.
int GetInt(std::string_view key, int defaultValue);
std::int64_t GetLong(std::string_view key, std::int64_t defaultValue);
bool GetBool(std::string_view key, bool defaultValue);
std::string GetString(std::string_view key, std::string_view defaultValue);
float GetFloat(std::string_view key, float defaultValue);

// The stored lists themselves, to be changed in place; valid until Reset or Unload.
std::vector<int>& GetIntList(std::string_view key);
std::vector<std::string>& GetStringList(std::string_view key);
std::vector<float>& GetFloatList(std::string_view key);

}  // namespace BroltLib::DataManagement::DataManager
