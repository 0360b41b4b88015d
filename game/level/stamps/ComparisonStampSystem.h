/*
 * Holds what a comparing station needs and the state it has while at work. A station is found
 * through three filters in turn: all stations for setup and the target picture, those just entered
 * for the comparison, and those with an ActivatedComp for printing. That component is added on
 * entry and removed after the last unit, so its presence is what marks a station as working.
 */
#pragma once

#include "ecs/Filter.h"
#include "ecs/System.h"
#include "engine/ui/Image.h"
#include "game/level/comparison/FlagComparer.h"
#include "game/level/stamps/Stamping.h"
#include "scene/binding/TransformComp.h"
#include "scene/contacts/TriggerComp.h"

namespace BroltGame::Components {

struct ComparisonStampComp {
    std::shared_ptr<Material> truePaintMaterial;
    std::shared_ptr<Material> falsePaintMaterial;
    // Shows the flag to be matched; it is set again in every update that finds a flag, since the
    // target can change during the level.
    Ref<Image> targetImage;
    /// The head, which moves between the two positions.
    Ref<Transform> stampTransform;
    // Neither position is among the visited fields. Both are world positions, measured in Awake
    // from where the head and the station stand.
    Vector3 stampUpPos;
    Vector3 stampDownPos;

    void Fields(FieldVisitor& field);
};

}  // namespace BroltGame::Components

namespace BroltGame::SerializedComponents {

class ComparisonStampSerialized final : public SerializedValue<ComparisonStampComp> {};

}  // namespace BroltGame::SerializedComponents

namespace BroltGame::Systems {

/// Compares the flag as it enters a station, and stamps each unit as passed or failed.
class ComparisonStampSystem final : public System {
public:
    struct ActivatedComp {
        // The index of the next unit to print, and so also the number already printed.
        int counter = 0;
        // One value for each unit at the time of entry, indexed by unit. It is not extended if the
        // flag grows afterwards.
        std::vector<float> similarities;
    };

    // The lane into which the player is locked on entry, the same for all these stations.
    static constexpr float InputLockX = 0;

    void Awake() override;
    void Update() override;

private:
    void Fields(Injector& fill) override {
        fill(stampFilter, triggeredStampFilter, activatedStampFilter, fakeFlagFilter, levelSettings, flagComparer,
             levelState);
    }
    void ShowTarget();
    void Print(const ComparisonStampComp& stamp, ActivatedComp& progress, const Stamping::Units& units);

    Filter<ComparisonStampComp, TransformComp>* stampFilter = nullptr;
    Filter<ComparisonStampComp, TriggerEnteredEventComp, TransformComp>* triggeredStampFilter = nullptr;
    Filter<ComparisonStampComp, ActivatedComp>* activatedStampFilter = nullptr;
    // Only the first match is used, as the flag and its canvas.
    Filter<FakeFlagComp, CanvasComp>* fakeFlagFilter = nullptr;
    LevelSettings* levelSettings = nullptr;
    FlagComparer* flagComparer = nullptr;
    LevelState* levelState = nullptr;
};

}  // namespace BroltGame::Systems
