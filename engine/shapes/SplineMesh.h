#pragma once

#include <memory>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace Engine {

class SplineCurve;

/// Draws copies of a segment, bent along a spline from its start to its end. It needs no `MeshFilter`.
///
/// The segment lies along z, is stretched to fit, and bends only where it has vertices. Its v from 0 to 1 becomes its
/// share of the spline, so that a texture spans the whole spline once.
class SplineMesh final : public Renderer {
public:
    /// By default the one on this object, or above it.
    Ref<SplineCurve> spline;
    std::shared_ptr<Mesh> segment;
    int repeatCount = 1;

    void Fields(FieldVisitor& field) override;
    void OnValidate() override;
    void CollectDraws(const Camera& camera, DrawList& draws) override;
    Bounds GetBounds() const override;

    /// The bent mesh in world space, in pieces that are culled one by one.
    const std::vector<Mesh>& Chunks() const;
    /// All of it in one, in the object's own space.
    std::shared_ptr<Mesh> CombinedMesh() const;

private:
    /// What the chunks were made from.
    struct Source {
        Ref<SplineCurve> spline;
        int splineRevision = 0;
        std::shared_ptr<Mesh> segment;
        int repeatCount = 0;

        bool operator==(const Source&) const = default;
    };

    void Describe(Draw& draw) override;
    Mesh Bend(int firstCopy, int endCopy) const;

    mutable Source source;
    mutable std::vector<Mesh> chunks;
};

}  // namespace Engine
