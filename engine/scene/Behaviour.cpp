/*
 * Links a behaviour to the scene graph, which decides when its callbacks and routines run, and
 * turns exceptions into log lines under its object's name.
 */
#include "engine/scene/Behaviour.h"

#include "engine/core/Log.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

Transform& Component::GetTransform() const { return owner->GetTransform(); }

void Behaviour::SetEnabled(bool value) {
    // The flag is set first, because Refresh compares it with the running state.
    enabled = value;
    SceneGraph::Instance().Refresh(*this);
}

void Behaviour::StartCoroutine(Routine routine) { SceneGraph::Instance().StartRoutine(*this, std::move(routine)); }

void Behaviour::Guard(const std::function<void()>& call) const {
    try {
        call();
    } catch (const std::exception& error) {
        Log::Error(GetSceneObject().name + ": " + error.what());
    }
}

}  // namespace Engine
