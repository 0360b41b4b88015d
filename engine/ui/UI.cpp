/*
 * Turns the pointer's state into clicks on controls, and keeps canvases fitted and grids arranged.
 * BeginFrame casts one ray and derives everything from that hit: whether the pointer is over the
 * UI, which control is pressed, and whether a release counts as a click. The state between frames
 * lives in one file-wide pointer record, which the query functions read.
 */
#include "engine/ui/UI.h"

#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/internal/CanvasMesh.h"
#include "engine/ui/internal/CanvasWalk.h"
#include "engine/ui/internal/GlyphAtlas.h"

namespace Engine::UI {
namespace {

/// In inches: a press that travels farther is a drag, and no click.
constexpr float DragThreshold = 0.12f;

// Outlasts the frame. The pressed control is held by a Ref, so one that is destroyed while held
// reads as null.
struct Pointer {
    bool overUI = false;
    Ref<Control> pressed;
    Vector2 pressedAt;
};

Pointer pointer;

// A graphic is judged by its raycastTarget flag alone; of the other parts, only controls take the
// pointer.
bool TakesPointer(const UIBehaviour& part) {
    const auto* graphic = dynamic_cast<const Graphic*>(&part);
    return graphic ? graphic->raycastTarget : dynamic_cast<const Control*>(&part) != nullptr;
}

/// The frontmost thing under the point.
UIBehaviour* Raycast(Vector2 screenPoint) {
    UIBehaviour* front = nullptr;
    std::pair<bool, int> frontRank;

    for (const Canvas* canvas : Canvas::All()) {
        if (canvas->renderMode == RenderMode::World || !canvas->IsRoot()) continue;

        const Vector2 point = ScreenToCanvas(*canvas, screenPoint);
        WalkCanvas(*canvas, nullptr, [&](UIBehaviour& part, const Rect& area, const Placement& placement) {
            // Pairs compare the overlay flag first, then the order: an overlay canvas at order 0,
            // {true, 0}, beats a camera canvas at order 5, {false, 5}.
            const std::pair rank{canvas->renderMode == RenderMode::Overlay, placement.sortingOrder};
            // The clip can be dereferenced because WalkCanvas sets one for each canvas that is not
            // a world canvas.
            const bool hit = placement.clip->Contains(point) && area.Contains(Unproject(placement.toCanvas, point));
            // Only a lower rank is refused. At equal rank the later part wins, since the walk goes
            // in drawing order and the later one is painted on top.
            if (!hit || !TakesPointer(part) || (front && rank < frontRank)) return;
            front = &part;
            frontRank = rank;
        });
    }
    return front;
}

Control* ControlOf(const UIBehaviour* hit) {
    Control* control = hit ? hit->GetSceneObject().GetComponentInParent<Control>().Get() : nullptr;
    // A disabled control gives null; the search does not go on to one farther up.
    return control && control->Enabled() ? control : nullptr;
}

const Canvas& ScreenCanvasOf(const RectTransform& rect) {
    const Ref<Canvas> root = Canvas::RootOf(rect);
    if (!root || root->renderMode == RenderMode::World) {
        throw std::logic_error("'" + rect.GetSceneObject().name + "' is on no overlay or camera canvas");
    }
    return *root;
}

void FitCanvases() {
    for (Canvas* canvas : Canvas::All()) canvas->FitToScreen();
}

}  // namespace

bool IsPointerOverUI() { return pointer.overUI; }

Control* ControlAt(Vector2 screenPoint) { return ControlOf(Raycast(screenPoint)); }

const Control* PressedControl() { return pointer.pressed.Get(); }

Vector2 ScreenPointToLocalPoint(const RectTransform& rect, Vector2 screenPoint) {
    const Canvas& root = ScreenCanvasOf(rect);
    return Unproject(ToCanvas(rect, root), ScreenToCanvas(root, screenPoint));
}

Vector2 LocalPointToScreenPoint(const RectTransform& rect, Vector2 localPoint) {
    const Canvas& root = ScreenCanvasOf(rect);
    return CanvasToScreen(root, MultiplyPoint(ToCanvas(rect, root), {localPoint, 0}));
}

bool ContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint) {
    return rect.GetRect().Contains(ScreenPointToLocalPoint(rect, screenPoint));
}

void BeginFrame() {
    // Comes before the raycast, so that the hit test uses canvases fitted to the current screen.
    FitCanvases();

    const Vector2 position = Input::PointerPosition();
    const UIBehaviour* hit = Raycast(position);
    pointer.overUI = hit != nullptr;

    if (Input::PointerDown()) {
        pointer.pressed = ControlOf(hit);
        pointer.pressedAt = position;
    }
    // Inches times dots per inch gives pixels: at 100 dpi the limit is 12. The test runs each
    // frame, so a press that strays too far stays cancelled even if the pointer returns.
    if (Distance(pointer.pressedAt, position) > DragThreshold * Screen::Dpi()) pointer.pressed = nullptr;
    if (!Input::PointerUp()) return;

    // The press is cleared before the click is reported, so OnClick already sees no pressed
    // control. Releasing over a different control, or over none, clicks nothing.
    Control* released = std::exchange(pointer.pressed, nullptr).Get();
    if (released && released == ControlOf(hit)) released->Guard([released] { released->OnClick(); });
}

void EndFrame() {
    FitCanvases();
    for (GridLayout* grid : GridLayout::All()) grid->Arrange();
}

void ShutDown() {
    pointer = {};
    GlyphAtlas::Release();
    CanvasMesh::ReleaseMaterials();
}

}  // namespace Engine::UI
