/*
 * Edits a transform's position, rotation and scale, and walks the objects below it. The component
 * setters go through a Change, which takes the current vector, swaps in the parts given and has
 * the whole vector written back. The operations on direct children and the depth-first walk share
 * ForEachChild, which works from a snapshot so that a visit may alter or destroy children. The
 * search by name reads the live child list instead, as it changes nothing.
 */
#include "framework/extensions/TransformExtensions.h"

#include <optional>

#include "engine/scene/Scene.h"

namespace BroltLib::TransformExtensions {
namespace {

/// New values for some of a vector's components.
struct Change {
    // An empty optional means that the component keeps its old value, so a new value of 0 is still
    // distinct from no value.
    std::optional<float> x, y, z;

    // With only y set to 5, (1, 2, 3) becomes (1, 5, 3).
    Vector3 AppliedTo(Vector3 old) const { return {x.value_or(old.x), y.value_or(old.y), z.value_or(old.z)}; }
};

void ChangePosition(Transform& transform, Change change) {
    transform.SetPosition(change.AppliedTo(transform.Position()));
}

void ChangeLocalPosition(Transform& transform, Change change) {
    transform.SetLocalPosition(change.AppliedTo(transform.LocalPosition()));
}

void ChangeScale(Transform& transform, Change change) {
    transform.SetLocalScale(change.AppliedTo(transform.LocalScale()));
}

/// Visits the children that there are now, skipping any that an earlier visit has destroyed.
void ForEachChild(const Transform& transform, const std::function<void(SceneObject&)>& visit) {
    // The copy is needed because a visit may add, remove or destroy children, which would upset a
    // loop over the live list. Children added to `transform` during the loop are not visited.
    const std::vector<Ref<Transform>> children(transform.Children().begin(), transform.Children().end());
    for (const Ref<Transform>& child : children) {
        if (child) visit(child->GetSceneObject());
    }
}

/// Each child before its own subtree.
Ref<Transform> GetChildByNameR(const Transform& transform, std::string_view name) {
    for (Transform* child : transform.Children()) {
        if (child->GetSceneObject().name == name) return child;
        // The first hit ends the search at every level, so a match deep under the first child wins
        // over a second child of that name.
        if (const Ref<Transform> below = GetChildByNameR(*child, name)) return below;
    }
    return nullptr;
}

}  // namespace

void BrxReset(Transform& transform) {
    BrxResetLocal(transform);
    // This has to follow the local reset, which also writes a position. Under a parent that is
    // away from the origin, the local position generally ends up non-zero.
    transform.SetPosition({});
}

void BrxResetLocal(Transform& transform) {
    transform.SetLocalPosition({});
    transform.SetLocalRotation({});
    // Scale is spelled out as ones, since a zero scale would flatten the object.
    transform.SetLocalScale({1, 1, 1});
}

void BrxMoveTowards(Transform& transform, Vector3 targetPos, float distance) {
    transform.SetPosition(MoveTowards(transform.Position(), targetPos, distance));
}

void BrxMoveTowardsLocal(Transform& transform, Vector3 targetPos, float distance) {
    transform.SetLocalPosition(MoveTowards(transform.LocalPosition(), targetPos, distance));
}

void BrxRotateTowards(Transform& transform, Quaternion targetRotation, float angle) {
    transform.SetRotation(RotateTowards(transform.Rotation(), targetRotation, angle));
}

void BrxRotateTowardsLocal(Transform& transform, Quaternion targetRotation, float angle) {
    transform.SetLocalRotation(RotateTowards(transform.LocalRotation(), targetRotation, angle));
}

void BrxScaleTowardLocal(Transform& transform, Vector3 targetScale, float amount) {
    transform.SetLocalScale(MoveTowards(transform.LocalScale(), targetScale, amount));
}

// Components left out of the braces stay empty in the Change and so keep their present values.
void BrxSetX(Transform& transform, float x) { ChangePosition(transform, {.x = x}); }
void BrxSetY(Transform& transform, float y) { ChangePosition(transform, {.y = y}); }
void BrxSetZ(Transform& transform, float z) { ChangePosition(transform, {.z = z}); }
void BrxSetXY(Transform& transform, float x, float y) { ChangePosition(transform, {.x = x, .y = y}); }
void BrxSetXY(Transform& transform, Vector2 point) { BrxSetXY(transform, point.x, point.y); }
void BrxSetXZ(Transform& transform, float x, float z) { ChangePosition(transform, {.x = x, .z = z}); }
void BrxSetYZ(Transform& transform, float y, float z) { ChangePosition(transform, {.y = y, .z = z}); }

void BrxSetLocalX(Transform& transform, float x) { ChangeLocalPosition(transform, {.x = x}); }
void BrxSetLocalY(Transform& transform, float y) { ChangeLocalPosition(transform, {.y = y}); }
void BrxSetLocalZ(Transform& transform, float z) { ChangeLocalPosition(transform, {.z = z}); }
void BrxSetLocalXY(Transform& transform, float x, float y) { ChangeLocalPosition(transform, {.x = x, .y = y}); }
void BrxSetLocalXZ(Transform& transform, float x, float z) { ChangeLocalPosition(transform, {.x = x, .z = z}); }
void BrxSetLocalYZ(Transform& transform, float y, float z) { ChangeLocalPosition(transform, {.y = y, .z = z}); }

void BrxSetLocalScaleX(Transform& transform, float x) { ChangeScale(transform, {.x = x}); }
void BrxSetLocalScaleY(Transform& transform, float y) { ChangeScale(transform, {.y = y}); }
void BrxSetLocalScaleZ(Transform& transform, float z) { ChangeScale(transform, {.z = z}); }
void BrxSetLocalScaleXY(Transform& transform, float x, float y) { ChangeScale(transform, {.x = x, .y = y}); }
void BrxSetLocalScaleXZ(Transform& transform, float x, float z) { ChangeScale(transform, {.x = x, .z = z}); }
void BrxSetLocalScaleYZ(Transform& transform, float y, float z) { ChangeScale(transform, {.y = y, .z = z}); }

Ref<Transform> BrxGetChildByName(const Transform& transform, std::string_view name) {
    return GetChildByNameR(transform, name);
}

void BrxActivateChildren(Transform& transform) {
    ForEachChild(transform, [](SceneObject& child) { child.SetActive(true); });
}

void BrxDeactivateChildren(Transform& transform) {
    ForEachChild(transform, [](SceneObject& child) { child.SetActive(false); });
}

void BrxDestroyChildrenImmediate(Transform& transform) {
    ForEachChild(transform, [](SceneObject& child) { Scene::DestroyImmediate(child); });
}

void BrxIterateHierarchyDepthFirst(Transform& transform, const std::function<void(SceneObject&)>& action) {
    ForEachChild(transform, [&action](SceneObject& child) {
        // Taken before the action, which may destroy the child; `child` must not be touched after
        // that, whereas the Ref then tests false.
        const Ref<Transform> visited = child.GetTransform();
        action(child);
        // The child's own children are listed only now, so those that the action has just added to
        // it are visited as well.
        if (visited) BrxIterateHierarchyDepthFirst(*visited, action);
    });
}

}  // namespace BroltLib::TransformExtensions
