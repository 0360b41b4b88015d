#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

namespace Engine {

/// A node of the scene: a transform and its behaviours. `Scene` makes and destroys it.
///
/// A template is such an object too, but a dormant one: outside the scene and never active.
class SceneObject final : public Object {
public:
    Transform& GetTransform() const { return *transform; }

    bool ActiveSelf() const { return activeSelf; }
    void SetActive(bool active);

    /// On an active object, the behaviour's `Awake` and `OnEnable` run before this returns.
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent([]() -> std::unique_ptr<Behaviour> { return std::make_unique<T>(); }));
    }
    Behaviour& AddComponent(Behaviour::Factory factory);

    /// In the order in which they were added. Do not add or destroy any while walking this.
    const std::vector<std::unique_ptr<Behaviour>>& Behaviours() const { return behaviours; }

    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& behaviour : behaviours) {
            if (T* found = dynamic_cast<T*>(behaviour.get())) return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        Collect(found);
        return found;
    }

    /// Of this object and its active descendants, depth first.
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<Ref<T>> found;
        CollectBelow(found, includeInactive);
        return found;
    }

    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        const std::vector<Ref<T>> found = GetComponentsInChildren<T>(includeInactive);
        return found.empty() ? Ref<T>{} : found.front();
    }

    /// Of this object or its nearest ancestor that has one.
    template <class T>
    Ref<T> GetComponentInParent() const {
        const Ref<T> own = GetComponent<T>();
        return own || !transform->Parent() ? own : transform->Parent()->GetSceneObject().GetComponentInParent<T>();
    }

    std::string name;
    std::string tag;
    int layer = 0;

private:
    friend class SceneGraph;

    SceneObject() = default;

    template <class T>
    void Collect(std::vector<Ref<T>>& found) const {
        for (const auto& behaviour : behaviours) {
            if (T* match = dynamic_cast<T*>(behaviour.get())) found.emplace_back(match);
        }
    }

    template <class T>
    void CollectBelow(std::vector<Ref<T>>& found, bool includeInactive) const {
        Collect(found);
        for (const Transform* child : transform->Children()) {
            const SceneObject& object = child->GetSceneObject();
            if (includeInactive || object.activeSelf) object.CollectBelow(found, includeInactive);
        }
    }

    std::unique_ptr<Transform> transform;
    std::vector<std::unique_ptr<Behaviour>> behaviours;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool dormant = false;
    bool kept = false;
    bool dying = false;
};

}  // namespace Engine
