#pragma once

#include <span>
#include <string>
#include <vector>

#include "ecs/Filter.h"
#include "ecs/System.h"
#include "game/screens/map/CountryComp.h"
#include "game/screens/map/MapController.h"
#include "game/screens/map/TravelComps.h"
#include "scene/binding/TransformComp.h"

namespace BroltGame::Map {

/// Dresses the countries played so far in their flags, and walks the character on to the next one.
class TravelSystem final : public System {
public:
    static constexpr float CharacterMovementStartDelay = 1;  // seconds

    void Awake() override;
    void Update() override;

    /// A road that wanders to either side of the straight line. Reseeds the shared generator.
    static std::vector<Vector3> GetPath(Vector3 startPos, Vector3 endPos, int seed);

private:
    void Fields(Injector& fill) override {
        fill(mapCameraFilter, mapCharacterFilter, characterMovementFilter, countryFilter, newCompletedCountryFilter,
             map, context);
    }

    /// The countries of the levels from the first to the next one, each given its flag. A missing one is left out.
    std::vector<Entity> GetCountries();
    /// Fills the slot of each name that a country has; gives how many were found.
    int FindCountries(std::span<Entity> results, std::span<const std::string> names) const;
    static void SetupEffectMaterial(const CountryComp& countryComp, Material& m);

    void ReplacePlaceholders();
    void DressCountries(std::span<const Entity> countries);
    static void StartReveal(Entity country, const Material& look, float radiusAcceleration, bool hoverEffect);
    void PlantFlag();
    void StartTravel(Entity character);
    void AttachCameras(Vector3 position);

    void UpdateTravel(int i);
    void MoveCameras(Vector3 position);
    void UpdateReveal(int i);

    Filter<MapCameraComp, TransformComp>* mapCameraFilter = nullptr;
    Filter<MapCharacterComp, TransformComp>* mapCharacterFilter = nullptr;
    Filter<MapCharacterComp, TransformComp, CharacterMovementComp>* characterMovementFilter = nullptr;
    Filter<CountryComp, TransformComp>* countryFilter = nullptr;
    Filter<NewCompletedCountryComp>* newCompletedCountryFilter = nullptr;
    MapMono* map = nullptr;
    MapController::Context* context = nullptr;
};

}  // namespace BroltGame::Map
