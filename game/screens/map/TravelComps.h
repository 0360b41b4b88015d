#pragma once

#include <memory>
#include <vector>

#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "framework/Timer.h"
#include "game/shell/Namespaces.h"
#include "scene/binding/SerializedComponent.h"

namespace BroltGame::Map {

/// A camera that follows the character.
struct MapCameraComp {
    /// Set from where the camera is authored: the world's origin stands for the character.
    Vector3 offset;
};

class MapCameraSerialized final : public SerializedValue<MapCameraComp> {};

/// The anchor that walks. Its first child is a placeholder, whose pose the player's character takes.
struct MapCharacterComp {
    Entity characterEntity = Entity::Null;
};

class MapCharacterSerialized final : public SerializedValue<MapCharacterComp> {};

/// The small flag that is planted on the completed country.
struct MapFlagComp {
    /// The cloth.
    Ref<MeshRenderer> meshRenderer;

    void Fields(FieldVisitor& field) { field.Required("meshRenderer", meshRenderer); }
};

class MapFlagSerialized final : public SerializedValue<MapFlagComp> {};

/// A travel under way.
struct CharacterMovementComp {
    Timer startDelay;
    std::vector<Vector3> path;
    Timer timer;
    float pathLength = 0;
    Ref<LineRenderer> lineRenderer;
};

/// A country over which its flag is spreading. Lengths are world units, times are seconds.
struct NewCompletedCountryComp {
    std::shared_ptr<Material> material;
    float radius = 0;
    float radiusSpeed = 0;
    float radiusAcceleration = 0;
    /// The country bobs.
    bool hoverEffect = false;
};

}  // namespace BroltGame::Map
