/*
 * Keeps a pool of labels, one per marked country, and hands them out afresh on each frame. Update
 * first collects the countries near the view, then gives the first labels their positions and
 * names and switches the rest off.
 */
#include "game/screens/map/CountryNameSystem.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UI.h"
#include "game/screens/widgets/TextComp.h"
#include "game/shell/localization/LocalizationManager.h"
#include "scene/binding/EntityExtensions.h"
#include "scene/binding/SceneObjectEntity.h"

namespace BroltGame::Map {
namespace {

/// A label reaches into the view while its point is still outside.
bool IsNearView(float viewportCoordinate) {
    // Half a view on each side, so coordinates from -0.5 to 1.5 pass.
    constexpr float Margin = 0.5f;
    return viewportCoordinate >= -Margin && viewportCoordinate <= 1 + Margin;
}

}  // namespace

void CountryNameSystem::Awake() {
    const int count = countryFilter->NumberOfEntities();
    // Room for every marked country, so the list holds even when all are in view. Both it and the
    // labels are counted once, here.
    visibleCountries = DynamicArray<VisibleCounties>(count);
    for (int i = 0; i < count; ++i) {
        const Entity label = SceneObjectEntity::CreateEntityPooled(*world, *context->nameEntityTemplate);
        Transform& transform = EntityExtensions::GetTransform(label);
        transform.SetParent(context->nameContainer, false);
        transform.SetLocalScale(Vector3(1));
        transform.GetSceneObject().SetActive(false);
        names.push_back({&transform, label.GetComponent<TextComp>().text});
    }
}

void CountryNameSystem::Update() {
    const Camera& camera = *Camera::Main();
    FindVisibleCountries(camera);

    for (int i = 0; i < std::ssize(names); ++i) {
        // A label belongs to no fixed country, so its place and text are rewritten on each frame.
        // With 3 of 10 countries in view, labels 0 to 2 are shown and 3 to 9 are off.
        const bool shown = i < visibleCountries.numberOfItems;
        names[i].transform->GetSceneObject().SetActive(shown);
        if (!shown) continue;

        const Vector2 screenPoint(camera.WorldToScreenPoint(visibleCountries[i].pos));
        // The container has its own coordinates, so the world point goes through screen space to
        // reach them.
        const Vector2 localPoint = Engine::UI::ScreenPointToLocalPoint(*context->nameContainer, screenPoint);
        names[i].transform->SetLocalPosition({localPoint, 0});
        names[i].text->text = visibleCountries[i].name;
    }
}

void CountryNameSystem::FindVisibleCountries(const Camera& camera) {
    // Only the count is reset; the entries are refilled from the start.
    visibleCountries.numberOfItems = 0;
    for (int i : *countryFilter) {
        const CountryComp& country = countryFilter->Get1(i);
        const Vector3 park = country.parkPosition->Position();
        const Vector3 viewport = camera.WorldToViewportPoint(park);
        if (IsNearView(viewport.x) && IsNearView(viewport.y)) {
            visibleCountries.Add() = {park, "." + LocalizationManager::GetText(country.name)};
        }
    }
}

}  // namespace BroltGame::Map
