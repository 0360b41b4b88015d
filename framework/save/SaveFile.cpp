#include "framework/save/SaveFile.h"

#include <fmt/core.h>
#include <filesystem>
#include <system_error>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "framework/Namespaces.h"
#include "framework/save/RecordStream.h"
#include "framework/save/SaveFormatError.h"
#include "framework/save/SerializableData.h"

namespace BroltLib::DataManagement {
namespace {

std::string UnusedNameBeside(const std::string& path) {
    for (int number = 1;; ++number) {
        std::string name = fmt::format("{}.unreadable-{}", path, number);
        if (!std::filesystem::exists(std::filesystem::symlink_status(name))) return name;
    }
}

}  // namespace

Data SaveFile::Read() {
    try {
        if (const auto bytes = Files::Read(path)) return SerializableData::FromJson(RecordStream::Read(*bytes));
    } catch (const SaveFormatError& damage) {
        MoveAside(damage.what());
    } catch (const std::system_error& error) {
        keepUntouched = true;
        Log::Error(fmt::format("Cannot open the save file {}: {}", path, error.what()));
    }
    return {};
}

void SaveFile::MoveAside(std::string_view damage) {
    try {
        const std::string newPath = UnusedNameBeside(path);
        std::filesystem::rename(path, newPath);
        Log::Error(fmt::format("The save file is unreadable ({}); it is kept as {}", damage, newPath));
    } catch (const std::system_error& error) {
        keepUntouched = true;
        Log::Error(fmt::format("The save file {} is unreadable ({}) and cannot be moved aside: {}", path, damage,
                               error.what()));
    }
}

void SaveFile::Write(const Data& data) const {
    if (keepUntouched) return Log::Error(fmt::format("Not saved: that would overwrite the unread file {}", path));
    try {
        Files::Replace(path, RecordStream::Write(SerializableData::ToJson(data)));
    } catch (const std::system_error& error) {
        Log::Error(fmt::format("Cannot write the save file {}: {}", path, error.what()));
    }
}

void SaveFile::Delete() const {
    try {
        Files::Delete(path);
    } catch (const std::system_error& error) {
        Log::Error(fmt::format("Cannot delete the save file {}: {}", path, error.what()));
    }
}

}  // namespace BroltLib::DataManagement
