#pragma once

#include <stdexcept>
#include <string>

namespace Engine {

/// Content that cannot be loaded. Its message reads `file:line: what is wrong`.
class ContentError : public std::runtime_error {
public:
    ContentError(const std::string& file, int line, const std::string& what)
        : std::runtime_error(file + ':' + std::to_string(line) + ": " + what), hasPlace(true) {}

    /// For a fault that no file holds, such as an unknown name asked for by code.
    explicit ContentError(const std::string& what) : std::runtime_error(what) {}

    bool HasPlace() const { return hasPlace; }

private:
    bool hasPlace = false;
};

}  // namespace Engine
