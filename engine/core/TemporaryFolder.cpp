/*
 * Creates a uniquely named folder under the system's temporary directory and deletes it in the
 * destructor.
 */
#include "engine/core/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace Engine {

TemporaryFolder::TemporaryFolder() : path(std::filesystem::temp_directory_path() / "pennant-XXXXXX") {
    // `mkdtemp` replaces the X's inside `path` itself, which then holds the real name.
    if (!mkdtemp(path.data())) throw std::system_error(errno, std::generic_category(), "Cannot make " + path);
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace Engine
