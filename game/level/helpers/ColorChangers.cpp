/*
 * Moves children on a sine wave and colours them by it. Update works out the height and the blend,
 * then leaves it to the subclass's Tint how the colour reaches the renderer.
 */
#include "game/level/helpers/ColorChangers.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "framework/extensions/TransformExtensions.h"

namespace BroltGame {

void BobbingColorChanger::Fields(FieldVisitor& field) {
    field("verticalMultiplier", verticalMultiplier);
    field("movementSpeed", movementSpeed);
    field("StartColor", StartColor);
    field("EndColor", EndColor);
}

void BobbingColorChanger::Update() {
    constexpr float WaveSpeed = 100;  // units a second

    for (Transform* choosenChild : GetTransform().Children()) {
        // The position shifts the phase: a child 100 units further along x is one second ahead.
        const double phase = movementSpeed * (Time::Elapsed() + choosenChild->Position().x / WaveSpeed);
        const auto wave = static_cast<float>(std::sin(phase));
        TransformExtensions::BrxSetY(*choosenChild, verticalMultiplier * wave);
        // A wave of 1 blends at sin(1) * 0.5 + 0.5, about 0.92, and a wave of -1 at about 0.08.
        Tint(*choosenChild->GetSceneObject().GetComponent<Renderer>(),
             Lerp(StartColor, EndColor, std::sin(wave) * 0.5f + 0.5f));
    }
}

void AnimatingColorChanger::Tint(Renderer& renderer, Color color) {
    propertyBlock.SetColor("_Color", color);
    renderer.SetPropertyBlock(propertyBlock);
}

void PipelineAnimatingColorChanger::Tint(Renderer& renderer, Color color) {
    renderer.OwnMaterial()->SetMainColor(color);
}

}  // namespace BroltGame
