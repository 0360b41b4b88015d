#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Timer.h"
#include "game/shell/Namespaces.h"
#include "scene/binding/SerializedComponent.h"

namespace BroltGame::UI {

/// The button that passes a failed level for an advert.
struct SkipRewardedComp {
    /// Held back until the timer has run out.
    Ref<SceneObject> myRestartButton;
    Timer timer;
};

class SkipRewardedSerialized final : public SerializedComponent {
public:
    Ref<SceneObject> myRestartButton;
    Ref<SceneObject> realRestartButton;
    float restartButtonDelay = 0;

    void Fields(FieldVisitor& field) override;
    void AddComponent(Entity entity, World& world) override;
};

/// The button that multiplies the level's diamonds for an advert, by the zone over which its arrow stands.
struct RewardedGemComp {
    static constexpr float DefaultContinueDelay = 4;

    /// Held back until the timer has run out.
    Ref<SceneObject> continueSceneObject;
    Timer continueButtonTimer{DefaultContinueDelay};
    /// Anchored at the centre of its container, and swung by the animator.
    Ref<RectTransform> arrow;
    Ref<RectTransform> arrowContainer;
    Ref<Text> multiplierText;
    Ref<Text> numberOfDiamondsText;
    int multiplier = 0;
    Ref<Animator> animator;

    void Fields(FieldVisitor& field);
};
class RewardedGemSerialized final : public SerializedValue<RewardedGemComp> {};

/// The progress towards the next character offer.
struct LevelCharacterBarComp {
    Timer timer{0.75f};         ///< The bar fills.
    Timer effectTimer1{0.4f};   ///< It pulses.
    Timer effectTimer2{0.65f};  ///< The text is up, before the offer opens.
    Color effectColor1;
    Color effectColor2;
    Ref<Image> bar;
    Ref<Text> levelCompleteText;

    void Fields(FieldVisitor& field);
};
class LevelCharacterBarSerialized final : public SerializedValue<LevelCharacterBarComp> {};

}  // namespace BroltGame::UI
