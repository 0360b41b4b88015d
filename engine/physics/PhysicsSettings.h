#pragma once

#include <array>

#include "engine/content/FieldVisitor.h"
#include "engine/scene/Layers.h"

namespace Engine {

class PhysicsSettings final : public Asset {
public:
    Vector3 gravity{0, -9.81f, 0};
    /// The layer matrix: a layer that is listed here meets only the layers that it names. All others meet each other.
    Named<std::vector<std::string>> meetsOnly;

    void Fields(FieldVisitor& field) override;
    void OnLoaded() override;

    /// For each layer, those that it meets. Throws std::invalid_argument for an unknown name.
    std::array<LayerMask, Layers::Count> LayerMatrix() const;
};

}  // namespace Engine
