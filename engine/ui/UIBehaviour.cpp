/*
 * Ties UI behaviours to a RectTransform. Validation only performs the lookup, whose exception is
 * what refuses an object with a plain transform.
 */
#include "engine/ui/UIBehaviour.h"

#include <stdexcept>

#include "engine/scene/SceneObject.h"

namespace Engine {

void UIBehaviour::OnValidate() { GetRectTransform(); }

RectTransform& UIBehaviour::GetRectTransform() const {
    RectTransform* rect = GetTransform().AsRect();
    if (!rect) throw std::logic_error("the UI object '" + GetSceneObject().name + "' needs a rect");
    return *rect;
}

}  // namespace Engine
