/*
 * Turns the particles of several systems into a single mesh of quads. BuildParticleQuads empties
 * the shared scratch arrays, has AddQuads append each system in turn, and then hands the arrays to
 * the mesh. As the scratch is shared by the whole file, two builds must not overlap.
 */
#include "engine/particles/ParticleQuads.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

// Each corner is both a texture coordinate and, less one half, a place on the quad.
constexpr Vector2 Corners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
// Two triangles that share the diagonal from corner 0 to corner 2.
constexpr int CornerOrder[] = {0, 1, 2, 0, 2, 3};

/// Kept between frames, so that building allocates nothing.
struct Scratch {
    std::vector<Vector3> positions;
    std::vector<Vector2> uvs;
    std::vector<Color> colors;
    std::vector<int> triangles;
} scratch;

template <class T>
T OverLife(const std::vector<T>& keys, float life, T fallback) {
    if (keys.empty()) return fallback;
    const int last = static_cast<int>(keys.size()) - 1;
    // With three keys, a life of 0.75 gives place 1.5, halfway between keys 1 and 2. At the end of
    // life the next key is held to the last one.
    const float place = Clamp01(life) * static_cast<float>(last);
    const int key = FloorToInt(place);
    return Lerp(keys[key], keys[std::min(key + 1, last)], place - static_cast<float>(key));
}

Quaternion Orientation(const ParticleSystem& system, const ParticleSystem::Particle& particle, Quaternion view) {
    switch (system.facing) {
        case ParticleSystem::Facing::Tumbling: return Quaternion::AngleAxis(particle.angle, particle.axis);
        // Velocity serves as the up direction, so the quad's height follows the flight as seen on
        // screen while the quad stays square to the view.
        case ParticleSystem::Facing::Velocity: return Quaternion::LookRotation(view * Axis::Forward, particle.velocity);
        case ParticleSystem::Facing::Camera: break;
    }
    // The spin is applied first, about the quad's own forward axis, and the view then turns the
    // result to the camera.
    return view * Quaternion::AngleAxis(particle.angle, Axis::Forward);
}

void AddQuads(const ParticleSystem& system, Quaternion view) {
    auto& [positions, uvs, colors, triangles] = scratch;
    // Only the x scale counts, so uneven scaling does not distort the quads.
    const float scale = system.GetTransform().LossyScale().x;
    for (const ParticleSystem::Particle& particle : system.Particles()) {
        const float life = particle.age / particle.lifetime;
        // Aspect stretches the height alone: size 1 with aspect 2 is 1 wide and 2 high.
        const Vector2 size =
            Vector2{1, system.aspect} * (particle.size * scale * OverLife(system.sizeOverLife, life, 1.0f));
        const Color color = particle.color * OverLife(system.colorOverLife, life, Colors::White);
        const Quaternion orientation = Orientation(system, particle, view);

        // Must come before the corners are added, as the current vertex count is the quad's first
        // index: the second quad gets 4, 5, 6, 4, 6, 7.
        for (const int corner : CornerOrder) triangles.push_back(static_cast<int>(positions.size()) + corner);
        for (const Vector2& uv : Corners) {
            positions.push_back(particle.position + orientation * Vector3{(uv - 0.5f) * size, 0});
            uvs.push_back(uv);
            colors.push_back(color);
        }
    }
}

}  // namespace

void BuildParticleQuads(std::span<const ParticleSystem* const> systems, Quaternion view, Mesh& mesh) {
    auto& [positions, uvs, colors, triangles] = scratch;
    // Clearing a vector keeps its capacity, so later frames reuse the memory.
    positions.clear();
    uvs.clear();
    colors.clear();
    triangles.clear();
    for (const ParticleSystem* system : systems) AddQuads(*system, view);

    mesh.Clear();
    mesh.SetVertices(positions);
    mesh.SetUvs(uvs);
    mesh.SetVertexColors(colors);
    mesh.SetTriangles(triangles);
}

}  // namespace Engine
