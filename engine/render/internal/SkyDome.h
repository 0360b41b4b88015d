#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderPipelineAsset.h"

namespace Engine {

struct Pass;

/// The backdrop. Only where it differs from the horizon's colour does it cost more than clearing the target.
class SkyDome {
public:
    explicit SkyDome(std::shared_ptr<Shader> shader);

    /// Replaces all colours of the bound target.
    void Draw(const Pass& pass, const RenderPipelineAsset::Sky& sky) const;

private:
    /// The upper half. A vertex holds a bearing, and as y its place in the gradient, from 0 to 1 and on to the pole.
    Mesh half;
    Material material;
};

}  // namespace Engine
