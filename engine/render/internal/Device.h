#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/internal/FrameTarget.h"
#include "engine/render/internal/Pass.h"
#include "engine/render/internal/ShadowMap.h"
#include "engine/render/internal/SkyDome.h"

namespace Engine {

class DrawOrder;
class RenderTexture;

/// Draws the frames, and holds what that needs for as long as the window is open.
class Device {
public:
    using Pictures = std::vector<const Texture*>;

    struct SubmittedMesh {
        std::shared_ptr<const Mesh> mesh;
        std::shared_ptr<const Material> material;
        Matrix4x4 matrix;
        int layer;
        int subMesh;
    };

    /// `gameArea` tells where in the window the frame goes, in pixels from its bottom left.
    explicit Device(std::function<Rect()> gameArea);
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device();

    /// Throws when no window is open.
    static Device& Get();

    void DrawFrame();
    void DrawOverFrame(const Draw& draw);
    void WarmUp();
    /// The last frame, or an empty one of the screen's size.
    const FrameTarget& Frame();
    /// Shows the last frame in that rectangle of the window, which is bound.
    void ShowIn(const Rect& area) { Frame().Show(area); }

    void Copy(const Texture& source, const TextureTarget& target, Vector2 scale, Vector2 offset);
    /// A `source` takes the place of the material's `_Texture`.
    void DrawQuad(const TextureTarget& target, const Material& material, const Texture* source = nullptr) const;

    std::vector<SubmittedMesh> submitted;
    Graphics::Statistics statistics;
    int maxTextureSize = 0;

private:
    void FitToScreen();
    void Collect(const Camera& camera);
    void CollectScreen();
    void DrawMainCamera(const Camera& camera);
    void DrawOpaque(const Pass& pass, std::vector<const Draw*> ordered);
    void DrawOverlayCamera(const Camera& camera);
    void DrawDebugLines(Pass pass);
    void DrawScreen();
    void Run(const Pass& pass, std::span<const Draw* const> ordered);
    void WarmScene(const Camera& camera, const Pictures& kinds);
    void WarmScreen(const Pictures& kinds);
    void WarmBlits(Pictures sources);

    Mesh quad;
    Mesh lines;
    Material copyMaterial;
    Material lineMaterial;
    SkyDome skyDome;
    ShadowMap shadowMap;
    std::function<Rect()> gameArea;
    int samples = 1;  ///< of each pixel of the frame
    bool windowHasDepth = false;
    std::optional<FrameTarget> frame;
    DrawList draws;
};

}  // namespace Engine
