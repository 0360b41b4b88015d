/*
 * Paints the sky as a gradient over a plain ground of the horizon's colour. The constructor builds
 * the mesh of the upper half once, and `Draw` uses it up to twice, the second time mirrored for
 * the lower half. A half that has the horizon's colour throughout is skipped, since the clearing
 * has already painted it.
 */
#include "engine/render/internal/SkyDome.h"

#include "engine/render/internal/Pass.h"

namespace Engine {

SkyDome::SkyDome(std::shared_ptr<Shader> shader) : material(std::move(shader)) {
    constexpr int Bearings = 24;
    constexpr int GradientSteps = 12;
    constexpr float Pole = 1000;  // beyond any gradient's end

    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    // Rings 0 to 12 divide the gradient evenly, and ring 13 is the pole.
    for (int ring = 0; ring <= GradientSteps + 1; ++ring) {
        for (int i = 0; i < Bearings; ++i) {
            const float bearing = 2 * Pi * static_cast<float>(i) / Bearings;
            const float height = ring > GradientSteps ? Pole : static_cast<float>(ring) / GradientSteps;
            vertices.emplace_back(std::sin(bearing), height, std::cos(bearing));

            const int own = ring * Bearings + i;
            // The remainder closes the ring: after vertex 23 comes vertex 0. Ring 0 has no ring
            // below to be joined with, so it adds vertices alone.
            const int next = ring * Bearings + (i + 1) % Bearings;
            if (ring == 0) continue;
            triangles.insert(triangles.end(), {own, next, own - Bearings, next, next - Bearings, own - Bearings});
        }
    }
    half.SetVertices(vertices);
    half.SetTriangles(triangles);
    material.twoSided = true;
    // Turning the test off also stops depth from being written, so the sky hides nothing.
    material.depthTest = false;
}

void SkyDome::Draw(const Pass& pass, const RenderPipelineAsset::Sky& sky) const {
    glClearColor(sky.horizon.r, sky.horizon.g, sky.horizon.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    if (sky.top != sky.horizon) pass.Run({&half, &material});
    if (sky.bottom != sky.horizon) pass.Run({&half, &material, TRS({}, {}, {1, -1, 1})});
}

}  // namespace Engine
