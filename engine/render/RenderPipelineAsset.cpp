/*
 * Reads the lighting settings group by group through a `FieldVisitor`, then checks them in
 * `OnLoaded`. `Fields` itself refuses nothing, so values set from code go unchecked unless
 * `OnLoaded` is called.
 */
#include "engine/render/RenderPipelineAsset.h"

#include <stdexcept>

#include "engine/core/FieldVisitor.h"

namespace Engine {

void RenderPipelineAsset::Sky::Fields(FieldVisitor& field) {
    field("top", top);
    field("horizon", horizon);
    field("bottom", bottom);
    field("level", level);
    field("spread", spread);
}

void RenderPipelineAsset::Fog::Fields(FieldVisitor& field) {
    field("start", start);
    field("end", end);
}

void RenderPipelineAsset::Sun::Fields(FieldVisitor& field) {
    field("direction", direction);
    field("color", color);
}

void RenderPipelineAsset::Ambient::Fields(FieldVisitor& field) {
    field("above", above);
    field("below", below);
}

void RenderPipelineAsset::Shadows::Fields(FieldVisitor& field) {
    field("distance", distance);
    field("tint", tint);
}

void RenderPipelineAsset::Fields(FieldVisitor& field) {
    field("sky", sky);
    field("fog", fog);
    field("sun", sun);
    field("ambient", ambient);
    field("shadows", shadows);
}

// The checks wait until the fields are read, since the fog's compares two of them.
void RenderPipelineAsset::OnLoaded() {
    if (sky.spread <= 0) throw std::invalid_argument("the sky's spread must be positive");
    // Equal distances are refused too: 400 to 400 leaves no range to fade over.
    if (fog.end <= fog.start) throw std::invalid_argument("the fog must end beyond its start");
    // Any length will do except zero, which has no direction and normalizes to the zero vector.
    if (Normalized(sun.direction) == Vector3{}) throw std::invalid_argument("the sun needs a direction");
}

}  // namespace Engine
