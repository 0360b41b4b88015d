#pragma once

#include "engine/content/internal/ObjectPlan.h"
#include "engine/spline/SplineCurve.h"

namespace Engine::Content {

/// Moves the objects of one file to the places that their `at`, `lane`, `height` and `on` name.
class TrackPlacement {
public:
    explicit TrackPlacement(const SceneObject& root);

    void Place(ObjectPlan& plan) const;

private:
    const SplineCurve& TrackOf(ObjectPlan& plan) const;

    Ref<SplineCurve> firstTrack;
};

}  // namespace Engine::Content
