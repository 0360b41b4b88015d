#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/Drawable.h"

namespace Engine {

class Random;
struct SplineSample;

/// Strews upright meshes along a spline, to the left and the right in turn, without an object for each. The places are
/// chosen once, and are the same in every run.
///
/// It follows the nearest spline on or above its object, else all of the scene's, one after the other.
class SplineScatter final : public Drawable {
public:
    struct Prop {
        std::shared_ptr<Mesh> mesh;
        /// A part that turns about its own z axis at `hub`, by `spin` degrees a second.
        std::shared_ptr<Mesh> rotor;
        Vector3 hub;
        float spin = 0;

        void Fields(FieldVisitor& field);
    };

    struct Place {
        std::size_t prop;
        Vector3 position;
        Quaternion rotation;
        float scale;
    };

    void Fields(FieldVisitor& field) override;
    void OnValidate() override;
    void CollectDraws(const Camera& camera, DrawList& draws) override;

    const std::vector<Place>& Places();

    std::vector<Prop> props;
    std::shared_ptr<Material> material;

    float every = 50;
    /// How far a place may shift along the spline, as a share of `every`.
    float jitter = 0.3f;
    /// How far the strewing goes straight on before the spline's start, and after its end.
    Vector2 beyond;
    /// Nothing stands this near to the end, along the spline.
    float clearAtEnd = 0;

    // Ranges from x to y.
    /// To the side. No part of the spline comes nearer than the lower value.
    Vector2 offset;
    /// Above this object; with `followsHeight`, above the spline.
    Vector2 height;
    Vector2 scale{1, 1};
    /// Degrees about the vertical, from facing along the spline.
    Vector2 turn{0, 360};

    bool followsHeight = false;
    /// How far the props float up and down.
    float bob = 0;
    float drawDistance = 600;
    int seed = 0;

private:
    Place Choose(const SplineSample& sample, float side, Random& random) const;

    std::optional<std::vector<Place>> places;
};

}  // namespace Engine
