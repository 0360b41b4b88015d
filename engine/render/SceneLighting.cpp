/*
 * Remembers the SceneLighting enabled last and activates its pipeline.
 */
#include "engine/render/SceneLighting.h"

#include "engine/core/FieldVisitor.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderPipelineAsset.h"

namespace Engine {
namespace {

Ref<SceneLighting> current;

}  // namespace

Ref<SceneLighting> SceneLighting::Current() { return current; }

void SceneLighting::Fields(FieldVisitor& field) { field.Required("pipeline", pipeline); }

void SceneLighting::OnEnable() {
    current = this;
    Graphics::SetActivePipeline(pipeline);
}

void SceneLighting::OnDisable() {
    // When another one was enabled before this is disabled, `current` already names the newer and
    // must stay.
    if (current.Get() == this) current = nullptr;
}

}  // namespace Engine
