/*
 * Shows a coloured mark on the line of the flag's front edge for each painter that is near, still
 * ahead and in reach of the cloth. Awake prepares the marks hidden, and Update then decides for
 * each one, every frame, whether it shows and where it lies.
 */
#include "game/level/painting/PainterIndicatorSystem.h"

#include "framework/math/LineMath.h"

namespace BroltGame::Systems {

void PainterIndicatorSystem::Awake() {
    for (int i : *painterIndicatorFilter) {
        const PainterComp& painter = painterIndicatorFilter->Get1(i);
        const PainterPositionIndicatorComp& indicator = painterIndicatorFilter->Get2(i);
        indicator.indicatorRenderer->color = painter.color;
        indicator.indicatorRenderer->SetEnabled(false);
        // Detached before the scale is set, so that the local scale is the world scale and the
        // mark does not move with the station.
        indicator.indicatorTransform->SetParent(nullptr);
        indicator.indicatorTransform->SetLocalScale({painter.width, 1, 1});
    }
    active = !fakeFlagFilter->IsEmpty();
}

void PainterIndicatorSystem::Update() {
    constexpr Vector3 AboveCloth{0, 0.1f, 0};

    if (fakeFlagFilter->IsEmpty()) return;
    const FakeFlagComp& flag = fakeFlagFilter->Get1(0);
    const Vector3 start = flag.startTransform->Position();
    const Vector3 right = flag.startTransform->Right();

    for (int i : *painterIndicatorFilter) {
        const PainterComp& painter = painterIndicatorFilter->Get1(i);
        const Vector3 point = painter.paintPointTransform->Position();
        const Vector3 hit = LineMath::GetClosestPointOnLine(point, start, start + right);
        // The dot product is zero or negative while the flag's start has not yet passed the paint
        // point along the painter's forward.
        const bool comingUp =
            Distance(point, start) <= ForwardRange && Dot(start - point, painter.paintPointTransform->Forward()) <= 0;
        // The stripe and the flag overlap while their centres are no further apart than half of
        // both widths: 6 and 2 give a limit of 4.
        const bool shown = comingUp && Distance(hit, start) <= (flag.width + painter.width) / 2;

        const PainterPositionIndicatorComp& indicator = painterIndicatorFilter->Get2(i);
        indicator.indicatorRenderer->SetEnabled(shown);
        if (shown)
            indicator.indicatorTransform->SetPositionAndRotation(hit + AboveCloth, flag.startTransform->Rotation());
    }
}

}  // namespace BroltGame::Systems
