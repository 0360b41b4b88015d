/*
 * Holds the scene objects that belong to a carrying character, with wrappers through which content
 * can put them on an entity.
 */
#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/shell/Namespaces.h"
#include "scene/binding/SerializedComponent.h"

namespace BroltGame::Components {

// Just one of the two lists is used for a carrier, chosen by the side on which it stands.
struct CharacterComp {
    // What the character puts away to carry with that hand.
    std::vector<Ref<SceneObject>> leftObjects;
    std::vector<Ref<SceneObject>> rightObjects;

    // The strings are the keys in content and must keep matching it.
    void Fields(FieldVisitor& field) {
        field("leftObjects", leftObjects);
        field("rightObjects", rightObjects);
    }
};

struct CharacterHandIKComp {
    Ref<Transform> handTargetTransform;

    void Fields(FieldVisitor& field) { field("handTargetTransform", handTargetTransform); }
};

}  // namespace BroltGame::Components

namespace BroltGame::SerializedComponents {

// Adds nothing to the value it wraps; its own class gives content a type to name.
class CharacterSerialized final : public SerializedValue<CharacterComp> {};
class CharacterHandIKSerialized final : public SerializedValue<CharacterHandIKComp> {};

}  // namespace BroltGame::SerializedComponents
