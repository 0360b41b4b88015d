/*
 * Sets up a demo in which chains overlap. At `Awake` each matching entity gets a travel chain and
 * a turn chain, which share its timeline, and an object with a second child also has that child
 * animated through two entities of its own. After that the tween system does the work.
 */
#include "scene/tween/TweenTestController.h"

#include "engine/core/Log.h"
#include "scene/binding/EntityExtensions.h"
#include "scene/binding/LevelLoadingSystem.h"
#include "scene/objects/RigidbodyComp.h"
#include "scene/tween/TweenExtensions.h"
#include "scene/tween/TweenSystem.h"

namespace Brolt::Tween {
namespace {

constexpr int Swings = 5;

Quaternion Roll(float degrees) { return Quaternion::Euler(0, 0, degrees); }

// Keeps only the pointer, so the text must outlive the chain, as a string literal does.
auto Say(const char* line) {
    return [line](Entity) { Log::Info(line); };
}

// The moves fill 0 to 2, the wait ends at 2.5, the scaling at 3.5, the shake at 3.65 and the
// return at 4.15.
void Travel(Entity cube) {
    constexpr Vector3 UnitScale{1, 1, 1};
    TweenExtensions::Tween(cube)
        .Move(1, Axis::Up * 5.0f, Easing::Linear)
        .Move(1, Axis::Left * 5.0f, Easing::Linear)
        .AddCallback(Say("Movement Complete"))
        .Wait(0.5f)
        .AddCallback(Say("Start Jump"))
        .Scale(0.5f, UnitScale, Easing::Linear)
        .ScaleTo(0.5f, UnitScale, Easing::Linear)
        .AddCallback(Say("Shake Start"))
        .ShakePosition(0.15f, 0.25f, 0.5f)
        .MoveTo(0.5f, {}, Easing::SmoothStop2)
        .Start();
}

// Runs beside `Travel`, turning from 0 to 2 and swinging from 2 to 4.
void Turn(Entity cube) {
    TweenExtensions::Tween(cube).Rotate(2, Roll(180), Easing::Linear).RotateSwing(2, Roll(15), Swings).Start();
}

/// Two entities on one object, each with a timeline of its own.
void BobAndSwing(SceneObject& child, World& world) {
    TweenFactory& bob = TweenExtensions::Tween(child, world, true);
    // Each call returns the same builder, so the loop extends one chain: four steps of 0.25, 1
    // second in all.
    for (const Vector3& way : {Axis::Up, Axis::Down, Axis::Up, Axis::Down}) bob.Move(0.25f, way, Easing::SmoothStart2);
    bob.Start();

    // Unbinding comes last, at 10 seconds, because it ends the entity that carries the timeline.
    TweenExtensions::Tween(child, world, true).RotateSwing(10, Roll(45), Swings).UnbindEntity().Start();
}

}  // namespace

class TweenTestController::SetupSystem final : public System {
public:
    void Awake() override {
        for (int i : *cubesFilter) Animate(cubesFilter->GetEntity(i));
        for (int i : *cubesRigidbodyFilter) Animate(cubesRigidbodyFilter->GetEntity(i));
    }

private:
    void Fields(Injector& fill) override { fill(cubesFilter, cubesRigidbodyFilter); }

    void Animate(Entity cube) {
        Travel(cube);
        const Transform& transform = EntityExtensions::GetTransform(cube);
        // Index 1 is the second child, hence the test for more than one.
        if (transform.ChildCount() > 1) BobAndSwing(transform.GetChild(1).GetSceneObject(), *world);
        Turn(cube);
    }

    Filter<TransformComp>::Exclude<RigidbodyComp>* cubesFilter = nullptr;
    Filter<RigidbodyComp>* cubesRigidbodyFilter = nullptr;
};

void TweenTestController::AddSystems() {
    systemManager.AddSystem<LevelLoadingSystem>();
    // Its `Awake` animates only what its filters already match.
    systemManager.AddSystem<SetupSystem>();
    systemManager.AddSystem<TweenSystem>();
}

}  // namespace Brolt::Tween
