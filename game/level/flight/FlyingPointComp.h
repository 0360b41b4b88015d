#pragma once

#include "engine/spline/SplineCurve.h"
#include "framework/Timer.h"
#include "game/shell/Namespaces.h"
#include "scene/binding/SerializedComponent.h"

namespace TheGame::Scripts::Mono {

/// The three splines of a ramp: the road onto it, the road after the landing, and the arc between them.
class MidSpline final : public Behaviour {
public:
    Ref<SplineCurve> startSpline;
    Ref<SplineCurve> endSpline;
    Ref<SplineCurve> midSpline;

    void Fields(FieldVisitor& field) override;
};

}  // namespace TheGame::Scripts::Mono

namespace BroltGame::Systems {

/// The take-off point of a ramp.
struct FlyingPointComp {
    Ref<TheGame::Scripts::Mono::MidSpline> midSpline;

    void Fields(FieldVisitor& field) { field.Required("midSpline", midSpline); }
};

/// On the player from a ramp's take-off point until it has landed.
struct FlyComp {
    Timer startTimer;
    Timer endTimer;
    Vector3 airPos;
    Ref<TheGame::Scripts::Mono::MidSpline> midSpline;
};

}  // namespace BroltGame::Systems

namespace BroltGame::SerializedComponents {

class FlyingPointSerialized final : public SerializedValue<FlyingPointComp> {
public:
    void OnDrawGizmos() override;
};

}  // namespace BroltGame::SerializedComponents
