/*
 * Runs the end of a flight level as a chain of components on the player. ReachGoal adds FlyComp if
 * the comparison was passed and FallComp if not; BurnOut later trades FlyComp for FallComp.
 * StopSplineWalkerComp goes on at the goal, and from then on Fly and Fall advance the walker
 * themselves. BurnOut and Fall both ask ReleaseCamera whether the result is still due, so
 * whichever comes first reports it.
 */
#include "game/level/flight/FlyLevelEndSystem.h"

#include "ecs/DTime.h"
#include "engine/scene/Scene.h"
#include "game/level/carriers/Carriers.h"
#include "game/level/carriers/PlayerComp.h"
#include "game/level/flight/FlightStep.h"
#include "game/level/shared/GoalDecoration.h"
#include "game/level/shared/PrototypeSystem.h"
#include "scene/binding/EntityExtensions.h"

namespace BroltGame::SerializedComponents {

// The three required references are used later without a null check.
void FlyGoalComp::Fields(FieldVisitor& field) {
    field.Required("flySpline", flySpline);
    field.Required("textTransform", textTransform);
    field.Required("lightEffectTransform", lightEffectTransform);
    field("confetties", confetties);
}

}  // namespace BroltGame::SerializedComponents

namespace BroltGame::Systems {
namespace {

constexpr float ResultDelay = 0.5f;

// Gives the point that lies at a share of the edge's length: 0 is its beginning and 1 its end.
Vector3 Sample(PathMath::Path edge, float fraction) {
    PathWalker walker = PathMath::GetStartWalker(edge);
    PathMath::Walk(edge, walker, fraction * PathMath::GetLength(edge));
    return walker.currentPosition;
}

void EmitSparks(const FlyLevelEndSystem::FlyComp& flight, const FakeFlagComp& flag, float unburnt) {
    constexpr int Count = FlyLevelEndSystem::NumberOfParticles;

    const Vector3 left = Sample(flag.waveLeftPosition, unburnt);
    const Vector3 right = Sample(flag.waveRightPosition, unburnt);
    for (int k = 0; k < Count; ++k) {
        for (const Ref<ParticleSystem>& particles : flight.burningParticles) {
            // Dividing by Count - 1 puts the first spark on the left edge, the eighth in the
            // middle and the fifteenth on the right edge. Count must stay above 1, and the cast
            // keeps the division from being one of integers.
            particles->GetTransform().SetPosition(Lerp(left, right, static_cast<float>(k) / (Count - 1)));
            particles->Emit(1);
        }
    }
}

}  // namespace

void FlyLevelEndSystem::Update() {
    for (int i : *flyGoalFilter) GoalDecoration::TurnLight(*flyGoalFilter->Get1(i).lightEffectTransform);
    for (int i : *flyGoalTriggeredFilter) ReachGoal(i);
    for (int i : *flyingFilter) Fly(i);
    for (int i : *fallingFilter) Fall(i);
}

void FlyLevelEndSystem::ReachGoal(int row) {
    Entity player = FindPlayer(flyGoalTriggeredFilter->Get2(row));
    // Contact with something other than a player leaves the goal's trigger in place for the player
    // to come.
    if (player.IsNull()) return;
    const FlyGoalComp& goal = flyGoalTriggeredFilter->Get1(row);

    Carriers::PlayJump(player.GetComponent<PlayerComp>().characterEntities);
    player.AddComponent<StopSplineWalkerComp>();
    if (levelState->comparisonPassed) {
        TakeOff(player, goal.flySpline);
    } else {
        player.AddComponent<FallComp>() = {};
    }
    GoalDecoration::LaunchLabel(*goal.textTransform, *world);
    flyGoalTriggeredFilter->GetEntity(row).RemoveComponent<TriggerComp>();
}

void FlyLevelEndSystem::TakeOff(Entity player, Ref<SplineCurve> flySpline) {
    const FakeFlagComp& flag = player.GetComponent<FakeFlagComp>();
    // Fly sets the burnt share on this copy, so flags do not share it. The painted texture must be
    // taken over before the renderer's old material is replaced below.
    const std::shared_ptr<Material> burning = templateReferences->flagBurningMaterial->Copy();
    burning->SetMainTexture(flag.meshRenderer->SharedMaterial()->MainTexture());
    flag.meshRenderer->SetSharedMaterial(burning);
    flag.meshRenderer->castShadows = false;

    const auto sparks =
        Scene::Instantiate(*templateReferences->flagBurningParticleTemplate).GetComponentsInChildren<ParticleSystem>();
    // The systems give off nothing by themselves; sparks come only from the Emit calls in
    // EmitSparks.
    for (const Ref<ParticleSystem>& particles : sparks) particles->emitting = false;

    player.AddComponent<FlyComp>() = {.startSpline = player.GetComponent<SplineWalkerComp>().spline,
                                      .flySpline = flySpline,
                                      .startTimer = Timer(FlightStep::FlyTransitionDuration),
                                      .airPos = EntityExtensions::GetTransform(player).Position(),
                                      .burnedLength = Timer(flag.length),
                                      .burningMaterial = burning,
                                      .burningParticles = sparks};
}

void FlyLevelEndSystem::Fly(int row) {
    FlyComp& flight = flyingFilter->Get1(row);
    FlightStep step(*flyingFilter->Get2(row).transform, flyingFilter->Get3(row), flight.airPos);

    // The timer is fed with length instead of seconds. A flag of length 12 burns for 4 seconds;
    // after the first, 3 units are gone and `unburnt` is 0.75. The burning edge thus moves from
    // the end of the wave paths to their beginning.
    flight.burnedLength.Update(BurningSpeed * DTime::deltaTime);
    const float unburnt = 1 - flight.burnedLength.NormalizedTime();
    flight.burningMaterial->SetFloat("_BurnedPercentage", unburnt);
    // The flag's length, not the spline's, decides when the flight is over. Nothing may follow
    // BurnOut here, as it removes the FlyComp that `flight` and `step` refer to.
    if (flight.burnedLength.Done()) return BurnOut(flyingFilter->GetEntity(row));
    EmitSparks(flight, flyingFilter->Get4(row), unburnt);

    if (step.Follow(flight.startSpline)) return;
    if (step.BlendOnto(flight.flySpline, flight.startTimer, Constants::PlayerSpeed, Constants::PlayerFlyingSpeed))
        return;
    step.Follow(flight.flySpline);
}

void FlyLevelEndSystem::BurnOut(Entity player) {
    // Releasing the camera here also keeps Fall, which comes next for this player, from reporting
    // a failed level.
    if (ReleaseCamera()) PrototypeUtils::LevelCompleted(*world, levelState->collectedDiamonds, ResultDelay);
    player.RemoveComponent<FlyComp>();
    // The player may be anywhere on the spline when the flag is gone. Putting the walker at the
    // end makes Fall drop the player from where it is, instead of walking the rest.
    player.GetComponent<SplineWalkerComp>().splinePos = 1;
    player.AddComponent<FallComp>() = {};
}

void FlyLevelEndSystem::Fall(int row) {
    Transform& player = *fallingFilter->Get2(row).transform;
    SplineWalkerComp& walker = fallingFilter->Get3(row);
    // A player who failed the comparison first goes on to the end of the road. The level counts as
    // failed only when the drop begins.
    if (!walker.IsAtEnd()) {
        walker.Advance(DTime::deltaTime);
        return player.SetPosition(walker.Pose().position);
    }

    if (ReleaseCamera()) PrototypeUtils::LevelFailed(*world, ResultDelay);
    float& fallSpeed = fallingFilter->Get1(row).fallSpeed;
    // In a frame of 0.02 seconds the fall gains 0.5 in speed, so the first one lowers the player
    // by 0.01. The forward speed shrinks by about a tenth per second.
    fallSpeed += FallGravity * DTime::deltaTime;
    walker.speed -= walker.speed * FallDrag * DTime::deltaTime;
    player.SetPosition(player.Position() +
                       (player.Forward() * walker.speed + Axis::Down * fallSpeed) * DTime::deltaTime);
}

bool FlyLevelEndSystem::ReleaseCamera() {
    // Has to be read before the loop, which empties the filter and so makes later calls give
    // false.
    const bool following = !camFilter->IsEmpty();
    for (int i : *camFilter) camFilter->GetEntity(i).RemoveComponent<FollowerCamComp>();
    return following;
}

}  // namespace BroltGame::Systems
