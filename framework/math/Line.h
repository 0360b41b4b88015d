/*
 * Holds two points as a pair, derives their midpoint and both unnormalised differences on demand,
 * and hands the points to a field visitor by name.
 */
#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/math/Vector.h"
#include "framework/Namespaces.h"

namespace Brolt::BroltLib::Math {

template <class Point>
struct Line {
    Point p1;
    Point p2;

    Point MidPos() const { return (p1 + p2) / 2.0f; }
    Point P1toP2() const { return p2 - p1; }
    Point P2toP1() const { return p1 - p2; }

    void Fields(FieldVisitor& field) {
        field("p1", p1);
        field("p2", p2);
    }
};

using Line2D = Line<Vector2>;
using Line3D = Line<Vector3>;

}  // namespace Brolt::BroltLib::Math
