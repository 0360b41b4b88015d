#pragma once

#include "engine/render/Renderer.h"
#include "game/shell/Namespaces.h"

namespace BroltGame {

/// Lets its children bob about the height 0 in a wave along x, and tints each by how high it is.
class BobbingColorChanger : public Behaviour {
public:
    float verticalMultiplier = 3;
    float movementSpeed = 5;
    Color StartColor;
    Color EndColor;

    void Fields(FieldVisitor& field) override;
    void Update() override;

private:
    virtual void Tint(Renderer& renderer, Color color) = 0;
};

/// Tints through a property block, so that the children go on sharing their material.
class AnimatingColorChanger final : public BobbingColorChanger {
    void Tint(Renderer& renderer, Color color) override;

    MaterialPropertyBlock propertyBlock;
};

/// Tints each child's own copy of its material.
class PipelineAnimatingColorChanger final : public BobbingColorChanger {
    void Tint(Renderer& renderer, Color color) override;
};

}  // namespace BroltGame
