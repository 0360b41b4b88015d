/*
 * Gives contour edges their normals and blends two at a corner when the bend is under about 50
 * degrees.
 */
#include "engine/shapes/Contour.h"

namespace Engine {

Vector2 EdgeNormal(Vector2 from, Vector2 to) { return Normalized(Vector2{to.y - from.y, from.x - to.x}); }

Vector2 CornerNormal(Vector2 edgeNormal, Vector2 neighbourNormal) {
    constexpr float CreaseCosine = 0.64f;  // 50 degrees

    return Dot(edgeNormal, neighbourNormal) > CreaseCosine ? Normalized(edgeNormal + neighbourNormal) : edgeNormal;
}

}  // namespace Engine
