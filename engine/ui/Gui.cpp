/*
 * Gathers a frame's labels into a single mesh and draws it on top of the screen. The layer that
 * holds the mesh is created when a label first needs it.
 */
#include "engine/ui/Gui.h"

#include <cstdint>
#include <limits>

#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/internal/CanvasMesh.h"
#include "engine/ui/internal/TextLayout.h"

namespace Engine::Gui {
namespace {

/// Draws the labels of the current frame.
class LabelLayer final : public Drawable {
public:
    void Add(const TextLayout& label, Color color) {
        // The first label of a frame empties the mesh; later ones add to it.
        if (frame != Time::FrameCount()) mesh.Begin();
        frame = Time::FrameCount();
        label.Paint(color, mesh);
    }

    void CollectScreenDraws(DrawList& draws) override {
        // No label came this frame, so the mesh still holds old ones.
        if (frame != Time::FrameCount()) return;
        mesh.End();
        mesh.AddDraws(Matrix4x4{1}, draws, std::numeric_limits<int>::max());
    }

private:
    CanvasMesh mesh;
    std::int64_t frame = -1;
};

Ref<LabelLayer> layer;

}  // namespace

void Label(Vector2 topLeft, const std::string& text, const Style& style) {
    if (!layer) layer = Scene::CreateObject("Labels").AddComponent<LabelLayer>();

    TextLayout label;
    // Flips y, which counts upwards on the screen: 20 from the top of a 1000 pixel screen becomes
    // 980.
    label.Set(text, {.fontSize = static_cast<float>(style.fontSize), .alignment = TextAlignment::TopLeft},
              {{topLeft.x, Screen::Size().y - topLeft.y}, {}});
    layer->Add(label, style.textColor);
}

}  // namespace Engine::Gui
