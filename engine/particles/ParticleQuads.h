#pragma once

#include <span>

#include "engine/math/Quaternion.h"

namespace Engine {

class Mesh;
class ParticleSystem;

/// Fills the mesh with a quad in world space for each particle, as a camera that is turned by `view` sees it.
void BuildParticleQuads(std::span<const ParticleSystem* const> systems, Quaternion view, Mesh& mesh);

}  // namespace Engine
