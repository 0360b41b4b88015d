#pragma once

#include <memory>

#include "engine/math/Matrix.h"
#include "engine/render/internal/TextureTarget.h"

namespace Engine {

class Camera;
class RenderPipelineAsset;
class Shader;
struct Pass;

/// The depths that the sun sees, over the stretch of the world just before the camera.
class ShadowMap {
public:
    explicit ShadowMap(std::shared_ptr<Shader> depthShader);

    /// Clears the map, makes it the target and gives the pass that fills it.
    Pass Begin(const Camera& camera, const RenderPipelineAsset& pipeline) const;
    /// Offers it to the shaders.
    void End() const;

private:
    std::shared_ptr<Shader> depthShader;
    TextureTarget depths;
};

}  // namespace Engine
