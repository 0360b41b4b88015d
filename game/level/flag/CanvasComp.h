#pragma once

#include <memory>

#include "ecs/Component.h"
#include "engine/render/RenderTexture.h"
#include "game/shell/Namespaces.h"
#include "scene/binding/SerializedComponent.h"

namespace BroltGame::Components {

/// The flag's picture. It always covers the flag's whole length: u runs from the left edge to the right, v from the
/// carriers to the free end.
struct CanvasComp : IComponentCustomReset<CanvasComp> {
    /// Made by the paint system as it wakes.
    std::shared_ptr<RenderTexture> renderTexture;
    /// Of the authoring mark only.
    float width = 0;
    Color startColor;
    /// Takes the place of the start colour.
    std::shared_ptr<Texture> texture;

    void Fields(FieldVisitor& field);
    static void CustomReset(CanvasComp& comp);
};

/// On the flag for one frame after it has been restored from a cut.
struct SavedFlagMark : IComponentIgnoreData {};

}  // namespace BroltGame::Components

namespace BroltGame::SerializedComponents {

class CanvasSerialized final : public SerializedValue<CanvasComp> {
public:
    void OnDrawGizmos() override;
};

}  // namespace BroltGame::SerializedComponents
