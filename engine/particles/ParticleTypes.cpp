/*
 * Registers the particle behaviour with the content types under the name "ParticleSystem".
 */
#include "engine/particles/ParticleTypes.h"

#include "engine/content/ContentTypes.h"
#include "engine/particles/ParticleSystem.h"

namespace Engine {

void RegisterParticleTypes(ContentTypes& types) { types.AddBehaviour<ParticleSystem>("ParticleSystem"); }

}  // namespace Engine
