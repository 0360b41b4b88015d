#pragma once

#include <memory>

#include "engine/scene/Behaviour.h"

namespace Engine {

class RenderPipelineAsset;

/// Makes a scene's pipeline the active one, and holds the main camera to it while it is enabled. A popup that switches
/// the active pipeline so relights its own overlay camera, and not the scene behind it.
class SceneLighting final : public Behaviour {
public:
    /// Null in a scene without one.
    static Ref<SceneLighting> Current();

    void Fields(FieldVisitor& field) override;
    void OnEnable() override;
    void OnDisable() override;

    std::shared_ptr<RenderPipelineAsset> pipeline;
};

}  // namespace Engine
