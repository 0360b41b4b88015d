#pragma once

#include <string>
#include <vector>

#include "ecs/Filter.h"
#include "ecs/System.h"
#include "engine/ui/Text.h"
#include "game/screens/map/CountryComp.h"
#include "game/screens/map/MapController.h"

namespace BroltGame::Map {

/// The country gets a name label.
struct ShowCountryNameComp : IComponentIgnoreData {};

/// Keeps a name label on the screen over the park point of each marked country.
class CountryNameSystem final : public System {
public:
    struct VisibleCounties {
        Vector3 pos;
        std::string name;
    };

    struct CountryName {
        Ref<Transform> transform;
        Ref<Text> text;
    };

    void Awake() override;
    void Update() override;

private:
    void Fields(Injector& fill) override { fill(countryFilter, context); }

    void FindVisibleCountries(const Camera& camera);

    Filter<CountryComp, ShowCountryNameComp>* countryFilter = nullptr;
    MapController::Context* context = nullptr;
    DynamicArray<VisibleCounties> visibleCountries;
    std::vector<CountryName> names;
};

}  // namespace BroltGame::Map
