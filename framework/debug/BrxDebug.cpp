/*
 * Provides the debugging aids that are not shapes: labels in the world, copies of textures and
 * materials placed in the scene, layer masks as text, and elapsed times. Labels are queued in the
 * shared BroltDebugHelper, which draws them later.
 */
#include "framework/debug/BrxDebug.h"

#include <fmt/core.h>

#include "engine/core/Platform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RawImage.h"
#include "framework/debug/BroltDebugHelper.h"
#include "framework/graphics/TextureUtils.h"

namespace BroltLib::DebugUtils::BrxDebug {

void DrawText(std::string_view text, Vector3 pos, Color color, int fontSize) {
    if (Platform::IsEditor()) BroltDebugHelper::Helper().Add({std::string(text), fontSize, pos, color});
}

void DrawTextOnGizmos(std::string_view text, Vector3 pos, Color color, int fontSize) {
    DrawText(text, pos, color, fontSize);
}

void DebugTexture(const Texture& texture, std::string name) {
    // The pixels are read back from a render target of the same size, not from `texture` itself.
    const auto target = RenderTexture::GetTemporary(texture.Width(), texture.Height());
    Graphics::Blit(texture, *target);
    Scene::CreateRectObject(std::move(name)).AddComponent<RawImage>().texture =
        TextureUtils::ReadTextureAndApply(*target);
}

void DebugMaterial(const Material& material, std::string name) {
    Scene::CreateObject(std::move(name)).AddComponent<MeshRenderer>().SetSharedMaterial(material.Copy());
}

std::string LayerMaskToString(LayerMask layerMask) {
    std::string names;
    // Layers come in rising order, and an empty mask gives an empty string.
    for (int layer = 0; layer < Layers::Count; ++layer) {
        if (Layers::Contains(layerMask, layer)) names += Layers::LayerToName(layer) + ", ";
    }
    return names;
}

void LogLayerMask(LayerMask layerMask) { Log(LayerMaskToString(layerMask)); }

// Nothing is stopped: `start` stays as it was, so repeated calls log growing totals.
void BroltStopWatch::StopLogTicks() const {
    constexpr std::chrono::nanoseconds Tick{100};
    Log(fmt::format("{} {} ticks", message, (std::chrono::steady_clock::now() - start) / Tick));
}

void BroltStopWatch::StopLogMs() const {
    constexpr std::chrono::milliseconds Millisecond{1};
    // Dividing two durations of whole counts drops the rest: 1,999,999 ns is logged as 1 ms.
    Log(fmt::format("{} {} ms", message, (std::chrono::steady_clock::now() - start) / Millisecond));
}

}  // namespace BroltLib::DebugUtils::BrxDebug
