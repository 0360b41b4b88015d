#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/Drawable.h"

namespace Engine {

class CanvasMesh;

enum class RenderMode {
    Overlay,  ///< Over everything; its world space is the screen, in pixels.
    Camera,   ///< Fills a camera's view from `planeDistance` in front of it; nearer things hide it.
    World,    ///< Stands where its transform puts it, and ignores the pointer.
};

constexpr std::array<std::string_view, 3> EnumNames(RenderMode) { return {"overlay", "camera", "world"}; }

/// Draws the graphics on and below its object, which needs a `RectTransform`, in hierarchy order.
///
/// A canvas inside another only gives its part a sorting order of its own; all else is the outermost one's.
class Canvas final : public Drawable {
public:
    Canvas();
    ~Canvas() override;

    void Fields(FieldVisitor& field) override;
    void OnValidate() override;
    void OnEnable() override;
    void OnDisable() override;
    void CollectDraws(const Camera& viewer, DrawList& draws) override;
    void CollectScreenDraws(DrawList& draws) override;

    /// The enabled ones, in the order in which they were enabled.
    static const std::vector<Canvas*>& All();
    /// The outermost canvas on or above a transform; null when there is none.
    static Ref<Canvas> RootOf(const Transform& transform);

    bool IsRoot() const;
    /// Screen pixels for each unit of the canvas.
    float ScaleFactor() const;
    /// Gives an outermost overlay or camera canvas the size and the place of the screen. Done twice a frame.
    void FitToScreen();

    RenderMode renderMode = RenderMode::Overlay;
    /// Higher ones are drawn later and get the pointer first. Overlay canvases lie over all others.
    int sortingOrder = 0;
    /// Null stands for the main camera.
    Ref<Camera> camera;
    float planeDistance = 1;

private:
    /// The camera in front of which it stands in the camera mode.
    Ref<Camera> ViewCamera() const;
    bool IsInView(const Camera& viewer) const;
    void AddDraws(DrawList& draws);

    std::unique_ptr<CanvasMesh> mesh;
};

}  // namespace Engine
