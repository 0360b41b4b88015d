#pragma once

#include <string>
#include <utility>

namespace BroltLib::Utils {

/// Names a scene in authored data, where it is written as plain text.
struct SceneReference {
    std::string scenePath;

    const std::string& ScenePath() const { return scenePath; }
    void SetScenePath(std::string path) { scenePath = std::move(path); }

    operator const std::string&() const { return scenePath; }
    operator std::string&() { return scenePath; }
};

}  // namespace BroltLib::Utils
