#pragma once

#include "ecs/Filter.h"
#include "ecs/System.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/WorldText.h"
#include "game/level/shared/LevelState.h"
#include "scene/binding/SerializedComponent.h"

namespace BroltGame::Components {

/// A sign that is still counting up to its unit's score.
struct SignComp {
    /// Inactive until the count begins.
    Ref<SceneObject> contentContainer;
    Ref<SceneObject> checkMark;
    Ref<SceneObject> crossMark;
    Ref<WorldText> percentageText;
    /// The bar, which grows along its y axis.
    Ref<SpriteRenderer> fillSprite;
    Ref<Transform> fillTransform;
    int percentage = 0;
    int currentPercentage = 0;

    void Fields(FieldVisitor& field);
};

}  // namespace BroltGame::Components

namespace BroltGame::SerializedComponents {

class SignSerialized final : public SerializedValue<SignComp> {};

}  // namespace BroltGame::SerializedComponents

namespace BroltGame::Systems {

/// Counts the signs up by one percent a fixed step. Then one passed unit completes the level, and none fails it.
class SignSystem final : public System {
public:
    void FixedUpdate() override;

private:
    void Fields(Injector& fill) override { fill(signFilter, levelState); }
    /// True when the sign has finished.
    bool Count(SignComp& sign);
    void RequestResult();

    Filter<SignComp>* signFilter = nullptr;
    LevelState* levelState = nullptr;
    bool levelCompleteStarted = false;
    int nCorrected = 0;
};

}  // namespace BroltGame::Systems
