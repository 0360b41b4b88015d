#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/physics/LayerMatrix.h"

namespace Engine {

class PhysicsSettings final : public Asset {
public:
    /// Content without this file has the default values.
    static constexpr const char* Path = "data/PhysicsSettings.yaml";

    /// The layers that the game has beside the standard ones.
    std::vector<std::string> layers;
    Vector3 gravity{0, -9.81f, 0};
    /// The layer matrix: a layer that is listed here meets only the layers that it names. All others meet each other.
    Named<std::vector<std::string>> meetsOnly;

    void Fields(FieldVisitor& field) override;
    void OnLoaded() override;

    /// Throws std::invalid_argument for an unknown name.
    LayerMatrix Matrix() const;
};

}  // namespace Engine
