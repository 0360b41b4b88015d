#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/Object.h"
#include "engine/math/Matrix.h"
#include "engine/render/internal/TextureTarget.h"

namespace Engine {

class Camera;
class RenderPipelineAsset;
class Shader;
struct Pass;

/// The depths that the sun sees, over the stretch of the world just before the camera.
///
/// There are two maps. The camera reads the one that the frame before filled while the sun fills the other, so that
/// a software driver does not wait for the sun's pass to end before it goes on with the camera's. The shadows lag a
/// frame behind, which nobody can see. Where the frame before filled no map for this camera, it reads its own.
class ShadowMap {
public:
    explicit ShadowMap(std::shared_ptr<Shader> depthShader);

    /// Clears a map, makes it the target and gives the pass that fills it.
    Pass Begin(const Camera& camera, const RenderPipelineAsset& pipeline);
    /// Offers the map to read to the shaders, and gives what takes the world into it.
    const Matrix4x4& End();
    /// Makes neither map readable by a later frame, for one filled with no picture of the world.
    void Forget();

private:
    struct Map {
        TextureTarget depths;
        Matrix4x4 worldToShadow{1};
        ObjectId camera;
        std::int64_t frame = -1;
    };

    std::shared_ptr<Shader> depthShader;
    std::array<Map, 2> maps;
    int filling = 0;
};

}  // namespace Engine
