/*
 * Finds objects in a plan by paths such as "Car/Door". One search goes down from an object, level
 * by level; the other repeats it from each enclosing object outwards. Both can match any name an
 * object has gathered from its templates.
 */
#include "engine/content/internal/ObjectPlan.h"

#include <algorithm>

namespace Engine::Content {
namespace {

bool AnswersTo(const ObjectPlan& plan, std::string_view name) {
    return std::ranges::find(plan.names, name) != plan.names.end();
}

/// Splits a path after its first name.
std::pair<std::string_view, std::string_view> Split(std::string_view path) {
    const std::size_t slash = path.find('/');
    if (slash == std::string_view::npos) return {path, {}};
    return {path.substr(0, slash), path.substr(slash + 1)};
}

}  // namespace

// The rest of the path is tried from each match in turn, so for "Car/Door" a first Car without a
// Door does not end the search.
ObjectPlan* ObjectPlan::FindBelow(std::string_view path) {
    if (path.empty()) return this;
    const auto [name, rest] = Split(path);
    if (name == ".") return FindBelow(rest);
    // Parents are linked when objects are made; until then ".." leads nowhere.
    if (name == "..") return parent ? parent->FindBelow(rest) : nullptr;

    // Level by level; within a level, an object's own name counts before that of its template.
    std::vector<ObjectPlan*> level{this};
    while (!level.empty()) {
        std::vector<ObjectPlan*> next;
        for (ObjectPlan* plan : level) {
            for (ObjectPlan& child : plan->children) next.push_back(&child);
        }
        for (const bool ownName : {true, false}) {
            for (ObjectPlan* plan : next) {
                const bool matches = ownName ? plan->names.back() == name : AnswersTo(*plan, name);
                if (ObjectPlan* found = matches ? plan->FindBelow(rest) : nullptr) return found;
            }
        }
        level = std::move(next);
    }
    return nullptr;
}

// A path that starts with a dot is bound to this object and is not tried further out.
ObjectPlan* ObjectPlan::FindNearest(std::string_view path) {
    if (path.starts_with('.')) return FindBelow(path);

    const auto [name, rest] = Split(path);
    for (ObjectPlan* around = this; around; around = around->parent) {
        // From a Wheel inside Car, "Car/Door" is found here, since Car itself answers to the first
        // name. A scene's name is skipped because it stands for no object.
        const bool named = !around->isScene && AnswersTo(*around, name);
        if (ObjectPlan* found = named ? around->FindBelow(rest) : nullptr) return found;
        if (ObjectPlan* found = around->FindBelow(path)) return found;
    }
    return nullptr;
}

}  // namespace Engine::Content
