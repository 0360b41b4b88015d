#pragma once

#include <vector>

#include "engine/spline/SplineCurve.h"
#include "game/level/helpers/authoring/Randomized.h"

namespace BroltGame {

/// Tells an authoring tool how to strew templates along a spline. The game itself places nothing.
class SplinePlacer final : public Behaviour {
public:
    std::vector<Ref<SceneObject>> templates;
    RandomizedFloat stepDistance;
    RandomizedFloat width;
    RandomizedFloat height;
    RandomizedVector3 rotation;
    RandomizedVector3 scale;
    bool mirrorPositions = false;
    bool mirrorRotations = false;
    bool mirrorScale = false;
    bool mirrorHeights = false;
    bool rotateAlongSpline = false;
    /// The nearest one by default.
    Ref<SplineCurve> spline;
    int seed = 0;

    void Fields(FieldVisitor& field) override;
    void OnValidate() override;

    void AutoFindSpline();
};

}  // namespace BroltGame
