/*
 * Plays one journey on the map, from the country just completed to the next. Awake puts the
 * player's character in place, picks the two countries, stores them in the shared context, and
 * then dresses the map, starts the walk and places the cameras. The context's two countries must
 * be set before DressCountries, PlantFlag and StartTravel, which read them. Update then moves each
 * walk and each spreading flag on by a frame. A finished walk starts the reveal of the next
 * country; on the last level there is no walk, and the final country counts as completed.
 */
#include "game/screens/map/TravelSystem.h"

#include <algorithm>

#include "ecs/DTime.h"
#include "engine/core/Log.h"
#include "engine/core/Unicode.h"
#include "engine/math/Random.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "framework/math/FloatMath.h"
#include "framework/math/PathMath.h"
#include "framework/math/SmoothRandom.h"
#include "game/screens/map/CountryNameSystem.h"
#include "game/screens/map/RoadSeed.h"
#include "game/shell/characters/CharacterManager.h"
#include "game/shell/constants/AnimationConstants.h"
#include "game/shell/flow/CustomSceneManager.h"
#include "scene/binding/EntityExtensions.h"
#include "scene/binding/SceneObjectEntity.h"
#include "scene/objects/AnimatorComp.h"
#include "scene/tween/TweenComp.h"
#include "scene/tween/TweenExtensions.h"

namespace BroltGame::Map {
namespace {

// Added to each road point, so that the line is drawn just above the path that the character
// walks.
constexpr Vector3 RoadLift{0, 0.01f, 0};

// How fast a flag spreads: units a second, and units a second squared.
constexpr float RevealSpeed = 15;
// From a speed of 15, the radius reaches UpdateReveal's limit of 200 in about 2.5 seconds at this
// acceleration, and in about 5 at the slower one below.
constexpr float CompletedRevealAcceleration = 50;
constexpr float UnlockedRevealAcceleration = 10;

Vector3 ParkPosition(Entity country) { return country.GetComponent<CountryComp>().parkPosition->Position(); }

Animator& AnimatorOf(Entity character) { return *character.GetComponent<AnimatorComp>().animator; }

// Centres the flag on the parking spot and scales it by the mean of the country's width and depth:
// 10 by 20 units gives 3 / 15 = 0.2, so a larger country gets a smaller multiplier.
void SetFlag(const CountryComp& country, Material& material) {
    constexpr float MultiplierTimesExtent = 3;

    const Vector3 size = country.meshRenderer->GetBounds().size;
    material.SetTexture("_FlagTexture", country.flagTexture);
    material.SetVector("_EffectCenter", Vector4(country.parkPosition->Position(), 0));
    material.SetFloat("_Multiplier", MultiplierTimesExtent / ((size.x + size.z) / 2));
}

/// Keeps the dashes the same size, however long the road is.
void FitRoadTexture(LineRenderer& road, float length) {
    constexpr float DashesPerUnit = 0.5f;
    road.OwnMaterial()->SetMainTextureScale({length * DashesPerUnit, 1});
}

// The heading is worked out before the move, because afterwards there would be no difference
// between the two positions to look along. The turn is limited by the frame's time, about 4
// degrees at 60 frames a second, so sharp bends are rounded off.
void StepTo(Transform& transform, Vector3 position) {
    constexpr float TurnSpeed = 250;  // degrees a second

    const Quaternion heading = Quaternion::LookRotation(position - transform.Position());
    transform.SetPositionAndRotation(position,
                                     RotateTowards(transform.Rotation(), heading, TurnSpeed * DTime::deltaTime));
}

/// The legs get going over the first twentieth of the way's time, and slow down over the last.
float RunSpeed(const Timer& travel) {
    constexpr float FullSpeed = 2;
    constexpr float Ramp = 0.1f;
    // The ping-pong time climbs to its peak at half way and falls back, so a ramp of 0.1 on it is
    // 0.05 of the whole, or 0.075 seconds of a 1.5 second travel, at each end.
    return FullSpeed * FloatMath::SmoothStep(travel.NormalizedTimePingPong(), 0, Ramp);
}

void Bob(Entity country) {
    constexpr float Depth = 0.25f;
    constexpr float Duration = 0.25f;  // each way

    // The resting place is read afresh for each bob, so a bob must not start while another is
    // running: it would take a lowered position as rest, and the country would sink. UpdateReveal
    // checks for this.
    const Vector3 rest = EntityExtensions::GetTransform(country).Position();
    TweenExtensions::Tween(country)
        .MoveTo(Duration, rest + Axis::Down * Depth, Easing::SmoothStart2Stop2)
        .MoveTo(Duration, rest, Easing::SmoothStart2Stop2)
        .Start();
}

}  // namespace

void TravelSystem::Awake() {
    ReplacePlaceholders();

    const std::vector<Entity> countries = GetCountries();
    // With fewer than two countries there is nothing to travel between, so this leaves before the
    // context's countries are set or any travel starts.
    if (countries.size() < 2) {
        Log::Error("The map needs two countries to travel between");
        CustomSceneManager::LoadNextLevel();
        return;
    }
    // The list is in level order. With none missing, the last entry is the next level's country
    // and the one before it the completed level's.
    const Entity start = countries[countries.size() - 2];
    const Entity end = countries.back();
    end.AddComponent<ShowCountryNameComp>();
    start.AddComponent<ShowCountryNameComp>();
    Log::Info("Start: " + start.ToString());
    Log::Info("End: " + end.ToString());

    // On the last level the list ends with the current level's own country, so the end is the
    // completed one and no travel is started.
    context->completedCountry = context->lastLevel ? end : start;
    context->nextCountry = end;
    if (context->lastLevel) context->confetties->SetActive(true);
    DressCountries(countries);
    PlantFlag();

    const Vector3 park = ParkPosition(context->completedCountry);
    for (int i : *mapCharacterFilter) {
        mapCharacterFilter->Get2(i).transform->SetPosition(park);
        if (!context->lastLevel) StartTravel(mapCharacterFilter->GetEntity(i));
    }
    AttachCameras(park);
}

void TravelSystem::Update() {
    for (int i : *characterMovementFilter) UpdateTravel(i);
    for (int i : *newCompletedCountryFilter) UpdateReveal(i);
}

// Points lie along the straight line, each pushed sideways by a smooth random curve. A distance of
// 30 gives 60 points and a curve size of 60 / 15 = 4. Both counts are at least 2, which keeps the
// division by count - 1 valid and lets StartTravel use the first two points.
std::vector<Vector3> TravelSystem::GetPath(Vector3 startPos, Vector3 endPos, int seed) {
    constexpr float PointsPerUnit = 2;
    constexpr int PointsPerBend = 15;
    constexpr float MaxWander = 2.5f;

    // Seeding comes before the curve is made, so that the same seed gives the same bends.
    Random::Shared().SetSeed(seed);
    const int count = std::max(2, TruncateToInt(PointsPerUnit * Distance(startPos, endPos)));
    SmoothRandom curve(std::max(2, count / PointsPerBend), -MaxWander, MaxWander);
    // With no wander at either end, the road starts and finishes exactly on the given positions.
    curve.SetEnds(0);
    // A quarter turn about the vertical axis gives the direction across the road.
    const Vector3 side = Normalized(Quaternion::Euler(0, 90, 0) * (endPos - startPos));

    std::vector<Vector3> path;
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(count - 1);
        path.push_back(Lerp(startPos, endPos, t) + side * curve.Sample(t, Easing::SmoothStart2Stop2));
    }
    return path;
}

