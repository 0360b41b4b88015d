/*
 * Moves or scales a popup's container in, and plays the same path backwards before destroying the
 * object. Start and Remove both go through PlayAnimation, which works out the two end points and
 * leaves the stepping to Animate. The optional background fade runs beside it as a coroutine of
 * its own with the same duration.
 */
#include "game/screens/widgets/AnimatedCanvas.h"

#include <utility>

#include "ecs/DTime.h"
#include "engine/core/FieldVisitor.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/Timer.h"
#include "scene/tween/Interpolations.h"

namespace BroltLib::UI {

using namespace Brolt::Tween;

namespace {

/// Applies the progress in each frame, from this one on. A duration of 0 applies the end at once.
Routine Animate(float duration, std::function<void(float progress)> apply) {
    // The parameters are taken by value, so they live in the coroutine's frame and outlast the
    // call while it waits between frames.
    Timer timer(duration);
    if (timer.Done()) apply(1);
    while (!timer.Update(DTime::deltaTime)) {
        apply(timer.NormalizedTime());
        co_await NextFrame();
    }
}

}  // namespace

void AnimatedCanvas::Fields(FieldVisitor& field) {
    field("closeButtons", closeButtons);
    field.Required("container", container);
    field("sortingOrder", sortingOrder);
    field("animationInDuration", animationInDuration);
    field("animationOutDuration", animationOutDuration);
    field("animationType", animationType);
    field("animationEaseEnum", animationEaseEnum);
    field("backgroundImageForFading", backgroundImageForFading);
    field("backgroundImageColor", backgroundImageColor);
    field("backgroundImageFadeColor", backgroundImageFadeColor);
}

void AnimatedCanvas::Awake() {
    for (const Ref<Button>& button : closeButtons)
        button->onClick.AddListener(this, [this] { OnCloseButtonClicked(); });
    // Fetched here because the slide that begins in Start measures the canvas.
    canvas = GetSceneObject().GetComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
}

void AnimatedCanvas::Start() { StartCoroutine(PlayAnimation(animationType, animationInDuration)); }

void AnimatedCanvas::Remove(std::function<void()> onComplete) {
    // A later call returns here, and its `onComplete` is dropped without being run.
    if (std::exchange(removed, true)) return;
    for (const Ref<Button>& button : closeButtons) button->SetEnabled(false);
    StartCoroutine(CRemove(std::move(onComplete)));
}

Routine AnimatedCanvas::CRemove(std::function<void()> onComplete) {
    co_await PlayAnimation(animationType, animationOutDuration, true);
    Scene::Destroy(GetSceneObject());
    if (onComplete) onComplete();
}

// Not a coroutine itself: the end points are read at the call, before the container moves. Sliding
// from the left on a canvas 1080 wide, with the container at (0, 50), runs from (-1080, 50) to (0,
// 50); `reverse` swaps them.
Routine AnimatedCanvas::PlayAnimation(AnimationType type, float duration, bool reverse) {
    if (backgroundImageForFading) StartCoroutine(FadeBackground(duration, reverse));

    const bool scales = type == AnimationType::Scale;
    Vector3 start = scales ? Vector3(0) : Vector3(OffScreenPosition(type), 0);
    Vector3 end = scales ? Vector3(1) : Vector3(container->AnchoredPosition(), 0);
    if (reverse) std::swap(start, end);

    return Animate(duration, [this, scales, start, end](float progress) {
        const Vector3 value =
            Interpolations::Interpolate(start, end, progress, Easing::GetEasingFunction(animationEaseEnum));
        if (scales) {
            container->SetLocalScale(value);
        } else {
            container->SetAnchoredPosition(value);
        }
    });
}

// Blends without the easing that the container gets. In reverse, a progress of 0.25 is read as
// 0.75, so the colour returns to the first one.
Routine AnimatedCanvas::FadeBackground(float duration, bool reverse) {
    return Animate(duration, [this, reverse](float progress) {
        backgroundImageForFading->color =
            Lerp(backgroundImageColor, backgroundImageFadeColor, reverse ? 1 - progress : progress);
    });
}

// Shifts by a whole canvas size on one axis and keeps the other coordinate. The default branch
// serves the slide from the top; PlayAnimation doesn't come here for Scale.
Vector2 AnimatedCanvas::OffScreenPosition(AnimationType slide) const {
    const Vector2 size = canvas->GetTransform().AsRect()->GetRect().size;
    const Vector2 position = container->AnchoredPosition();
    switch (slide) {
        case AnimationType::SlideFromLeft: return {-size.x, position.y};
        case AnimationType::SlideFromRight: return {size.x, position.y};
        case AnimationType::SlideFromBottom: return {position.x, -size.y};
        default: return {position.x, size.y};
    }
}

}  // namespace BroltLib::UI
