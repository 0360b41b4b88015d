/*
 * Pairs each painter with a mark of its own and declares the system that moves the marks along the
 * flag's front. The marks are plain scene references, which the system colours once and then
 * places or hides in each update.
 */
#pragma once

#include "ecs/Filter.h"
#include "ecs/System.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/flag/FakeFlagComp.h"
#include "game/level/painting/PainterComp.h"

namespace BroltGame::Components {

struct PainterPositionIndicatorComp {
    Ref<Transform> indicatorTransform;
    Ref<SpriteRenderer> indicatorRenderer;

    void Fields(FieldVisitor& field) {
        // Both references are required, because the system uses them without a null test.
        field.Required("indicatorTransform", indicatorTransform);
        field.Required("indicatorRenderer", indicatorRenderer);
    }
};

}  // namespace BroltGame::Components

namespace BroltGame::SerializedComponents {

class PainterPositionIndicatorSerialized final : public SerializedValue<PainterPositionIndicatorComp> {};

}  // namespace BroltGame::SerializedComponents

namespace BroltGame::Systems {

/// Marks, on the flag's front edge, where the painters ahead would hit it.
class PainterIndicatorSystem final : public System {
public:
    // Measured in a straight line, so a sideways gap uses up part of it: 12 units to the side
    // leave 16 ahead.
    static constexpr float ForwardRange = 20;

    void Awake() override;
    void Update() override;

private:
    void Fields(Injector& fill) override { fill(painterIndicatorFilter, fakeFlagFilter); }

    Filter<PainterComp, PainterPositionIndicatorComp>* painterIndicatorFilter = nullptr;
    Filter<FakeFlagComp>* fakeFlagFilter = nullptr;
};

}  // namespace BroltGame::Systems
