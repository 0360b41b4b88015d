#pragma once

#include "engine/core/Ref.h"

namespace Engine {

class SceneObject;
class Transform;

/// A part of a scene object: its transform or one of its behaviours.
class Component : public Object {
public:
    /// Not yet usable in a constructor.
    SceneObject& GetSceneObject() const { return *owner; }
    Transform& GetTransform() const;

private:
    friend class SceneGraph;

    SceneObject* owner = nullptr;
};

}  // namespace Engine
