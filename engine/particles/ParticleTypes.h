/*
 * Declares the registration of the particle behaviour, which needs ContentTypes by reference only.
 */
#pragma once

namespace Engine {

class ContentTypes;

void RegisterParticleTypes(ContentTypes& types);

}  // namespace Engine
