#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Whole files, and the private data folder. What the system refuses throws `std::system_error`.
namespace Engine::Files {

/// The path of a file in the private data folder.
std::string DataPath(std::string_view name);

/// Makes the folder if it is missing. An empty path stands for the platform's folder for the named program.
void SetDataFolder(const std::string& path, const std::string& programName = {});

bool Exists(const std::string& path);

/// The file's bytes, or nothing when there is no such file.
std::optional<std::string> Read(const std::string& path);

/// Creates or replaces a file atomically: a crash leaves the old bytes or the new, never a part.
void Replace(const std::string& path, std::string_view bytes);

/// Does nothing when there is no such file.
void Delete(const std::string& path);

}  // namespace Engine::Files
