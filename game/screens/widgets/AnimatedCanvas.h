#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/scene/Behaviour.h"
#include "framework/Namespaces.h"
#include "scene/tween/Easing.h"

namespace Engine {
class Button;
class Canvas;
class Image;
class RectTransform;
}  // namespace Engine

namespace BroltLib::UI {

/// On the root of a popup: brings its content in as it starts, and takes it out again before destroying it.
class AnimatedCanvas final : public Behaviour {
public:
    enum class AnimationType { SlideFromLeft, SlideFromRight, SlideFromBottom, SlideFromTop, Scale };
    friend constexpr std::array<std::string_view, 5> EnumNames(AnimationType) {
        return {"SlideFromLeft", "SlideFromRight", "SlideFromBottom", "SlideFromTop", "Scale"};
    }

    std::vector<Ref<Button>> closeButtons;
    Ref<RectTransform> container;
    int sortingOrder = 1;
    float animationInDuration = 0.2f;
    float animationOutDuration = 0.2f;
    AnimationType animationType = AnimationType::Scale;
    Brolt::Tween::EaseEnum animationEaseEnum = Brolt::Tween::EaseEnum::SmoothStart2;
    /// Optional. It has the first colour before and after the popup, the second while it is shown.
    Ref<Image> backgroundImageForFading;
    Color backgroundImageColor;
    Color backgroundImageFadeColor;

    /// How many are enabled.
    static int ActivePopupNumber() { return activePopupNumber; }

    /// Plays the way out, destroys the popup and then calls back. Only the first call acts.
    void Remove(std::function<void()> onComplete = {});

    void Fields(FieldVisitor& field) override;
    void Awake() override;
    void OnEnable() override { ++activePopupNumber; }
    void Start() override;
    void OnDisable() override { --activePopupNumber; }

private:
    Routine PlayAnimation(AnimationType type, float duration, bool reverse = false);
    Routine FadeBackground(float duration, bool reverse);
    Routine CRemove(std::function<void()> onComplete);
    void OnCloseButtonClicked() { Remove(); }
    Vector2 OffScreenPosition(AnimationType slide) const;

    static inline int activePopupNumber = 0;

    bool removed = false;
    Ref<Canvas> canvas;
};

}  // namespace BroltLib::UI
