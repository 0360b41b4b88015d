/*
 * Applies a change of activation or a new behaviour first, then has SceneGraph refresh what
 * changed, so that the callbacks due run.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/SceneGraph.h"

namespace Engine {

void SceneObject::SetActive(bool active) {
    if (active == activeSelf) return;
    activeSelf = active;
    SceneGraph::Instance().Refresh(*this);
}

Behaviour& SceneObject::AddComponent(Behaviour::Factory factory) {
    Behaviour& behaviour = SceneGraph::Attach(*this, factory);
    SceneGraph::Instance().Refresh(behaviour);
    return behaviour;
}

}  // namespace Engine
