#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/internal/Value.h"

namespace Engine {
class Behaviour;
class SceneObject;
}  // namespace Engine

namespace Engine::Content {

struct ComponentPlan {
    std::string type;
    Value source;
    std::vector<Entry> fields;

    Behaviour* made = nullptr;
};

/// An object with its templates unfolded and their overrides applied, ready to be made.
struct ObjectPlan {
    Value source;
    std::vector<std::string> names;  ///< From the innermost template's to the one that the object gets.
    bool isScene = false;            ///< It only holds a scene's objects, and is none itself.
    Value tag, layer, active;
    Value position, rotation, scale, rect;
    Value at, lane, height, on;
    double beyondAt = 0;  ///< How much further along the track this copy of a repeated object stands.
    std::vector<ComponentPlan> components;
    std::vector<ObjectPlan> children;

    ObjectPlan* parent = nullptr;  ///< Set, like `made`, when the object is made.
    SceneObject* made = nullptr;

    /// Follows a path of names down from here; a name may skip levels. Null when it leads nowhere.
    ObjectPlan* FindBelow(std::string_view path);

    /// The same from the nearest object, here or further out, that has the path at or below it.
    ObjectPlan* FindNearest(std::string_view path);
};

}  // namespace Engine::Content
