/*
 * Names the authored fields of the prop types to a visitor, and hands the baked mesh's record over
 * to an entity.
 */
#include "game/level/helpers/PropRecords.h"

#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"

namespace BroltGame {

void BakedSkinnedMeshComp::Fields(FieldVisitor& field) {
    field("skinnedMeshRenderer", skinnedMeshRenderer);
    field("meshFilter", meshFilter);
    field("meshCollider", meshCollider);
    field("meshRenderer", meshRenderer);
    // Here the mesh is an authored field, whereas MeshSyncMono makes its own.
    field("mesh", mesh);
}

void BakedSkinnedMeshSerialized::Fields(FieldVisitor& field) {
    // The override replaces the base's version, so the base's fields are visited only through this
    // call.
    SerializedComponent::Fields(field);
    field("bakedSkinnedMeshComp", bakedSkinnedMeshComp);
    field("hideSkinnedMesh", hideSkinnedMesh);
}

void BakedSkinnedMeshSerialized::AddComponent(Entity entity, World&) {
    // The flag is on by default, so the renderer must be set unless the flag is turned off.
    if (hideSkinnedMesh) bakedSkinnedMeshComp.skinnedMeshRenderer->SetEnabled(false);
    // Copies the record; the mesh pointer in both copies leads to the same mesh.
    entity.AddComponent<BakedSkinnedMeshComp>() = bakedSkinnedMeshComp;
}

void HangingPipeComp::Fields(FieldVisitor& field) { field("pipeTemplate", pipeTemplate); }

void StarContainerComp::Fields(FieldVisitor& field) { field("stars", stars); }

void FootPrintMono::Fields(FieldVisitor& field) {
    field("printLeft", printLeft);
    field("printRight", printRight);
}

void FountainContainer::Fields(FieldVisitor& field) {
    field("nFountains", nFountains);
    field("fountainWidth", fountainWidth);
    field("margin", margin);
    field("fountainTemplate", fountainTemplate);
    field("colors", colors);
    field("mouthMiddleMultiplier", mouthMiddleMultiplier);
    field("fountainContainer", fountainContainer);
    field("mouthLeft", mouthLeft);
    field("mouthRight", mouthRight);
    field("mouthMiddle", mouthMiddle);
}

}  // namespace BroltGame
