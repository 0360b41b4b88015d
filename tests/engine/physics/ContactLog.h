#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// Notes each callback with the other object's name: "+" and "-" for triggers, "hit" and "left" for solids.
class ContactLog final : public Behaviour {
public:
    void OnTriggerEnter(Collider& other) override { Note("+", other); }
    void OnTriggerExit(Collider& other) override { Note("-", other); }
    void OnCollisionEnter(const Collision& collision) override { Note("hit ", *collision.collider); }
    void OnCollisionExit(const Collision& collision) override { Note("left ", *collision.collider); }

    std::vector<std::string> Take() { return std::exchange(lines, {}); }

private:
    void Note(const std::string& what, const Collider& other) { lines.push_back(what + other.GetSceneObject().name); }

    std::vector<std::string> lines;
};

}  // namespace Engine
