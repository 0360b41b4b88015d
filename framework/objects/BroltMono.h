#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/Namespaces.h"

namespace BroltLib::Mono {

/// The base of the scene-side wrappers.
class BroltMono : public Behaviour {
protected:
    BroltMono() = default;
};

/// Marks an object as a character.
class CharacterMono final : public Behaviour {};

}  // namespace BroltLib::Mono
