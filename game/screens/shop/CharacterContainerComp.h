#pragma once

#include "game/shell/Namespaces.h"
#include "scene/binding/SerializedComponent.h"

namespace TheGame::Character::Components {

/// The showcase's turntable.
struct CharacterContainerComp {
    /// Degrees a second; positive is the way that a slide to the right turns it.
    float rotationSpeed = 0;

    void Fields(FieldVisitor& field) { field("rotationSpeed", rotationSpeed); }
};

class CharacterContainerSerialized final : public SerializedValue<CharacterContainerComp> {};

}  // namespace TheGame::Character::Components
