/*
 * Declares data that props carry, either as components for entities or as behaviours on scene
 * objects. A component is a plain struct that names its fields to a visitor, paired with a
 * Serialized class that holds it for authoring. The behaviours hold their fields directly.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/shell/Namespaces.h"
#include "scene/binding/SerializedComponent.h"

// What props may carry although no system reads it.

namespace BroltGame {

struct BakedSkinnedMeshComp {
    Ref<SkinnedMeshRenderer> skinnedMeshRenderer;
    Ref<MeshFilter> meshFilter;
    Ref<MeshCollider> meshCollider;
    Ref<MeshRenderer> meshRenderer;
    // Ownership is shared, so the mesh lives on as long as any copy of the record does.
    std::shared_ptr<Mesh> mesh;

    void Fields(FieldVisitor& field);
};

// Derives from SerializedComponent itself, unlike the other two wrappers, as it has a flag beside
// the record and acts on it in AddComponent.
class BakedSkinnedMeshSerialized final : public SerializedComponent {
public:
    BakedSkinnedMeshComp bakedSkinnedMeshComp;
    bool hideSkinnedMesh = true;

    void Fields(FieldVisitor& field) override;
    void AddComponent(Entity entity, World& world) override;
};

struct HangingPipeComp {
    Ref<SceneObject> pipeTemplate;

    void Fields(FieldVisitor& field);
};

class HangingPipeSerialized final : public SerializedValue<HangingPipeComp> {};

struct StarContainerComp {
    std::vector<Ref<SceneObject>> stars;

    void Fields(FieldVisitor& field);
};

class StarContainerSerialized final : public SerializedValue<StarContainerComp> {};

class FootPrintMono final : public Behaviour {
public:
    Ref<ParticleSystem> printLeft;
    Ref<ParticleSystem> printRight;

    void Fields(FieldVisitor& field) override;
};

/// Describes a row of fountains under one mouth.
class FountainContainer final : public Behaviour {
public:
    // Nothing here ties this count to the length of `colors`.
    int nFountains = 3;
    float fountainWidth = 0.25f;
    float margin = 0.1f;
    Ref<SceneObject> fountainTemplate;
    std::vector<Color> colors;
    float mouthMiddleMultiplier = 1;
    Ref<Transform> fountainContainer;
    Ref<Transform> mouthLeft;
    Ref<Transform> mouthRight;
    Ref<Transform> mouthMiddle;

    void Fields(FieldVisitor& field) override;
};

// Empty, yet a type of its own, so that RegisterHelperTypes can give it a name.
class EditorPopUp final : public Behaviour {};

}  // namespace BroltGame
