#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine::Content {

/// A piece of a YAML file as it was written.
struct Node {
    enum class Kind { Null, Scalar, List, Record };

    Kind kind = Kind::Null;
    bool quoted = false;
    std::shared_ptr<const std::string> file;
    int line = 1;
    std::string text;
    std::vector<Node> items;  ///< Of a record: keys and values in turn.

    [[noreturn]] void Refuse(const std::string& what) const;

    static Node Parse(const std::string& file, const std::string& text);
};

}  // namespace Engine::Content
