/*
 * Turns a missing RectTransform into an exception, switches off the buttons found on and under an
 * object, and writes a layer over a whole subtree by recursion.
 */
#include "framework/extensions/SceneObjectExtensions.h"

#include <stdexcept>

#include "engine/ui/Button.h"

namespace BroltLib::SceneObjectExtensions {

RectTransform& BrxRectTransform(const SceneObject& sceneObject) {
    RectTransform* rect = sceneObject.GetTransform().AsRect();
    if (!rect) throw std::invalid_argument(sceneObject.name + " is not a UI object");
    return *rect;
}

void BrxDisableChildButtons(SceneObject& sceneObject) {
    for (const Ref<Button>& button : sceneObject.GetComponentsInChildren<Button>()) button->SetEnabled(false);
}

void BrxSetLayerApplyToChildren(SceneObject& sceneObject, int layer) {
    sceneObject.layer = layer;
    // Each child writes its own layer before going deeper, so the recursion ends at objects whose
    // Children() is empty.
    for (const Transform* child : sceneObject.GetTransform().Children())
        BrxSetLayerApplyToChildren(child->GetSceneObject(), layer);
}

}  // namespace BroltLib::SceneObjectExtensions
