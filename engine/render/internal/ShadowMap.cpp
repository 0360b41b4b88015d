#include "engine/render/internal/ShadowMap.h"

#include <glm/common.hpp>

#include "engine/render/Camera.h"
#include "engine/render/RenderPipelineAsset.h"
#include "engine/render/internal/Pass.h"
#include "engine/render/internal/Program.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

Matrix4x4 WorldToShadow(const Camera& camera, const RenderPipelineAsset& pipeline) {
    // The map is a disc that just takes in the camera. Casters may stand further out towards the sun.
    constexpr float RadiusShare = 0.55f;
    constexpr float DepthInRadii = 2;

    const float radius = pipeline.shadows.distance * RadiusShare;
    const Transform& eye = camera.GetTransform();
    const Vector3 center = eye.Position() + eye.Forward() * (pipeline.shadows.distance - radius);

    // Moving by whole texels keeps the shadows' edges from crawling.
    const Quaternion rotation = Quaternion::LookRotation(pipeline.sun.direction, Axis::Forward);
    const float texel = 2 * radius / Program::ShadowMapSize;
    const Vector3 snapped = rotation * (glm::round(Inverse(rotation) * center / texel) * texel);
    return Inverse(TRS(snapped, rotation, {radius, radius, radius * DepthInRadii}));
}

}  // namespace

ShadowMap::ShadowMap(std::shared_ptr<Shader> depthShader)
    : depthShader(std::move(depthShader)),
      depths(Program::ShadowMapSize, Program::ShadowMapSize, GL_DEPTH_COMPONENT16) {
    depths.BindAsTexture();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
}

Pass ShadowMap::Begin(const Camera& camera, const RenderPipelineAsset& pipeline) const {
    depths.BindAsTarget();
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    return {.viewProjection = WorldToShadow(camera, pipeline), .depthShader = depthShader.get()};
}

void ShadowMap::End() const {
    glActiveTexture(GL_TEXTURE0 + Program::ShadowUnit);
    depths.BindAsTexture();
    glActiveTexture(GL_TEXTURE0 + Program::ShadowUnit + 1);  // so that no other binding takes its place
}

}  // namespace Engine
