#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/shapes/Surface.h"

namespace Engine {

class FieldVisitor;

enum class ShapeKind { None, Box, Sphere, Capsule, Cylinder, Cone, Torus, Quad, Disc, Lathe, Tube, Extrusion };

constexpr std::array<std::string_view, 12> EnumNames(ShapeKind) {
    return {"none",  "box",  "sphere", "capsule", "cylinder", "cone",
            "torus", "quad", "disc",   "lathe",   "tube",     "extrude"};
}

/// One simple solid, as content describes it. docs/content.md tells which fields each kind reads.
struct Shape {
    void Fields(FieldVisitor& field);
    /// Throws std::invalid_argument for values that make no such shape.
    Surface Build() const;

    int SegmentsOr(int fallback) const { return segments > 0 ? segments : fallback; }

    ShapeKind kind = ShapeKind::None;
    Vector3 size{1, 1, 1};
    float round = 0;   ///< radius of the edges
    float taper = 1;   ///< width of the top over that of the bottom
    float arc = 360;   ///< degrees about y, centred on +z
    float cut = 1;     ///< how much of a sphere is kept, from its top pole down
    float depth = 1;   ///< of an extrusion
    int segments = 0;  ///< 0 for the kind's default
    bool flat = false;

    std::vector<Vector2> profile;  ///< radius and height
    std::vector<Vector4> path;     ///< position and radius
    std::vector<Vector2> outline;
    /// An outline that a tool has triangulated: numbers between spaces, which load far faster than lists.
    std::string points;
    std::string triangles;
    /// False leaves out an extrusion's far face, for one that lies on it.
    bool back = true;
    /// The left, bottom, right and top of the texture in an extrusion's plane; left out, it fits the outline.
    Vector4 textureArea;
};

}  // namespace Engine
