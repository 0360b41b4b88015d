/*
 * Checks that a level has what play needs, lists the level's systems in order and hands them the
 * objects they share. OnValidate searches everything under the controller's root and throws on the
 * first missing field. OnInject looks much of this up again and dereferences it without a check,
 * so it needs a level that has passed OnValidate. A new required field therefore belongs in
 * FirstMissing as well as where it is used.
 */
#include "game/LevelController.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/FieldVisitor.h"
#include "engine/scene/Scene.h"
#include "game/level/camera/FollowerCameraSystem.h"
#include "game/level/carriers/CharacterSystem.h"
#include "game/level/collectibles/ClickableButtonEffectSystem.h"
#include "game/level/collectibles/CollectibleSystem.h"
#include "game/level/comparison/LevelCompleteComparisonSystem.h"
#include "game/level/comparison/StampPenaltySystem.h"
#include "game/level/cutting/CutFlagPieceSystem.h"
#include "game/level/cutting/SaveFlagRewardedSystem.h"
#include "game/level/flag/FlagMeshSystem.h"
#include "game/level/flight/FlySystem.h"
#include "game/level/flight/LevelEndTargetSystem.h"
#include "game/level/jump/CameraCompleteEffectSystem.h"
#include "game/level/jump/JumpGoalSystem.h"
#include "game/level/jump/SignSystem.h"
#include "game/level/length/FlagExtensionSystem.h"
#include "game/level/length/FlagExtensionWithPeopleSystem.h"
#include "game/level/length/OperationSystem.h"
#include "game/level/movement/AimAssistSystem.h"
#include "game/level/movement/InputSystem.h"
#include "game/level/movement/PlayerSplineMovementSystem.h"
#include "game/level/painting/BrushSystem.h"
#include "game/level/painting/CylinderBrushSystem.h"
#include "game/level/painting/PaintFountainSystem.h"
#include "game/level/painting/PaintSystem.h"
#include "game/level/painting/PainterIndicatorSystem.h"
#include "game/level/painting/SimplePainterSystem.h"
#include "game/level/periodic/PeriodicTransformationSystem.h"
#include "game/level/shared/PrototypeSystem.h"
#include "game/level/stamps/ChoiceGateSystem.h"
#include "game/level/stamps/ComparisonGateSystem.h"
#include "game/level/stamps/ComparisonStampSystem.h"
#include "game/level/stamps/StampSystem.h"
#include "game/level/targetflag/TargetFlagSystem.h"
#include "game/level/track/RoadFixSystem.h"
#include "game/screens/end/GameUISystem.h"
#include "game/screens/start/StartPopupUISystem.h"
#include "game/screens/upgrades/UpgradeSystem.h"
#include "game/shell/clicks/UIEventSystem.h"
#include "scene/binding/LevelLoadingSystem.h"
#include "scene/contacts/CollisionSystem.h"
#include "scene/contacts/TriggerSystem.h"
#include "scene/input/RawInputSystem.h"
#include "scene/lifetime/CallLaterSystem.h"
#include "scene/lifetime/DestroySystem.h"
#include "scene/tween/TweenSystem.h"

