/*
 * Emits, moves and retires particles, and draws systems that are alike and near each other as one.
 * Each LateUpdate moves the living particles, works out how many new ones are due and adds them in
 * world space. When draws are collected, the first enabled system of a sharing group builds a mesh
 * for the whole group and the others add nothing. The list of enabled systems is how they find
 * each other, so enabling and disabling must keep it exact.
 */
#include "engine/particles/ParticleSystem.h"

#include <iterator>
#include <stdexcept>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/particles/ParticleQuads.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

/// Systems share a draw within cubes of this size, so that far ones can still be culled and sorted.
constexpr float BatchCellSize = 40;

// Plain pointers, added on enabling and erased on disabling. Their order decides which system
// draws for its group.
std::vector<const ParticleSystem*> enabledSystems;

/// Apart from the game's generator, so that effects never shift its seeded sequence.
Random generator;

std::array<int, 3> BatchCell(const Transform& transform) {
    // Cells are centred on multiples of the size: x = 19 rounds to cell 0 and x = 21 to cell 1, so
    // close neighbours can still fall into different cells.
    const Vector3 place = transform.Position() / BatchCellSize;
    return {RoundToInt(place.x), RoundToInt(place.y), RoundToInt(place.z)};
}

float Within(Vector2 range) { return generator.Range(range.x, range.y); }

/// Evenly spread over the part of the sphere that lies within so many degrees of straight up.
Vector3 DirectionWithin(float degrees) {
    // Even heights give an even spread over the sphere's surface. For 60 degrees they run from 0.5
    // to 1.
    const float height = generator.Range(std::cos(degrees * DegToRad), 1.0f);
    const float radius = std::sqrt(std::max(0.0f, 1 - height * height));
    const float around = 2 * Pi * generator.Value();
    return {radius * std::cos(around), height, radius * std::sin(around)};
}

}  // namespace

void ParticleSystem::Emit(int count) {
    // At the limit the remaining particles are dropped, not saved for later.
    for (int i = 0; i < count && std::ssize(particles) < maxParticles; ++i) particles.push_back(NewParticle());
}

void ParticleSystem::Fields(FieldVisitor& field) {
    // Only settings are visited; live particles, the clock and the mesh are left out.
    field("emitting", emitting);
    field("rate", rate);
    field("burst", burst);
    field("duration", duration);
    field("loop", loop);
    field("maxParticles", maxParticles);
    field("box", box);
    field("spread", spread);
    field("speed", speed);
    field("lifetime", lifetime);
    field("size", size);
    field("spin", spin);
    field("aspect", aspect);
    field("startColor", startColor);
    field("palette", palette);
    field("gravity", gravity);
    field("drag", drag);
    field("sizeOverLife", sizeOverLife);
    field("colorOverLife", colorOverLife);
    field("facing", facing);
    field("material", material);
}

void ParticleSystem::OnValidate() {
    if (!material) throw std::invalid_argument("a particle system needs a material");
    // Age is divided by lifetime and time by duration, so neither may be zero. Both ends of the
    // lifetime range are checked because a draw lies between them.
    if (duration <= 0 || lifetime.x <= 0 || lifetime.y <= 0) {
        throw std::invalid_argument("a particle system's duration and lifetime must be positive");
    }
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    enabledSystems.push_back(this);
    time = 0;
    owed = 0;
    // Makes the first cycle count as new again, so its burst is repeated after each enabling.
    cyclesBegun = 0;
}

void ParticleSystem::LateUpdate() {
    // Moving first leaves new particles at their birthplace, with age 0, for the frame in which
    // they appear.
    MoveParticles(Time::DeltaTime());
    // Counted even while emission is off: time runs on and the particles due are discarded, so
    // switching it on releases no backlog.
    const int due = DueParticles(Time::DeltaTime());
    if (emitting) Emit(due);
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    std::erase(enabledSystems, this);
    particles.clear();
}

