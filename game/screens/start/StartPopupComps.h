#pragma once

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "game/shell/Namespaces.h"
#include "scene/binding/SerializedComponent.h"

namespace BroltGame::UI {

struct SoundToggleComp : IComponentIgnoreData {};
class SoundToggleSerialized final : public SerializedTag<SoundToggleComp> {};

struct MusicToggleComp : IComponentIgnoreData {};
class MusicToggleSerialized final : public SerializedTag<MusicToggleComp> {};

struct VibrationToggleComp : IComponentIgnoreData {};
class VibrationToggleSerialized final : public SerializedTag<VibrationToggleComp> {};

struct PolicyButtonComp : IComponentIgnoreData {};
class PolicyButtonSerialized final : public SerializedTag<PolicyButtonComp> {};

struct ChooseFlagComp {};
class ChooseFlagSerialized final : public SerializedValue<ChooseFlagComp> {};

struct ShopButtonComp : IComponentIgnoreData {};
class ShopButtonSerialized final : public SerializedTag<ShopButtonComp> {};

/// With a `TextComp`: a label that shows the player's diamonds.
struct GemTagComp : IComponentIgnoreData {};
class GemTagSerialized final : public SerializedTag<GemTagComp> {};

struct ToggleComp {
    /// Shown while the switch is off.
    Ref<SceneObject> crossSceneObject;

    void Fields(FieldVisitor& field) { field.Required("crossImage", crossSceneObject); }
};
class ToggleSerialized final : public SerializedValue<ToggleComp> {};

struct StartPopupContinueComp {
    /// The first touch inside it starts the run. It must be no raycast target.
    Ref<RectTransform> clickArea;

    void Fields(FieldVisitor& field) { field.Required("clickArea", clickArea); }
};
class StartPopupContinueSerialized final : public SerializedValue<StartPopupContinueComp> {};

}  // namespace BroltGame::UI