namespace BroltGame {
namespace {

// One gate with `singleGate` false is enough; a level without gates offers no second flag.
bool OffersSecondFlag(const SceneObject& scene) {
    return std::ranges::any_of(scene.GetComponentsInChildren<TargetFlag::TargetFlagGateSerialized>(),
                               [](const auto& gate) { return !gate->t.singleGate; });
}

/// The field that a level lacks; empty when it has all.
std::string_view FirstMissing(const SceneObject& scene, Ref<TemplateReferences> templates) {
    // Judges by the same FindStart that OnInject later uses to fill SplineData, so both agree on
    // what counts as a start.
    if (!SplineData::FindStart(scene.GetComponentsInChildren<SplineCurve>())) return "startSpline";

    const auto authored = scene.GetComponentInChildren<LevelSettingsMono>();
    if (!authored || !authored->levelSettings.flag) return "flag";
    // `flag` is needed in every level, `flag1` only where the player chooses, and `flag2` only if
    // some gate offers it as well. A level with `chooseYourFlag`, a `flag1` and nothing but single
    // gates passes without `flag2`. The search through the gates stands last in its condition, so
    // it runs only when `flag2` is really absent.
    if (authored->levelSettings.chooseYourFlag && !authored->levelSettings.flag1) return "flag1";
    if (authored->levelSettings.chooseYourFlag && !authored->levelSettings.flag2 && OffersSecondFlag(scene))
        return "flag2";

    // Null templates are reported under the name of the controller's own field; otherwise the
    // templates name what they lack themselves, and an empty answer means that the level is
    // complete.
    return templates ? templates->FirstMissing() : "templateReferences";
}

}  // namespace

void LevelController::Fields(FieldVisitor& field) { field("templateReferences", templateReferences); }

void LevelController::OnValidate() {
    // Starts from the root because the splines, the settings and the gates need not lie below the
    // controller.
    const SceneObject& scene = GetTransform().Root().GetSceneObject();
    const std::string missing(FirstMissing(scene, templateReferences));
    if (!missing.empty()) throw std::invalid_argument("the level " + scene.name + " has no " + missing);
}

// Steering comes before movement, and movement before all that acts on the flag; the flag's mesh follows those.
// Contacts are gathered after the gameplay, which sees them a frame later; a result is served in the frame of its
// request.
void LevelController::AddSystems() {
    // One Add call gives a single group to all its systems. The rows below therefore break
    // wherever the group changes, even where the systems belong together.
    constexpr int Always = GenericSystemGroup;
    constexpr int InPlay = GameSystemGroup;
    constexpr int FromStartScreen = GameAndStartPopupSystemGroup;

    Add<LevelLoadingSystem, CallLaterSystem, RawInputSystem, SlideInputSystem>(Always);
    Add<StartPopupUISystem, TargetFlag::TargetFlagSystem, UpgradeSystem::UpgradeSystem>(FromStartScreen);
    // InputSystem has to stay above PlayerSplineMovementSystem in the row after next, or the
    // movement would use the steering of the frame before.
    Add<SaveFlagRewardedSystem, RoadFixSystem, CharacterSystem, InputSystem>(InPlay);
    // Has a row to itself only for its group. Merging it into the earlier row of that group would
    // move it ahead of the input.
    Add<FollowerCameraSystem>(FromStartScreen);
    Add<PlayerSplineMovementSystem, PaintSystem, SimplePainterSystem>(InPlay);
    Add<ChoiceGateSystem, StampPenaltySystem, StampSystem, ComparisonStampSystem, ComparisonGateSystem>(InPlay);
    Add<BroltPlugins::PeriodicMovement::PeriodicTransformationSystem, CutSystem, OperationSystem>(InPlay);
    Add<BrushSystem, CylinderBrushSystem, PaintFountainSystem>(InPlay);
    Add<FlagExtensionSystem, FlagExtensionWithPeopleSystem, LevelEndTargetSystem>(InPlay);
    // A system that changes the flag belongs above this row; placed below it, its change would
    // reach the mesh a frame late.
    Add<FlagMeshSystem>(FromStartScreen);
    Add<CutFlagPieceSystem, PainterIndicatorSystem, JumpGoalSystem, SignSystem>(InPlay);
    Add<CollectibleSystem, AimAssistSystem, CameraCompleteEffectSystem, LevelCompleteJumpSystem>(InPlay);
    Add<LevelEndComparisonSystem::LevelCompleteComparisonSystem, CollectibleUISystem>(InPlay);
    Add<FlyLevelEndSystem, FlySystem>(InPlay);
    Add<ClickableButtonEffectSystem>(Always);
    // Moving this row above the gameplay would let systems see contacts in the frame in which they
    // arise, and so change their timing.
    Add<CollisionSystem, TriggerSystem>(InPlay);
    Add<TweenSystem, DestroySystem, PrototypeSystem, UIEventSystem>(Always);
    Add<GameUISystem>(InPlay);
}

void LevelController::OnInject() {
    const auto splines = Scene::FindObjectsOfType<SplineCurve>();

    // A plain pointer into the component found in the scene: nothing here keeps that component
    // alive, so it must last as long as the systems use the settings.
    systemManager.Inject(&Scene::FindObjectOfType<LevelSettingsMono>()->levelSettings);
    systemManager.Inject(levelState);
    // `&*` turns the reference into a plain pointer, and a null one must not get this far.
    systemManager.Inject(&*templateReferences);
    // Built here and held by a shared pointer, unlike the settings, which stay the property of
    // their component. The start is picked from the very list that is stored beside it.
    systemManager.Inject(std::make_shared<SplineData>(
        SplineData{SplineData::FindStart(splines), splines, Scene::FindObjectsOfType<SplineMesh>()}));
    // Takes its material from the templates, so these must be set before the injection.
    systemManager.Inject(std::make_shared<FlagComparer>(templateReferences->blitWithFlipMaterial));
}

}  // namespace BroltGame