void ParticleSystem::CollectDraws(const Camera& camera, DrawList& draws) {
    // A system without particles must leave here, since it would not match itself in the search
    // below. Past this point the search finds at least this system.
    if (particles.empty() || !material) return;
    const auto shares = [this](const ParticleSystem* other) { return SharesDrawWith(*other); };
    // Another system comes first in the group and draws these particles too.
    if (*std::ranges::find_if(enabledSystems, shares) != this) return;

    static std::vector<const ParticleSystem*> batch;
    batch.clear();
    std::ranges::copy_if(enabledSystems, std::back_inserter(batch), shares);
    if (!mesh) {
        mesh = std::make_shared<Mesh>();
        mesh->MarkDynamic();
    }
    BuildParticleQuads(batch, camera.GetTransform().Rotation(), *mesh);
    draws.push_back({.mesh = mesh.get(), .material = material.get()});
}

bool ParticleSystem::SharesDrawWith(const ParticleSystem& other) const {
    // Only the other system is tested for particles, so empty systems never lead a group or join
    // its batch.
    return !other.particles.empty() && other.material == material &&
           other.GetSceneObject().layer == GetSceneObject().layer &&
           BatchCell(other.GetTransform()) == BatchCell(GetTransform());
}

void ParticleSystem::MoveParticles(float deltaTime) {
    if (particles.empty()) return;

    // Exponential decay does not depend on the frame rate: two half steps multiply to the same
    // factor as one whole step. A drag of 1 keeps about 37% of the speed after a second.
    const float speedKept = std::exp(-drag * deltaTime);
    for (Particle& particle : particles) {
        particle.velocity = particle.velocity * speedKept + Axis::Down * (gravity * deltaTime);
        particle.position += particle.velocity * deltaTime;
        particle.angle += particle.spin * deltaTime;
        particle.age += deltaTime;
    }
    // Removing particles at the end of their life keeps age over lifetime below 1 for drawing.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

int ParticleSystem::DueParticles(float deltaTime) {
    // Without looping, time is capped at the duration, so the flow stops there.
    const float end = loop ? INFINITY : duration;
    const float before = std::min(time, end);
    time += deltaTime;

    const float now = std::min(time, end);
    // The fraction carries over between frames: at rate 10, a first frame of 0.16 s owes 1.6,
    // gives off 1 and keeps 0.6.
    owed += rate * (now - before);
    const int flowing = FloorToInt(owed);
    owed -= static_cast<float>(flowing);

    // With duration 2 and time 4.1 the cycle is 2; if two cycles have begun, this is a new one and
    // adds a burst. Without looping it stays 0, so there is one burst per enabling. A frame that
    // spans several cycles still adds just one.
    const int cycle = loop ? FloorToInt(now / duration) : 0;
    if (cycle < cyclesBegun) return flowing;
    cyclesBegun = cycle + 1;
    return flowing + burst;
}

// Draws everything in the object's local space, then converts position and velocity to world
// space. The box is centred on the object: a width of 2 gives -1 to 1.
ParticleSystem::Particle ParticleSystem::NewParticle() const {
    Particle particle{
        .position = box * Vector3{generator.Value(), generator.Value(), generator.Value()} - box / 2.0f,
        .velocity = DirectionWithin(spread),
        .axis = generator.OnUnitSphere(),
        .color =
            palette.empty() ? startColor : startColor * palette[generator.Range(0, static_cast<int>(palette.size()))],
        .size = Within(size),
        .angle = spin == Vector2{} ? 0 : 360 * generator.Value(),
        .spin = Within(spin),
        .age = 0,
        .lifetime = Within(lifetime),
    };
    // Until here the velocity is a direction of length 1.
    particle.velocity *= Within(speed);
    particle.position = GetTransform().TransformPoint(particle.position);
    // The object's rotation and scale affect the velocity but its position does not, so a larger
    // object throws its particles faster. Once converted, particles no longer follow the object.
    particle.velocity = MultiplyVector(GetTransform().LocalToWorld(), particle.velocity);
    return particle;
}

}  // namespace Engine