std::vector<Entity> TravelSystem::GetCountries() {
    // A reference, so the level chosen below is also written back to the scene manager.
    int& currentLevel = CustomSceneManager::currentLevel;
    // Opened without a level, as in development, the map shows its last travel.
    if (currentLevel < 0) currentLevel = std::max(map->NumberOfLevels() - 2, -1);

    // Levels count from zero. With 10 levels and current level 3, levels 0 to 4 are taken; at
    // level 9 the limit is 10, as no next one exists.
    const int count = std::min(map->NumberOfLevels(), currentLevel + 2);
    std::vector<std::string> names;
    for (int level = 0; level < count; ++level) names.push_back(map->levels[level].flagName);
    std::vector<Entity> countries(count, Entity::Null);
    const int found = FindCountries(countries, names);

    for (int level = 0; level < count; ++level) {
        if (countries[level].IsNull()) {
            Log::Warning(names[level]);
        } else {
            countries[level].GetComponent<CountryComp>().flagTexture = map->levels[level].flagSprite;
        }
    }
    // Erasing keeps the order of the rest, which Awake and DressCountries depend on.
    if (found < count) std::erase(countries, Entity::Null);
    return countries;
}

int TravelSystem::FindCountries(std::span<Entity> results, std::span<const std::string> names) const {
    int found = 0;
    for (int i : *countryFilter) {
        const std::string& countryName = countryFilter->Get1(i).name;
        // The search stops at the first equal name, so if a name is listed twice, its later slot
        // stays null.
        const auto match = std::ranges::find_if(
            names, [&](const std::string& name) { return Unicode::EqualsIgnoringCase(name, countryName); });
        if (match == names.end()) continue;

        Entity& slot = results[match - names.begin()];
        if (slot.IsNull()) ++found;  // two countries of one name count once
        // A later country of the same name replaces the earlier one, unless every slot was already
        // filled and the loop has ended.
        slot = countryFilter->GetEntity(i);
        if (found == std::ssize(names)) break;
    }
    return found;
}

