/*
 * Walks a canvas's hierarchy depth first, parents before children, and hands each enabled UI
 * behaviour its rectangle and placement. The placement gathers transform, clip, tint and sorting
 * order on the way down; it is passed by value, so a change reaches descendants but not siblings.
 * Painting order and hit testing both rest on this order. The other functions convert points
 * between screen, canvas and local space.
 */
#include "engine/ui/internal/CanvasWalk.h"

#include <limits>
#include <typeinfo>

#include "engine/input/Screen.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask.h"

namespace Engine {
namespace {

constexpr Color PressedTint{0.9f, 0.9f, 0.92f};

Matrix4x4 LocalPose(const Transform& transform) {
    return TRS(transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale());
}

// Narrows the clip to the upright box around the area, so a rotated mask clips to more than its
// own shape. An outer clip of 0 to 10 and a mask from 6 to 14 leave 6 to 10. Where the two don't
// meet, the size turns negative and the mesh's clipping keeps nothing.
void ClipTo(const Rect& area, Placement& placement) {
    const Bounds box = Bounds{{area.Center(), 0}, {area.size, 0}}.Transformed(placement.toCanvas);
    Vector2 min = box.Min();
    Vector2 max = box.Max();
    for (int axis = 0; placement.clip && axis < 2; ++axis) {
        min[axis] = std::max(min[axis], placement.clip->position[axis]);
        max[axis] = std::min(max[axis], placement.clip->Max()[axis]);
    }
    placement.clip = Rect{min, max - min};
}

void Press(const Button& button, const Rect& area, Placement& placement) {
    // The shift keeps the centre in place: with a centre at 100 and a scale of 0.9, 100 maps to 10
    // + 90. Children inherit the scale and the tint.
    placement.toCanvas *= TRS({area.Center() * (1 - button.pressedScale), 0}, {}, Vector3(button.pressedScale));
    placement.tint = placement.tint * PressedTint;
}

void Walk(Transform& transform, Placement placement, const UIBehaviour* pressed, const CanvasVisitor& visit) {
    if (const RectTransform* rect = transform.AsRect()) {
        const auto& behaviours = transform.GetSceneObject().Behaviours();
        // A pass of its own before the visits, so that a canvas, mask or pressed button also
        // affects behaviours listed ahead of it on the same object.
        for (const auto& owned : behaviours) {
            const Behaviour& behaviour = *owned;
            if (!behaviour.Enabled()) continue;
            const std::type_info& type = typeid(behaviour);
            // Replaces the inherited order and does not add to it.
            if (type == typeid(Canvas)) placement.sortingOrder = static_cast<const Canvas&>(behaviour).sortingOrder;
            if (type == typeid(RectMask)) ClipTo(rect->GetRect(), placement);
            if (&behaviour == pressed && type == typeid(Button)) {
                Press(static_cast<const Button&>(behaviour), rect->GetRect(), placement);
            }
        }
        for (const auto& behaviour : behaviours) {
            auto* part = dynamic_cast<UIBehaviour*>(behaviour.get());
            if (part && part->Enabled()) visit(*part, rect->GetRect(), placement);
        }
    }

    // Kept aside because the loop overwrites the placement's matrix; without it each child would
    // add its pose to its sibling's.
    const Matrix4x4 toCanvas = placement.toCanvas;
    for (Transform* child : transform.Children()) {
        if (!child->GetSceneObject().ActiveSelf()) continue;
        placement.toCanvas = toCanvas * LocalPose(*child);
        Walk(*child, placement, pressed, visit);
    }
}

}  // namespace

void WalkCanvas(const Canvas& root, const UIBehaviour* pressed, const CanvasVisitor& visit) {
    Placement placement;
    // Screen canvases start clipped to their own rectangle, and the raycast relies on that clip
    // being there. World canvases start with none.
    if (root.renderMode != RenderMode::World) placement.clip = root.GetTransform().AsRect()->GetRect();
    Walk(root.GetTransform(), placement, pressed, visit);
}

// The transform must be the root or lie below it, as the climb ends only there. The root's own
// pose is left out.
Matrix4x4 ToCanvas(const Transform& transform, const Canvas& root) {
    if (&transform == &root.GetTransform()) return Matrix4x4{1};
    return ToCanvas(*transform.Parent(), root) * LocalPose(transform);
}

// Solves the 2 by 2 system by Cramer's rule, ignoring depth. With right {2, 0}, up {0, 4} and
// origin {10, 10}, the point {14, 18} has offset {4, 8} and determinant 8, which gives {2, 2}.
Vector2 Unproject(const Matrix4x4& toCanvas, Vector2 point) {
    const Vector2 right = toCanvas[0];
    const Vector2 up = toCanvas[1];
    const Vector2 offset = point - Vector2(toCanvas[3]);
    const float determinant = right.x * up.y - right.y * up.x;
    if (determinant == 0) return Vector2(std::numeric_limits<float>::max());
    return Vector2{offset.x * up.y - offset.y * up.x, right.x * offset.y - right.y * offset.x} / determinant;
}

// Canvas space has its origin at the screen's centre: on a 1920 by 1080 screen at scale 2, the
// corner {1920, 1080} becomes {480, 270}.
Vector2 ScreenToCanvas(const Canvas& root, Vector2 screenPoint) {
    return (screenPoint - Screen::Size() * 0.5f) / root.ScaleFactor();
}

Vector2 CanvasToScreen(const Canvas& root, Vector2 canvasPoint) {
    return canvasPoint * root.ScaleFactor() + Screen::Size() * 0.5f;
}

}  // namespace Engine
