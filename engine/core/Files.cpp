/*
 * Reads and writes whole files through C streams, and resolves names against one data folder held
 * for the process. `SetDataFolder` has to succeed before `DataPath` is called, which throws
 * `std::logic_error` otherwise. `Replace` writes a draft beside the target and renames it over the
 * target once the bytes are on disk.
 */
#include "engine/core/Files.h"

#include <SDL.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

namespace Engine::Files {
namespace {

using File = std::unique_ptr<std::FILE, decltype([](std::FILE* file) { std::fclose(file); })>;

std::filesystem::path dataFolder;

[[noreturn]] void Fail(const std::string& what) { throw std::system_error(errno, std::generic_category(), what); }

std::string PlatformFolder(const std::string& programName) {
    const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("", programName.c_str()), SDL_free);
    if (!path) Fail(std::string("There is no private data folder: ") + SDL_GetError());
    return path.get();
}

void WriteToDisk(const std::string& path, std::string_view bytes) {
    const File file(std::fopen(path.c_str(), "wb"));
    // `fwrite` returns 0 for an empty write, so that case is skipped. `fflush` must come before
    // `fsync`, which sees just what has left the stream's buffer.
    const bool written = file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
                         std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
    if (!written) Fail("Cannot write " + path);
}

}  // namespace

std::string DataPath(std::string_view name) {
    if (dataFolder.empty()) throw std::logic_error("No data folder has been set");
    return dataFolder / name;
}

void SetDataFolder(const std::string& path, const std::string& programName) {
    const std::string folder = path.empty() ? PlatformFolder(programName) : path;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw std::system_error(error, "Cannot use " + folder + " as the data folder");
    // Set last, so a folder that cannot be made leaves the earlier one in use.
    dataFolder = folder;
}

bool Exists(const std::string& path) { return std::filesystem::exists(path); }

std::optional<std::string> Read(const std::string& path) {
    const File file(std::fopen(path.c_str(), "rb"));
    if (!file && errno == ENOENT) return std::nullopt;
    if (!file) Fail("Cannot read " + path);

    std::string bytes;
    std::array<char, BUFSIZ> block;
    // `fread` gives 0 both at the end and on an error; `ferror` below tells them apart.
    while (const std::size_t count = std::fread(block.data(), 1, block.size(), file.get())) {
        bytes.append(block.data(), count);
    }
    if (std::ferror(file.get())) Fail("Cannot read " + path);
    return bytes;
}

void Replace(const std::string& path, std::string_view bytes) {
    // Being in the same folder keeps the draft on the same file system, which an atomic rename
    // needs.
    const std::string draft = path + ".new";
    try {
        WriteToDisk(draft, bytes);
        std::filesystem::rename(draft, path);
    } catch (const std::system_error&) {
        unlink(draft.c_str());
        throw;
    }
}

void Delete(const std::string& path) { std::filesystem::remove(path); }

}  // namespace Engine::Files