// The zero radius matches the one that a new NewCompletedCountryComp starts from, so the spread
// begins at nothing.
void TravelSystem::SetupEffectMaterial(const CountryComp& countryComp, Material& m) {
    SetFlag(countryComp, m);
    m.SetFloat("_Radius", 0);
}

// Each character is created from the current one and takes the placeholder's parent and local
// pose. The parent is set first, because the local values are relative to it, and the placeholder
// is destroyed last, once its pose has been read.
void TravelSystem::ReplacePlaceholders() {
    constexpr float StillPoseTime = 0.25f;  // of the running cycle

    for (int i : *mapCharacterFilter) {
        const Transform& placeholder = mapCharacterFilter->Get2(i).transform->GetChild(0);
        const Entity character =
            SceneObjectEntity::CreateEntity(*world, *CharacterManager::Instance()->GetCurrentCharacterEntity());
        Transform& transform = EntityExtensions::GetTransform(character);
        transform.SetParent(placeholder.Parent());
        transform.SetLocalPosition(placeholder.LocalPosition());
        transform.SetLocalRotation(placeholder.LocalRotation());
        transform.SetLocalScale(placeholder.LocalScale());
        mapCharacterFilter->Get1(i).characterEntity = character;

        Animator& animator = AnimatorOf(character);
        animator.Play(AnimationConstants::RunningState, 0, StillPoseTime);
        // Holds the running animation still at the chosen pose until UpdateTravel raises the
        // speed.
        animator.speed = 0;
        SceneObjectEntity::Of(placeholder.GetSceneObject()).entity.Destroy();
    }
}

// Countries before the completed one get their full flag at once, and the completed one gets it as
// a spreading reveal. The loop stops there, so the next country stays undressed until the walk
// ends.
void TravelSystem::DressCountries(std::span<const Entity> countries) {
    for (const Entity country : countries) {
        if (country == context->completedCountry) break;

        const CountryComp& comp = country.GetComponent<CountryComp>();
        // Each country needs a copy of its own, since texture, centre and multiplier differ.
        const std::shared_ptr<Material> material = context->completedCountryMaterial->Copy();
        SetFlag(comp, *material);
        comp.meshRenderer->SetSharedMaterial(material);
    }
    StartReveal(context->completedCountry, *context->newlyCompletedCountryMaterial, CompletedRevealAcceleration, false);
}

void TravelSystem::StartReveal(Entity country, const Material& look, float radiusAcceleration, bool hoverEffect) {
    const CountryComp& comp = country.GetComponent<CountryComp>();
    const std::shared_ptr<Material> material = look.Copy();
    SetupEffectMaterial(comp, *material);
    comp.meshRenderer->SetSharedMaterial(material);
    // The component and the renderer share this one material, so the radius that UpdateReveal sets
    // shows on the country.
    country.AddComponent<NewCompletedCountryComp>() = {.material = material,
                                                       .radiusSpeed = RevealSpeed,
                                                       .radiusAcceleration = radiusAcceleration,
                                                       .hoverEffect = hoverEffect};
}

void TravelSystem::PlantFlag() {
    constexpr float Turn = 15;  // degrees
    constexpr float Delay = 0.5f;
    constexpr float GrowDuration = 0.25f;

    const Entity country = context->completedCountry;
    const Entity flag = SceneObjectEntity::CreateEntity(*world, *context->mapFlagEntityTemplate, ParkPosition(country),
                                                        Quaternion::Euler(0, Turn, 0));
    MeshRenderer& cloth = *flag.GetComponent<MapFlagComp>().meshRenderer;
    cloth.OwnMaterial()->SetMainTexture(country.GetComponent<CountryComp>().flagTexture);
    // Hidden at zero scale during the wait, the flag is at full size 0.75 seconds after it is
    // planted.
    EntityExtensions::GetTransform(flag).SetLocalScale(Vector3(0));
    TweenExtensions::Tween(flag).Wait(Delay).ScaleTo(GrowDuration, Vector3(1), Easing::SmoothStop2).Start();
}

