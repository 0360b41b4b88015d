// How each component type is stored. A wrong or missing base changes that silently, so here it fails the build.

#include <tuple>
#include <type_traits>
#include <utility>

#include "ecs/DebugNameComp.h"
#include "ecs/selftest/CustomResetTest.h"
#include "ecs/selftest/EntityOperationsTest.h"
#include "ecs/selftest/FilterValueTest.h"
#include "game/level/camera/FollowerCamComp.h"
#include "game/level/cameratest/CameraPositionAdjustmentSystem.h"
#include "game/level/cameratest/CameraShakeComp.h"
#include "game/level/carriers/CharacterComp.h"
#include "game/level/carriers/PlayerComp.h"
#include "game/level/collectibles/ClickableButtonEffectSystem.h"
#include "game/level/collectibles/CollectibleSystem.h"
#include "game/level/collectibles/CollectibleUISystem.h"
#include "game/level/cutting/CutFlagPieceSystem.h"
#include "game/level/cutting/CutSystem.h"
#include "game/level/cutting/CutterComp.h"
#include "game/level/cutting/SaveFlagRewardedSystem.h"
#include "game/level/flag/CanvasComp.h"
#include "game/level/flag/FakeFlagComp.h"
#include "game/level/flight/FlyLevelEndSystem.h"
#include "game/level/flight/FlyingPointComp.h"
#include "game/level/flight/LevelEndTargetSystem.h"
#include "game/level/gestures/JoystickInputSystem.h"
#include "game/level/gestures/SwipeInputSystem.h"
#include "game/level/helpers/PropRecords.h"
#include "game/level/jump/CameraCompleteEffectSystem.h"
#include "game/level/jump/JumpGoalComp.h"
#include "game/level/jump/LevelCompleteJumpSystem.h"
#include "game/level/jump/SignSystem.h"
#include "game/level/length/FlagExtensionSystem.h"
#include "game/level/length/FlagExtensionWithPeopleComp.h"
#include "game/level/length/FlagExtensionWithPeopleSystem.h"
#include "game/level/length/OperationComps.h"
#include "game/level/movement/AimAssistSystem.h"
#include "game/level/movement/InputLockComp.h"
#include "game/level/movement/SlideInputSystem.h"
#include "game/level/movement/SplineWalkerComp.h"
#include "game/level/painting/BrushSystem.h"
#include "game/level/painting/CylinderBrushSystem.h"
#include "game/level/painting/PaintEffectComp.h"
#include "game/level/painting/PaintFountainSystem.h"
#include "game/level/painting/PaintSystem.h"
#include "game/level/painting/PainterComp.h"
#include "game/level/painting/PainterIndicatorSystem.h"
#include "game/level/painting/SimplePainterSystem.h"
#include "game/level/periodic/PeriodicRotate.h"
#include "game/level/periodic/PeriodicTranslate.h"
#include "game/level/shared/PrototypeSystem.h"
#include "game/level/stamps/ChoiceGateSystem.h"
#include "game/level/stamps/ComparisonGateSystem.h"
#include "game/level/stamps/ComparisonStampSystem.h"
#include "game/level/stamps/StampComp.h"
#include "game/level/stamps/StampSystem.h"
#include "game/level/targetflag/FlagUIComp.h"
#include "game/level/targetflag/TargetFlagSystem.h"
#include "game/level/track/SplinePositionComp.h"
#include "game/screens/end/EndPopupComps.h"
#include "game/screens/map/CountryComp.h"
#include "game/screens/map/CountryNameSystem.h"
#include "game/screens/map/MapUISystem.h"
#include "game/screens/map/TravelComps.h"
#include "game/screens/selection/LevelSelectionUIComp.h"
#include "game/screens/shop/CharacterContainerComp.h"
#include "game/screens/shop/CharacterPanelComp.h"
#include "game/screens/shop/CharacterUIComp.h"
#include "game/screens/shop/ShopButtons.h"
#include "game/screens/start/StartPopupComps.h"
#include "game/screens/upgrades/UpgradeSystem.h"
#include "game/screens/upgrades/UpgradeUIComp.h"
#include "game/screens/widgets/HudTags.h"
#include "game/screens/widgets/PopupComp.h"
#include "game/screens/widgets/TextComp.h"
#include "game/shell/clicks/ButtonSerialized.h"
#include "scene/binding/TransformComp.h"
#include "scene/contacts/CollisionListenerComp.h"
#include "scene/contacts/TriggerComp.h"
#include "scene/input/RawInputComp.h"
#include "scene/lifetime/CallLaterSystem.h"
#include "scene/lifetime/DestroySystem.h"
#include "scene/objects/AnimatorComp.h"
#include "scene/objects/NavAgentComp.h"
#include "scene/objects/ParentSystem.h"
#include "scene/objects/ParticleComp.h"
#include "scene/objects/RagdollComp.h"
#include "scene/objects/RigidbodyComp.h"
#include "scene/objects/SimpleMeshRenderingSystem.h"
#include "scene/tween/TweenComp.h"

