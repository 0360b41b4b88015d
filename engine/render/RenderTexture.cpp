/*
 * Gives a texture device memory on demand: the first GetTarget, which Bind also goes through,
 * acquires a target, and Release or the destructor hands it back for recycling.
 */
#include "engine/render/RenderTexture.h"

#include <stdexcept>

#include "engine/render/internal/TextureTarget.h"

namespace Engine {

RenderTexture::RenderTexture(int width, int height) : Texture(width, height) {}

RenderTexture::~RenderTexture() { Release(); }

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height) {
    return std::make_shared<RenderTexture>(width, height);
}

void RenderTexture::ReserveTemporaries(int width, int height, int count) {
    std::vector<std::shared_ptr<RenderTexture>> held;
    // Each one is held until the loop ends, as a target released early could serve the next turn
    // and leave less memory ready.
    for (int i = 0; i < count; ++i) held.emplace_back(GetTemporary(width, height))->GetTarget();
}

void RenderTexture::Release() { TextureTarget::Recycle(std::move(target)); }

void RenderTexture::Swap(RenderTexture& other) {
    if (Size() != other.Size()) throw std::invalid_argument("only render textures of one size can trade pictures");
    std::swap(target, other.target);
}

void RenderTexture::Bind() const { GetTarget().BindAsTexture(); }

const TextureTarget& RenderTexture::GetTarget() const {
    if (!target || !target->IsAlive()) target = TextureTarget::Acquire(width, height);
    return *target;
}

}  // namespace Engine
