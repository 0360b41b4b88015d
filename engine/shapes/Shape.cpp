/*
 * Turns the description of a shape into a surface. `Fields` hands the members to a visitor and
 * then checks the numbers, so that bad content is refused on loading rather than while building.
 * `Build` picks the builder by kind and, for a flat shape, passes the result through
 * `Surface::Faceted`, so the builders themselves need not know about `flat`.
 */
#include "engine/shapes/Shape.h"

#include <stdexcept>

#include "engine/core/FieldVisitor.h"
#include "engine/shapes/Boxes.h"
#include "engine/shapes/Extrusion.h"
#include "engine/shapes/RoundShapes.h"

namespace Engine {
namespace {

constexpr int MaxSegments = 256;

Surface BuildSmooth(const Shape& shape) {
    switch (shape.kind) {
        case ShapeKind::None: break;
        case ShapeKind::Box: return BuildBox(shape);
        case ShapeKind::Sphere: return BuildSphere(shape);
        case ShapeKind::Capsule: return BuildCapsule(shape);
        case ShapeKind::Cylinder: return BuildCylinder(shape, shape.taper);
        // A cone is a cylinder whose top has no width, so its own `taper` is ignored.
        case ShapeKind::Cone: return BuildCylinder(shape, 0);
        case ShapeKind::Torus: return BuildTorus(shape);
        case ShapeKind::Quad: return BuildQuad(shape);
        case ShapeKind::Disc: return BuildDisc(shape);
        case ShapeKind::Lathe: return BuildLathe(shape);
        case ShapeKind::Tube: return BuildTube(shape);
        case ShapeKind::Extrusion: return BuildExtrusion(shape);
    }
    return {};
}

}  // namespace

void Shape::Fields(FieldVisitor& field) {
    field("shape", kind);
    field("size", size);
    field("round", round);
    field("taper", taper);
    field("arc", arc);
    field("cut", cut);
    field("depth", depth);
    field("segments", segments);
    field("flat", flat);
    field("profile", profile);
    field("path", path);
    field("outline", outline);
    field("points", points);
    field("triangles", triangles);
    field("back", back);
    field("textureArea", textureArea);

    // These checks follow the visits, which may just have changed the values. Zero segments pass,
    // since `SegmentsOr` then takes the fallback of the kind.
    if (segments < 0 || segments > MaxSegments) throw std::invalid_argument("segments must be from 1 to 256");
    if (size.x < 0 || size.y < 0 || size.z < 0 || round < 0 || taper < 0) {
        throw std::invalid_argument("size, round and taper cannot be negative");
    }
}

Surface Shape::Build() const {
    const Surface surface = BuildSmooth(*this);
    return flat ? surface.Faceted() : surface;
}

}  // namespace Engine
