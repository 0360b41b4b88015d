#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "framework/Namespaces.h"

namespace BroltLib::DataStructures {

/// Hands out copies of a template, the one released last first. It starts with one inactive copy.
class SceneObjectPool {
public:
    SceneObjectPool(Ref<SceneObject> original, Ref<Transform> container);

    Ref<SceneObject> GetView();

    /// Throws std::invalid_argument for a view that is not handed out.
    void ReleaseView(Ref<SceneObject> view);

    /// Takes back every view, leaving each under its present parent.
    void ResetViews();

private:
    Ref<SceneObject> original;
    Ref<Transform> container;
    std::vector<Ref<SceneObject>> availableCubeViews;
    std::vector<Ref<SceneObject>> unavailableCubeViews;
};

}  // namespace BroltLib::DataStructures