void TravelSystem::StartTravel(Entity character) {
    constexpr float TravelDuration = 1.5f;

    // The seed comes from the destination's name, so the road to a country bends the same way each
    // time.
    const int seed = RoadSeed(context->nextCountry.GetComponent<CountryComp>().name);
    const std::vector<Vector3> path =
        GetPath(ParkPosition(context->completedCountry), ParkPosition(context->nextCountry), seed);
    const float pathLength = PathMath::GetLength(path);

    const Quaternion lyingFlat = Quaternion::Euler(90, 0, 0);
    const Ref<LineRenderer> road = Scene::Instantiate(context->traveledRoadLine->GetSceneObject(), RoadLift, lyingFlat)
                                       .GetComponent<LineRenderer>();
    FitRoadTexture(*road, pathLength);
    // The road starts without points; UpdateTravel adds one a frame behind the character.
    road->positions.clear();

    character.AddComponent<CharacterMovementComp>() = {.startDelay = Timer(CharacterMovementStartDelay),
                                                       .path = path,
                                                       .timer = Timer(TravelDuration),
                                                       .pathLength = pathLength,
                                                       .lineRenderer = road};
    // Faces the character along the first stretch, so that it needs no turn when the walk begins.
    EntityExtensions::GetTransform(character).SetRotation(Quaternion::LookRotation(path[1] - path[0]));
}

void TravelSystem::AttachCameras(Vector3 position) {
    for (int i : *mapCameraFilter) {
        Transform& camera = *mapCameraFilter->Get2(i).transform;
        Vector3& offset = mapCameraFilter->Get1(i).offset;
        // The offset must be read before the camera moves. A camera authored at (0, 10, -5) with a
        // park at (3, 0, 4) ends up at (3, 10, -1).
        offset = camera.Position();
        camera.SetPosition(position + offset);
    }
}

void TravelSystem::UpdateTravel(int i) {
    CharacterMovementComp& movement = characterMovementFilter->Get3(i);
    if (!movement.startDelay.Update(DTime::deltaTime)) return;

    movement.timer.Update(DTime::deltaTime);
    // Eased time is turned into a distance from the start, and the walker goes over the path anew
    // each frame. The position thus depends on the time alone and gathers no error from frame to
    // frame.
    const float walked = Easing::SmoothStart2Stop2(movement.timer.NormalizedTime()) * movement.pathLength;
    PathWalker walker = PathMath::GetStartWalker(movement.path);
    PathMath::Walk(movement.path, walker, walked);

    StepTo(*characterMovementFilter->Get2(i).transform, walker.currentPosition);
    movement.lineRenderer->positions.push_back(walker.currentPosition + RoadLift);
    // Fitted to the distance walked so far, not to the full length, so the dashes don't stretch
    // while the road grows.
    FitRoadTexture(*movement.lineRenderer, walked);
    AnimatorOf(characterMovementFilter->Get1(i).characterEntity).speed = RunSpeed(movement.timer);

    if (movement.timer.Done()) {
        // This ends the travel, and the movement reference taken above must not be used after it.
        characterMovementFilter->GetEntity(i).RemoveComponent<CharacterMovementComp>();
        StartReveal(context->nextCountry, *context->newUnlockedCountryMaterial, UnlockedRevealAcceleration, true);
    } else {
        MoveCameras(walker.currentPosition);
    }
}

void TravelSystem::MoveCameras(Vector3 position) {
    constexpr float FollowRate = 15;  // times the remaining distance, a second

    for (int i : *mapCameraFilter) {
        Transform& camera = *mapCameraFilter->Get2(i).transform;
        // Moves a share of the remaining way, a quarter at 60 frames a second, so the camera
        // trails softly and slows as it closes in.
        camera.SetPosition(
            Lerp(camera.Position(), position + mapCameraFilter->Get1(i).offset, FollowRate * DTime::deltaTime));
    }
}

void TravelSystem::UpdateReveal(int i) {
    constexpr float MaxRadius = 200;

    NewCompletedCountryComp& reveal = newCompletedCountryFilter->Get1(i);
    // The radius is shown before it grows, so the first frame draws it at zero.
    reveal.material->SetFloat("_Radius", reveal.radius);
    reveal.radiusSpeed += reveal.radiusAcceleration * DTime::deltaTime;
    reveal.radius = std::min(reveal.radius + reveal.radiusSpeed * DTime::deltaTime, MaxRadius);

    const Entity country = newCompletedCountryFilter->GetEntity(i);
    // Waiting until the country has no tween lets each bob finish before the next. Bobbing goes on
    // after the radius has reached its limit.
    if (reveal.hoverEffect && !country.HasComponent<TweenComp>()) Bob(country);
}

}  // namespace BroltGame::Map
