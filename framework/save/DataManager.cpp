/*
 * Keeps one lazily made Store behind free functions: each getter, each setter and Dump load the
 * file if nothing is loaded yet. Getters insert the default they are given, so even a read can
 * change what the next Save writes. Changes stay in memory until Save hands the tables to the
 * SaveFile, which writes them on its own thread. Nothing here locks the store, so calls must not
 * overlap between threads.
 */
#include "framework/save/DataManager.h"

#include <optional>

#include "engine/core/Files.h"
#include "framework/save/SaveFile.h"
#include "framework/save/SerializableData.h"

namespace BroltLib::DataManagement::DataManager {
namespace {

struct Store {
    // Must stand before `data`: members are initialised in the order of declaration, and `data` is
    // read through `file`.
    SaveFile file{FilePath()};
    Data data = file.Read();
};

std::optional<Store> store;

Store& LoadedStore() {
    if (!store) store.emplace();
    return *store;
}

Data& Tables() { return LoadedStore().data; }

}  // namespace

std::string FilePath() { return Engine::Files::DataPath(FILE_NAME); }

void Load() { LoadedStore(); }

bool IsLoaded() { return store.has_value(); }

void Save() { LoadedStore().file.Write(Tables()); }

// The SaveFile's destructor waits for queued writes, so a later load cannot overtake them. Changes
// made since the last Save are lost.
void Unload() { store.reset(); }

void Flush() {
    if (store) store->file.Finish();
}

void Reset() {
    Unload();
    // Comes after Unload, so that no queued write can bring the file back once it is deleted.
    SaveFile(FilePath()).Delete();
}

std::string Dump() { return SerializableData::ToJson(Tables()); }

void SetInt(std::string_view key, int value) { Tables().intTable.GetOrAdd(key) = value; }

void SetLong(std::string_view key, std::int64_t value) { Tables().longTable.GetOrAdd(key) = value; }

void SetBool(std::string_view key, bool value) { Tables().boolTable.GetOrAdd(key) = value; }

void SetString(std::string_view key, std::string_view value) { Tables().stringTable.GetOrAdd(key) = value; }

void SetFloat(std::string_view key, float value) { Tables().floatTable.GetOrAdd(key) = value; }

int GetInt(std::string_view key, int defaultValue) { return Tables().intTable.GetOrAdd(key, defaultValue); }

std::int64_t GetLong(std::string_view key, std::int64_t defaultValue) {
    return Tables().longTable.GetOrAdd(key, defaultValue);
}

bool GetBool(std::string_view key, bool defaultValue) { return Tables().boolTable.GetOrAdd(key, defaultValue); }

std::string GetString(std::string_view key, std::string_view defaultValue) {
    return Tables().stringTable.GetOrAdd(key, std::string(defaultValue));
}

float GetFloat(std::string_view key, float defaultValue) { return Tables().floatTable.GetOrAdd(key, defaultValue); }

std::vector<int>& GetIntList(std::string_view key) { return Tables().intListTable.GetOrAdd(key); }

std::vector<std::string>& GetStringList(std::string_view key) { return Tables().stringListTable.GetOrAdd(key); }

std::vector<float>& GetFloatList(std::string_view key) { return Tables().floatListTable.GetOrAdd(key); }

}  // namespace BroltLib::DataManagement::DataManager
