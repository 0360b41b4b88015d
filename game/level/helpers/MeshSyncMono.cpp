/*
 * Refills a plain mesh with the skinned renderer's pose; SetupMesh has to run before the first
 * Update, which writes through the pointer made there.
 */
#include "game/level/helpers/MeshSyncMono.h"

#include "engine/core/FieldVisitor.h"
#include "engine/render/Mesh.h"

namespace BroltGame {

void MeshSyncMono::Fields(FieldVisitor& field) {
    field.Required("skinnedMeshRenderer", skinnedMeshRenderer);
    field.Required("meshFilter", meshFilter);
    field.Required("meshCollider", meshCollider);
}

void MeshSyncMono::Update() {
    mesh->Clear();
    skinnedMeshRenderer->BakeMesh(*mesh);
}

void MeshSyncMono::SetupMesh() {
    mesh = std::make_shared<Mesh>();
    mesh->MarkDynamic();
    // Filter and collider share this one mesh.
    meshFilter->mesh = mesh;
    meshCollider->sharedMesh = mesh;
}

}  // namespace BroltGame
