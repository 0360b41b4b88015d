/*
 * Passes drawing requests on to the one `Device`, and keeps the active pipeline itself, which is
 * why that can be switched without a device. Meshes from `DrawMesh` wait in the device's
 * `submitted` list, while blits, clears and `DrawMeshNow` go to the device or the target at once.
 * In a frame, `BeginFrame` has to come before the first `DrawMesh`, since it empties that list.
 */
#include "engine/render/Graphics.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Time.h"
#include "engine/render/Gizmos.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/internal/Device.h"

namespace Engine::Graphics {
namespace {

std::shared_ptr<RenderPipelineAsset> activePipeline;

// Works for whatever has a width and a height, so render textures and the frame share it.
template <class Storage>
std::shared_ptr<Texture> MakeTexture(const Storage& storage, const std::vector<Color32>& pixels) {
    auto texture = std::make_shared<Texture>(storage.Width(), storage.Height());
    texture->SetPixels(pixels);
    return texture;
}

}  // namespace

int MaxTextureSize() { return Device::Get().maxTextureSize; }

std::shared_ptr<RenderPipelineAsset> ActivePipeline() { return activePipeline; }

void SetActivePipeline(std::shared_ptr<RenderPipelineAsset> pipeline) { activePipeline = std::move(pipeline); }

void Blit(const Texture& source, RenderTexture& target, Vector2 scale, Vector2 offset) {
    if (&source == &target) throw std::invalid_argument("a render texture cannot be copied onto itself");
    const TextureTarget& storage = target.GetTarget();

    const auto* drawn = dynamic_cast<const RenderTexture*>(&source);
    // With equal sizes, scale 1 and offset 0, each pixel lands on its own counterpart, so a plain
    // copy replaces the draw.
    if (drawn && drawn->Size() == target.Size() && scale == Vector2{1} && offset == Vector2{}) {
        // `CopyToTarget` is given no destination, so the target has to be bound first.
        storage.BindAsTarget();
        drawn->GetTarget().CopyToTarget();
    } else {
        Device::Get().Copy(source, storage, scale, offset);
    }
}

void Clear(RenderTexture& target, Color color) { target.GetTarget().Clear(color); }

void Blit(RenderTexture& target, const Material& material) { Device::Get().DrawQuad(target.GetTarget(), material); }

std::shared_ptr<Texture> ReadPixels(const RenderTexture& source) {
    return MakeTexture(source.GetTarget(), source.GetTarget().ReadPixels());
}

void DrawMesh(std::shared_ptr<const Mesh> mesh, const Matrix4x4& matrix, std::shared_ptr<const Material> material,
              int layer, int subMesh) {
    // The list shares ownership, so the caller may drop its mesh and material before the frame is
    // drawn.
    Device::Get().submitted.push_back({std::move(mesh), std::move(material), matrix, layer, subMesh});
}

void DrawMeshNow(const Mesh& mesh, const Matrix4x4& matrix, const Material& material, int subMesh) {
    Device::Get().DrawOverFrame({&mesh, &material, matrix, subMesh});
}

void WarmUp() { Device::Get().WarmUp(); }

std::shared_ptr<Texture> Screenshot() {
    const FrameTarget& frame = Device::Get().Frame();
    std::vector<Color32> pixels = frame.ReadPixels();
    // Makes the picture opaque, whatever alpha the drawing left in the frame.
    for (Color32& pixel : pixels) pixel.a = UINT8_MAX;
    return MakeTexture(frame, pixels);
}

Statistics LastFrameStatistics() { return Device::Get().statistics; }

void BeginFrame() {
    // This also gives up the list's share in last frame's meshes and materials.
    Device::Get().submitted.clear();
    Debug::ForgetLinesUntil(Time::Elapsed());
}

void DrawFrame() { Device::Get().DrawFrame(); }

}  // namespace Engine::Graphics
