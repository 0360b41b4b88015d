/*
 * Reads the save file on the caller's thread and writes it on a second one, which lives as long as
 * the object. Write turns the store into bytes at once, so later changes cannot slip into a queued
 * save; WriteInTurn takes the queued bytes out, oldest first. `mutex` guards the queue, both
 * writer flags and the failures, while `keepUntouched` belongs to the caller's side alone.
 * Failures of the writer are collected and logged by a later call.
 */
#include "framework/save/SaveFile.h"

#include <fmt/core.h>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "framework/Namespaces.h"
#include "framework/save/RecordStream.h"
#include "framework/save/SaveFormatError.h"
#include "framework/save/SerializableData.h"

namespace BroltLib::DataManagement {
namespace {

// Looks at the link itself, not its target, so a dangling link also counts as a taken name.
std::string UnusedNameBeside(const std::string& path) {
    for (int number = 1;; ++number) {
        std::string name = fmt::format("{}.unreadable-{}", path, number);
        if (!std::filesystem::exists(std::filesystem::symlink_status(name))) return name;
    }
}

}  // namespace

// `writer` is the last member of the class, so the thread starts only once the mutex, the queue
// and the flags exist.
SaveFile::SaveFile(std::string path) : path(std::move(path)), writer([this] { WriteInTurn(); }) {}

SaveFile::~SaveFile() {
    Finish();
    {
        const std::lock_guard lock(mutex);
        // Set under the lock, or the writer could miss it between testing its condition and going
        // to sleep.
        closing = true;
    }
    changed.notify_all();
    writer.join();
}

Data SaveFile::Read() {
    try {
        if (const auto bytes = Files::Read(path)) return SerializableData::FromJson(RecordStream::Read(*bytes));
    } catch (const SaveFormatError& damage) {
        MoveAside(damage.what());
    } catch (const std::system_error& error) {
        // The file may be sound though it cannot be opened now, so from here on Write refuses to
        // replace it.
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

void SaveFile::Write(const Data& data) {
    LogFailures();
    if (keepUntouched) return Log::Error(fmt::format("Not saved: that would overwrite the unread file {}", path));
    std::string bytes = RecordStream::Write(SerializableData::ToJson(data));
    {
        const std::lock_guard lock(mutex);
        waiting.push_back(std::move(bytes));
    }
    changed.notify_all();
}

void SaveFile::Finish() {
    {
        std::unique_lock lock(mutex);
        // An empty queue is not enough: the writer removes an entry before writing it, and `busy`
        // covers that time.
        changed.wait(lock, [&] { return waiting.empty() && !busy; });
    }
    LogFailures();
}

void SaveFile::WriteInTurn() {
    std::unique_lock lock(mutex);
    while (true) {
        changed.wait(lock, [&] { return !waiting.empty() || closing; });
        // Tests the queue and not `closing`, so whatever was queued before closing is still
        // written.
        if (waiting.empty()) return;
        const std::string bytes = std::move(waiting.front());
        waiting.pop_front();
        busy = true;
        // Lets Write queue more while the disk is busy.
        lock.unlock();
        std::optional<std::string> failure;
        try {
            Files::Replace(path, bytes);
        } catch (const std::system_error& error) {
            failure = fmt::format("Cannot write the save file {}: {}", path, error.what());
        }
        lock.lock();
        if (failure) failures.push_back(std::move(*failure));
        busy = false;
        changed.notify_all();
    }
}

void SaveFile::LogFailures() {
    std::vector<std::string> failed;
    {
        const std::lock_guard lock(mutex);
        // Taken out under the lock, so that the logging itself does not hold up the writer.
        failed.swap(failures);
    }
    for (const std::string& failure : failed) Log::Error(failure);
}

void SaveFile::Delete() {
    Finish();
    try {
        Files::Delete(path);
    } catch (const std::system_error& error) {
        Log::Error(fmt::format("Cannot delete the save file {}: {}", path, error.what()));
    }
}

}  // namespace BroltLib::DataManagement
