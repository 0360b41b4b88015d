#pragma once

#include "ecs/Filter.h"
#include "ecs/System.h"
#include "framework/Timer.h"
#include "game/level/flag/FlagResizer.h"
#include "scene/contacts/TriggerComp.h"

namespace BroltGame::Components {

/// A piece of flag that waits on the track.
struct FlagExtensionComp {
    /// Hidden when the piece is picked up.
    Ref<SceneObject> tube;
    float length = 0;
    std::shared_ptr<Texture> texture;
    Ref<MeshRenderer> meshRenderer;
    Ref<Transform> flagMovementPivot;

    void Fields(FieldVisitor& field);
};

}  // namespace BroltGame::Components

namespace BroltGame::SerializedComponents {

class FlagExtensionSerialized final : public SerializedValue<FlagExtensionComp> {};

}  // namespace BroltGame::SerializedComponents

namespace BroltGame::Systems {

/// Flies each piece that the player touches to the flag's free end, and joins it on.
class FlagExtensionSystem final : public System {
public:
    struct FlyingComp {
        Vector3 startPos;
        Quaternion startRot;
        Timer timer;
        Entity targetFlagEntity;
    };

    void Awake() override;
    void Update() override;

private:
    void Fields(Injector& fill) override {
        fill(flagExtensionFilter, collectedFlagFilter, flyingExtensionFilter, templateReferences);
    }
    void Collect();
    void Fly();

    Filter<FlagExtensionComp>* flagExtensionFilter = nullptr;
    Filter<FlagExtensionComp, TriggerEnteredEventComp>* collectedFlagFilter = nullptr;
    Filter<FlagExtensionComp, FlyingComp>* flyingExtensionFilter = nullptr;
    TemplateReferences* templateReferences = nullptr;
    FlagResizer resizer;
};

}  // namespace BroltGame::Systems
