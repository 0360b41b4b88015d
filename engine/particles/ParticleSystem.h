#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Drawable.h"

namespace Engine {

/// Gives off small flat shapes that fly, fall and fade. It starts afresh whenever it is enabled, and gives off its
/// first particles only at the end of that frame, so that it can still be placed and coloured.
/// A `Vector2` among its fields is a range, from which each particle takes a value at random.
class ParticleSystem final : public Drawable {
public:
    enum class Facing {
        Camera,
        /// Flutters about an axis of its own, as paper does.
        Tumbling,
        /// Faces the camera with its length along its flight.
        Velocity,
    };

    /// Switches `rate` and `burst` on and off; `Emit` always works.
    bool emitting = true;
    float rate = 0;      ///< particles a second
    int burst = 0;       ///< particles at the start of each cycle
    float duration = 1;  ///< of a cycle
    bool loop = true;
    int maxParticles = 256;

    /// Size of the box around the object in which particles are born.
    Vector3 box{0, 0, 0};
    /// Particles leave within this many degrees of the object's up axis; 180 is every way.
    float spread = 0;
    Vector2 speed{1, 1};
    Vector2 lifetime{1, 1};
    Vector2 size{1, 1};
    Vector2 spin{0, 0};  ///< degrees a second; particles that spin start at any angle
    float aspect = 1;    ///< height over width
    Color startColor{1, 1, 1, 1};
    /// When not empty, each particle takes one of these, multiplied by `startColor`.
    std::vector<Color> palette;

    float gravity = 0;  ///< units a second squared, downwards
    float drag = 0;     ///< how fast the speed dies away, per second
    /// Factors, spread evenly over a particle's life.
    std::vector<float> sizeOverLife;
    std::vector<Color> colorOverLife;

    Facing facing = Facing::Camera;
    /// Systems near each other that share a material take one draw.
    std::shared_ptr<Material> material;

    /// A particle in flight, in world space.
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        Vector3 axis;  ///< what it tumbles about
        Color color;
        float size;
        float angle;
        float spin;
        float age;
        float lifetime;
    };

    /// Gives off so many particles at once, from where the object is now.
    void Emit(int count);
    const std::vector<Particle>& Particles() const { return particles; }

    void Fields(FieldVisitor& field) override;
    void OnValidate() override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;
    void CollectDraws(const Camera& camera, DrawList& draws) override;

private:
    void MoveParticles(float deltaTime);
    int DueParticles(float deltaTime);
    Particle NewParticle() const;
    bool SharesDrawWith(const ParticleSystem& other) const;

    std::vector<Particle> particles;
    float time = 0;
    float owed = 0;  ///< the fraction of a particle that `rate` has not given off yet
    int cyclesBegun = 0;
    /// Holds the particles of all that share its draw, while this system is the first of them.
    std::shared_ptr<Mesh> mesh;
};

constexpr std::array<std::string_view, 3> EnumNames(ParticleSystem::Facing) {
    return {"camera", "tumbling", "velocity"};
}

}  // namespace Engine
