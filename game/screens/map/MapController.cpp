/*
 * Sets up the map scene and decides whether it is shown at all. The systems share one Context,
 * owned by the controller and injected by pointer. Those that move things or take clicks sit in
 * one group, which WaitSystem holds back at the start.
 */
#include "game/screens/map/MapController.h"

#include "ecs/DTime.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "game/screens/map/CountryNameSystem.h"
#include "game/screens/map/MapUISystem.h"
#include "game/screens/map/TravelSystem.h"
#include "game/shell/clicks/UIEventSystem.h"
#include "game/shell/flow/CustomSceneManager.h"
#include "scene/binding/LevelLoadingSystem.h"
#include "scene/tween/TweenSystem.h"

namespace BroltGame::Map {
namespace {

constexpr int AfterWaitGroup = 2;
constexpr int BehindOtherUI = -1;

}  // namespace

void MapController::Context::Fields(FieldVisitor& field) {
    field.Required("mapFlagEntityTemplate", mapFlagEntityTemplate);
    field.Required("traveledRoadLine", traveledRoadLine);
    field.Required("completedCountryMaterial", completedCountryMaterial);
    field.Required("newlyCompletedCountryMaterial", newlyCompletedCountryMaterial);
    field.Required("newUnlockedCountryMaterial", newUnlockedCountryMaterial);
    field.Required("nameContainer", nameContainer);
    field.Required("nameEntityTemplate", nameEntityTemplate);
    field.Required("confetties", confetties);
}

void MapController::WaitSystem::Awake() { manager->DisableSystems(AfterWaitGroup); }

void MapController::WaitSystem::Update() {
    if (!waitTimer.Update(DTime::deltaTime)) return;
    // The wait happens once, so the system switches itself off before it releases the group.
    active = false;
    manager->EnableSystems(AfterWaitGroup);
}

void MapController::Fields(FieldVisitor& field) {
    field.Required("context", context);
    field.Required("mapMono", mapMono);
}

void MapController::AddSystems() {
    // Levels count from 0. With 20 on the map the last is 19: level 19 still shows the map, marked
    // as the last, while level 20 goes straight on to the next level and adds no systems.
    const int lastMappedLevel = mapMono->NumberOfLevels() - 1;
    if (CustomSceneManager::currentLevel > lastMappedLevel) {
        CustomSceneManager::LoadNextLevel();
        return;
    }
    if (CustomSceneManager::currentLevel == lastMappedLevel) {
        Log::Info("LAST LEVEL");
        context.lastLevel = true;
    }

    systemManager.AddSystem<LevelLoadingSystem>();
    systemManager.AddSystem<WaitSystem>();
    systemManager.AddSystem<TravelSystem>(AfterWaitGroup);
    systemManager.AddSystem<MapUISystem>(AfterWaitGroup);
    systemManager.AddSystem<TweenSystem>(AfterWaitGroup);
    // Outside the waiting group, so the country names are already in place while the map is held
    // still.
    systemManager.AddSystem<CountryNameSystem>();
    systemManager.AddSystem<UIEventSystem>(AfterWaitGroup);
}

void MapController::OnInject() {
    systemManager.Inject(mapMono.Get());
    systemManager.Inject(&context);
    // Puts the labels behind canvases whose order is 0 or more.
    context.nameContainer->GetSceneObject().GetComponent<Canvas>()->sortingOrder = BehindOtherUI;
}

}  // namespace BroltGame::Map
