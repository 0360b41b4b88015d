/*
 * Renders the sun's depths into one of two maps and chooses which of them the camera reads.
 * `Begin` swaps the maps, places the new one before the camera and returns the pass that the
 * caller must run; `End` comes after that and binds the map to read. The matrix from `End` belongs
 * to that very map, which may be a frame older than the one just filled, so the two must be used
 * together.
 */
#include "engine/render/internal/ShadowMap.h"

#include <glm/common.hpp>

#include "engine/core/Time.h"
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

    // With a distance of 100 the radius is 55 and the centre lies 45 ahead, so the disc reaches
    // from 10 behind the camera to 100 before it.
    const float radius = pipeline.shadows.distance * RadiusShare;
    const Transform& eye = camera.GetTransform();
    const Vector3 center = eye.Position() + eye.Forward() * (pipeline.shadows.distance - radius);

    // Moving by whole texels keeps the shadows' edges from crawling.
    const Quaternion rotation = Quaternion::LookRotation(pipeline.sun.direction, Axis::Forward);
    const float texel = 2 * radius / Program::ShadowMapSize;
    // The rounding happens along the map's own axes, so the centre is turned into them and back
    // again. At a radius of 55 a texel is 110 / 1024, about 0.107 units.
    const Vector3 snapped = rotation * (glm::round(Inverse(rotation) * center / texel) * texel);
    return Inverse(TRS(snapped, rotation, {radius, radius, radius * DepthInRadii}));
}

}  // namespace

ShadowMap::ShadowMap(std::shared_ptr<Shader> depthShader)
    : depthShader(std::move(depthShader)),
      maps{{{.depths{Program::ShadowMapSize, Program::ShadowMapSize, GL_DEPTH_COMPONENT16}},
            {.depths{Program::ShadowMapSize, Program::ShadowMapSize, GL_DEPTH_COMPONENT16}}}} {
    for (const Map& map : maps) {
        map.depths.BindAsTexture();
        // `sampler2DShadow` needs this mode: a lookup then gives the result of the comparison and
        // not the depth.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    }
}

Pass ShadowMap::Begin(const Camera& camera, const RenderPipelineAsset& pipeline) {
    filling = 1 - filling;
    Map& map = maps[filling];
    map.worldToShadow = WorldToShadow(camera, pipeline);
    map.camera = camera.Id();
    map.frame = Time::FrameCount();

    map.depths.BindAsTarget();
    // Clearing obeys the depth mask, which a blended draw may have left off.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    return {.viewProjection = map.worldToShadow, .depthShader = depthShader.get()};
}

const Matrix4x4& ShadowMap::End() {
    const Map& filled = maps[filling];
    const Map& before = maps[1 - filling];
    // Should a second camera have filled the other map in between, that map shows the wrong
    // stretch of the world, and the fresh one is read.
    const Map& read = before.camera == filled.camera && before.frame == filled.frame - 1 ? before : filled;

    glActiveTexture(GL_TEXTURE0 + Program::ShadowUnit);
    read.depths.BindAsTexture();
    glActiveTexture(GL_TEXTURE0 + Program::ShadowUnit + 1);  // so that no other binding takes its place
    return read.worldToShadow;
}

void ShadowMap::Forget() {
    // A map filled in frame 12 accepts only one of frame 11 as its forerunner, so -1 rules a map
    // out.
    for (Map& map : maps) map.frame = -1;
}

}  // namespace Engine
