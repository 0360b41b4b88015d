/*
 * Visits the authored physics settings and builds the layer matrix from them.
 */
#include "engine/physics/PhysicsSettings.h"

namespace Engine {

void PhysicsSettings::Fields(FieldVisitor& field) {
    field("layers", layers);
    field("gravity", gravity);
    field("meetsOnly", meetsOnly);
}

void PhysicsSettings::OnLoaded() {
    for (const std::string& layer : layers) Layers::Add(layer);
    // The result is dropped: building it makes an unknown name throw on loading. The game's own
    // layers must be added first, or their names would be unknown too.
    Matrix();
}

LayerMatrix PhysicsSettings::Matrix() const {
    LayerMatrix matrix;
    for (const auto& [name, partners] : meetsOnly) matrix.Restrict(name, partners);
    return matrix;
}

}  // namespace Engine
