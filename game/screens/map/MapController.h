#pragma once

#include <memory>

#include "engine/render/LineRenderer.h"
#include "engine/scene/RectTransform.h"
#include "framework/Timer.h"
#include "game/screens/map/MapMono.h"
#include "scene/binding/EasyLevelController.h"

namespace BroltGame::Map {

/// The world map between two levels: the character walks from the country just played to the next one.
class MapController final : public EasyLevelController {
public:
    struct Context {
        Ref<SceneObject> mapFlagEntityTemplate;
        Ref<LineRenderer> traveledRoadLine;
        std::shared_ptr<Material> completedCountryMaterial;
        std::shared_ptr<Material> newlyCompletedCountryMaterial;
        std::shared_ptr<Material> newUnlockedCountryMaterial;
        Ref<RectTransform> nameContainer;
        Ref<SceneObject> nameEntityTemplate;
        Ref<SceneObject> confetties;

        // Found as the scene wakes; they stay null on a map that lacks its countries.
        Entity completedCountry = Entity::Null;
        Entity nextCountry = Entity::Null;
        /// The level just played is the map's last, so there is nowhere to travel.
        bool lastLevel = false;

        void Fields(FieldVisitor& field);
    };

    /// Holds the map still for a moment, so that the player has seen it before anything moves.
    class WaitSystem final : public System {
    public:
        void Awake() override;
        void Update() override;

    private:
        Timer waitTimer{0.5f};
    };

    Context context;
    Ref<MapMono> mapMono;

    void Fields(FieldVisitor& field) override;

private:
    void AddSystems() override;
    void OnInject() override;
};

}  // namespace BroltGame::Map
