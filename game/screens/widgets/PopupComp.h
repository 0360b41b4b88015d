/*
 * Defines two popup components with their serialized wrappers: one holds a list of entities that
 * has no serialized field, the other a template reference that may be left unset.
 */
#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/shell/Namespaces.h"
#include "scene/binding/SerializedComponent.h"

namespace BroltGame::UI {

struct PopupComp {
    std::vector<Entity> childEntities;
};
class PopupSerialized final : public SerializedValue<PopupComp> {};

struct PopupButtonComp {
    Ref<SceneObject> popupTemplate;

    void Fields(FieldVisitor& field) { field("popupTemplate", popupTemplate); }
};
class PopupButtonSerialized final : public SerializedValue<PopupButtonComp> {};

}  // namespace BroltGame::UI
