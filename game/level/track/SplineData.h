#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/shapes/SplineMesh.h"
#include "engine/spline/SplineCurve.h"
#include "game/shell/Namespaces.h"

namespace BroltGame::Spline {

inline constexpr std::string_view StartSplineTag = "StartSpline";
/// The arc over a ramp.
inline constexpr std::string_view FlySplineTag = "FlySpline";
/// The flight after the last road.
inline constexpr std::string_view FlyEndSplineTag = "FlyEndSpline";

/// The level's tracks.
struct SplineData {
    Ref<SplineCurve> startSpline;
    std::vector<Ref<SplineCurve>> splines;
    std::vector<Ref<SplineMesh>> splineMeshes;

    /// The only one, or else the one with the tag; null when there is none.
    static Ref<SplineCurve> FindStart(std::span<const Ref<SplineCurve>> splines);

    /// The nearest place on any track, the earlier track on a tie. Without tracks `spline` is null.
    SplineSample Project(Vector3 point, Ref<SplineCurve>& spline) const;
};

}  // namespace BroltGame::Spline
