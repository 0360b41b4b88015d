#include "engine/render/RenderTexture.h"

#include "engine/render/internal/Surface.h"

namespace Engine {

RenderTexture::RenderTexture(int width, int height) : Texture(width, height) {}

RenderTexture::~RenderTexture() { Release(); }

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height) {
    return std::make_shared<RenderTexture>(width, height);
}

void RenderTexture::Release() { Surface::Recycle(std::move(surface)); }

void RenderTexture::Bind() const { GetSurface().BindAsTexture(); }

const Surface& RenderTexture::GetSurface() const {
    if (!surface || !surface->IsAlive()) surface = Surface::Acquire(width, height);
    return *surface;
}

}  // namespace Engine
