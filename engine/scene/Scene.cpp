/*
 * A thin front to the scene graph that works in two steps: an object is first created or copied in
 * full, and only then refreshed, which is when its callbacks can run. Destruction is passed on
 * either to the deferred list or to the immediate path, and lookup by name walks the hierarchy
 * from the roots.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/SceneGraph.h"

namespace Engine::Scene {
namespace {

SceneObject& Create(std::string name, Ref<Transform> parent, SceneGraph::Kind kind) {
    SceneObject& object = SceneGraph::Instance().Create(std::move(name), parent.Get(), kind);
    SceneGraph::Instance().Refresh(object);
    return object;
}

// Depth first: an object is tested before its children, and its whole subtree before its next
// sibling. An inactive object hides everything below it, so testing each object's own flag on the
// way down is enough.
Ref<SceneObject> FindActive(const std::vector<Transform*>& among, std::string_view name) {
    for (const Transform* transform : among) {
        SceneObject& object = transform->GetSceneObject();
        if (!object.ActiveSelf()) continue;
        if (object.name == name) return object;
        if (const Ref<SceneObject> below = FindActive(transform->Children(), name)) return below;
    }
    return nullptr;
}

}  // namespace

SceneObject& CreateObject(std::string name, Ref<Transform> parent) {
    return Create(std::move(name), parent, SceneGraph::Kind::Plain);
}

SceneObject& CreateRectObject(std::string name, Ref<Transform> parent) {
    return Create(std::move(name), parent, SceneGraph::Kind::Rect);
}

SceneObject& Instantiate(const SceneObject& original, Ref<Transform> parent) {
    SceneObject& copy = SceneGraph::Instance().Copy(original, parent.Get());
    SceneGraph::Instance().Refresh(copy);
    return copy;
}

SceneObject& Instantiate(const SceneObject& original, Vector3 position, Quaternion rotation) {
    SceneObject& copy = SceneGraph::Instance().Copy(original, nullptr);
    // The pose is set before Refresh, so that Awake and OnEnable already see the object in its
    // final place.
    copy.GetTransform().SetPositionAndRotation(position, rotation);
    SceneGraph::Instance().Refresh(copy);
    return copy;
}

void Destroy(SceneObject& object) { SceneGraph::Instance().DestroyLater(object); }
void Destroy(Behaviour& behaviour) { SceneGraph::Instance().DestroyLater(behaviour); }
void DestroyImmediate(SceneObject& object) { SceneGraph::Instance().Destroy(object); }
void DestroyImmediate(Behaviour& behaviour) { SceneGraph::Instance().Destroy(behaviour); }
void KeepAcrossLoads(SceneObject& object) { SceneGraph::Keep(object); }

const std::vector<Transform*>& Roots() { return SceneGraph::Instance().Roots(); }

Ref<SceneObject> Find(std::string_view name) { return FindActive(Roots(), name); }

}  // namespace Engine::Scene
