#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/content/internal/Value.h"

namespace Engine::Content {

/// What `$names` mean in one use of a file.
class Scope : public std::enable_shared_from_this<Scope> {
public:
    /// The file with the defaults of its `params`.
    static Value Open(const Node& file);

    /// The file as the record `user` asks for it: those of its keys that the file declares are the arguments.
    static Value Open(const Node& file, const Value& user);

    static bool Declares(const Node& file, std::string_view parameter);

    /// `outer` with one more name.
    static std::shared_ptr<const Scope> Extend(const std::shared_ptr<const Scope>& outer, std::string name,
                                               Value value);

    std::optional<Value> Find(std::string_view name) const;

private:
    const Node* file = nullptr;
    std::map<std::string, Value, std::less<>> arguments;
    std::shared_ptr<const Scope> outer;   ///< Has the names that this one lacks.
    std::shared_ptr<const Scope> caller;  ///< Where this use was written.
    mutable std::set<const Node*> defaultsBeingRead;
};

}  // namespace Engine::Content