namespace BroltGame {
namespace {

using namespace Brolt::Ecs::Tests;
using namespace BroltPlugins::PeriodicMovement;
using namespace LevelEndComparisonSystem;
using namespace LevelSelection;
using namespace Map;
using namespace TargetFlag;
using namespace TheGame::Character::Components;
using namespace TheGame::Scripts::Character;

// The kinds are told apart by three traits: being a tag, having a reset hook and having a create
// hook. A create hook without a reset hook has no kind here, so such a type fails in whichever
// list it is put.
enum class Storage { Plain, Tag, ResetHook, BothHooks };

// Does its work while being compiled: each use with a type checks that type, and a mismatch stops
// the build with the type named in the message. The result is true in each case that compiles and
// serves only to be counted.
template <Storage storage, class T>
constexpr bool IsStoredAs() {
    // Compared with ==, so it holds in both directions: a type in the tag list must be a tag, and
    // a type in another list must not have become one.
    static_assert(IsTag<T> == (storage == Storage::Tag));
    // Two kinds have this hook. The check for the create hook below is what separates them.
    static_assert(HasResetHook<T> == (storage == Storage::ResetHook || storage == Storage::BothHooks));
    // Catches a type that gains a create hook while listed under ResetHooks: the two checks above
    // still pass for it, and this one does not.
    static_assert(HasCreateHook<T> == (storage == Storage::BothHooks));
    // Asked of every listed type, whatever its kind. A const or reference member, for example,
    // takes copy assignment away and fails here.
    static_assert(std::is_default_constructible_v<T> && std::is_copy_assignable_v<T>);
    // All holders of a tag share one value. Only the map's percentage label means to.
    static_assert(!IsTag<T> || std::is_empty_v<T> || std::is_same_v<T, PercentageUIComp>);
    return true;
}

// Taken for anything that is not a tuple. The 0 then fails the comparison with the expected number
// instead of passing unnoticed.
template <Storage storage, class List>
constexpr int Count = 0;
// Adds 1 for each type, so three types make 1 + 1 + 1 = 3, and the sum is the length of the list
// once all its types have passed. An empty list does not compile, because a fold over + needs at
// least one operand.
template <Storage storage, class... Types>
constexpr int Count<storage, std::tuple<Types...>> = (static_cast<int>(IsStoredAs<storage, Types>()) + ...);

/// A type listed twice would be a repeated base, which does not compile; so no count hides a missing type.
template <class List>
struct Distinct;
// The wrappers are the bases, not the components themselves. That way a component may be final, or
// derive from another one in the list, without disturbing the check.
template <class... Types>
struct Distinct<std::tuple<Types...>> : std::type_identity<Types>... {};

// Joins the lists into one tuple type, in the order given. All of it stands inside decltype, so no
// tuple and no component is ever made.
template <class... Lists>
using Concatenated = decltype(std::tuple_cat(std::declval<Lists>()...));

// clang-format off
using Tags = std::tuple<
    LocalTweenComp, ParentNoRotationSyncComp, ButtonClickedComp, ButtonComp, ClickableEffectComp, CollectibleComp,
    FlagPhysicsComp, JumpEndEventComp, SavedFlagMark, StopSplineWalkerComp, CloseButtonComp, EpicCharacterComp,
    GemTagComp, GoodCharacterComp, LevelNoComp, MusicToggleComp, PercentageUIComp, PolicyButtonComp,
    RareCharacterComp, RestartButtonComp, SelectedPanelComp, ShopButtonComp, ShowCountryNameComp, SoundToggleComp,
    UpgradeSystem::TutorialComp, UpgradeSystem::UpgradeSystem::BonusCollectibleComp, VibrationToggleComp>;

using ResetHooks = std::tuple<
    CollisionListenerComp, TransformComp, TriggerComp, CanvasComp, CutFlagPieceComp>;

using BothHooks = std::tuple<
    OnCollisionEnterEventComp, OnCollisionExitEventComp, TriggerEnteredEventComp, TriggerExitEventComp, TweenComp,
    CameraShakeComp>;

using Plain = std::tuple<
    // Of the ECS and its self-test.
    CustomResetTest::Comp1, DebugNameComp, EntityOperationsTest::NumberComp1, FilterValueTest::Comp1,
    FilterValueTest::Comp2, FilterValueTest::Comp3, FilterValueTest::Comp4, FilterValueTest::Comp5,
    FilterValueTest::Comp6,
    // Of the scene layer.
    AnimatorComp, CallLaterComp, DestroyLaterComp, DestroyOutOfScreenComp, NavAgentComp, ParentComp,
    ParentTransformComp, ParticleComp, RagdollComp, RawInputComp, RigidbodyComp, SimpleMeshRendererComp,
    // Of a level.
    AdditionComp, AimAssistComp, BakedSkinnedMeshComp, BrushComp, CameraCompleteEffectComp, CameraCustomOffset,
    CamPosAdjustComp, CamPosAdjustTargetComp, CharacterComp, CharacterHandIKComp, ChoiceGateComp, CollectedComp,
    CollectibleUIComp, ComparisonGateComp, ComparisonGateSystem::ActivatedComp, ComparisonStampComp,
    ComparisonStampSystem::ActivatedComp, CutterComp, CutterTransformComp, CylinderBrushComp, EndTargetComp,
    FakeFlagComp, FallingFlagComp, FlagExtensionComp, FlagExtensionSystem::FlyingComp, FlagExtensionWithPeopleComp,
    FlagExtensionWithPeopleSystem::CharacterOrderInfoComp, FlagExtensionWithPeopleSystem::CollectedComp,
    FlagRewardedCountDown, FlagUIComp, FlyComp, FlyGoalComp, FlyingPointComp, FlyLevelEndSystem::FallComp,
    FlyLevelEndSystem::FlyComp, FollowerCamComp, FollowerCamTargetComp, HangingPipeComp, InputLockComp,
    JoystickInputComp, JumpGoalComp, LevelCompleteJumpComp, MultiplicationComp, OperationEffectComp,
    PaintEffectComp, PainterComp, PainterPositionIndicatorComp, PaintFountainComp, PaintSystem::PaintStartedComp,
    PeriodicRotateComp, PeriodicTranslateComp, PlayerComp, PrototypeSystem::LevelCompleteComp,
    PrototypeSystem::LevelFailedComp, SaveFlagRewardedComp, ShowCutRestoreRewardedEvent, SignComp,
    SimplePainterComp, SlideInputComp, SplinePositionComp, SplineWalkerComp, StampComp, StampSystem::ActivatedComp,
    StarContainerComp, SubtractionComp, SwipeEventComp, TargetFlagGateComp, WaveEffectParamComp,
    // Of the screens.
    CharacterContainerComp, CharacterMenuRewardedDiamondComp, CharacterMovementComp, CharacterPanelComp,
    CharacterRewardedUIComp, CharacterUIComp, ChooseFlagComp, ContinueButtonComp, CountryComp,
    LevelCharacterBarComp, LevelSelectionUIComp, MapCameraComp, MapCharacterComp, MapFlagComp,
    NewCompletedCountryComp, PopupButtonComp, PopupComp, RewardedGemComp, RichTextComp, RichTextUIComp,
    SkipRewardedComp, StartPopupContinueComp, TextComp, ToggleComp, UnlockRandomComp, UpgradeSystem::UpgradeUIComp>;
// clang-format on

static_assert(27 == Count<Storage::Tag, Tags>);
// The numbers are written out by hand, so a type that drops out of a list, say in a merge, fails
// the build rather than going unchecked. Adding one means raising its list's number and the total
// below.
static_assert(5 == Count<Storage::ResetHook, ResetHooks>);
// A type that loses its create hook but keeps the reset hook fails in this list and belongs in the
// one before.
static_assert(6 == Count<Storage::BothHooks, BothHooks>);
// A component without any special base ends up here, as all three traits are false for it. So a
// type that loses such a base by mistake fails in its old list, and should get the base back
// rather than be moved here.
static_assert(115 == Count<Storage::Plain, Plain>);
// 27 + 5 + 6 + 115. Moving a type from one list to another changes two of the numbers above and
// leaves this one alone. The lists are all that is counted: a component named in none of them is
// not noticed.
static_assert(153 == std::tuple_size_v<Concatenated<Tags, ResetHooks, BothHooks, Plain>>);
// The size is of no interest, but asking for it forces the compiler to build the class and so to
// reject a repeated base; merely naming the type would not. Without this, writing one plain type
// twice in place of another would still give 115.
static_assert(sizeof(Distinct<Concatenated<Tags, ResetHooks, BothHooks, Plain>>) > 0);

}  // namespace
}  // namespace BroltGame
