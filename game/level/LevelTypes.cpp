/*
 * Ties the name that content uses for each level wrapper or behaviour to the C++ type behind it.
 * The names are plain strings, so the compiler can't check them: renaming a class leaves content
 * working as long as its string stays, while changing a string cuts off the content that still
 * uses the old one. Here each string is the bare class name, without its namespace. A new level
 * type needs both its header above and a line in the list below. The function keeps no state of
 * its own; all that it learns goes into the `types` passed in.
 */
#include "game/level/LevelTypes.h"

#include "game/level/camera/CameraHelpers.h"
#include "game/level/camera/FollowerCamComp.h"
#include "game/level/carriers/CharacterComp.h"
#include "game/level/carriers/PlayerComp.h"
#include "game/level/collectibles/ClickableButtonEffectSystem.h"
#include "game/level/collectibles/CollectibleSystem.h"
#include "game/level/collectibles/CollectibleUISystem.h"
#include "game/level/comparison/ImageComparisonTestMono.h"
#include "game/level/cutting/CutFlagPieceSystem.h"
#include "game/level/cutting/CutterComp.h"
#include "game/level/cutting/SaveFlagRewardedSystem.h"
#include "game/level/flag/CanvasComp.h"
#include "game/level/flag/FakeFlagComp.h"
#include "game/level/flight/FlyLevelEndSystem.h"
#include "game/level/flight/FlyingPointComp.h"
#include "game/level/flight/LevelEndTargetSystem.h"
#include "game/level/helpers/HelperTypes.h"
#include "game/level/jump/JumpGoalComp.h"
#include "game/level/jump/SignSystem.h"
#include "game/level/length/FlagExtensionSystem.h"
#include "game/level/length/FlagExtensionWithPeopleComp.h"
#include "game/level/length/OperationComps.h"
#include "game/level/movement/AimAssistSystem.h"
#include "game/level/movement/SplineWalkerComp.h"
#include "game/level/painting/BrushSystem.h"
#include "game/level/painting/CylinderBrushSystem.h"
#include "game/level/painting/PaintEffectComp.h"
#include "game/level/painting/PaintFountainSystem.h"
#include "game/level/painting/PainterComp.h"
#include "game/level/painting/PainterIndicatorSystem.h"
#include "game/level/painting/SimplePainterSystem.h"
#include "game/level/shared/LevelSettings.h"
#include "game/level/shared/TemplateReferences.h"
#include "game/level/stamps/ChoiceGateSystem.h"
#include "game/level/stamps/ComparisonGateSystem.h"
#include "game/level/stamps/ComparisonStampSystem.h"
#include "game/level/stamps/StampComp.h"
#include "game/level/targetflag/FlagUIComp.h"
#include "game/level/targetflag/TargetFlagSystem.h"
#include "game/level/track/SplinePositionComp.h"

namespace BroltGame {

void RegisterLevelTypes(ContentTypes& types) {
    // The helpers keep their own list beside their declarations, so a new helper is added there
    // and not below.
    RegisterHelperTypes(types);
    // This one and the next act straight on the camera or canvas of their own object through
    // behaviour callbacks. They don't wrap a component for the systems to find.
    types.AddBehaviour<OverlayCameraMono>("OverlayCameraMono");
    types.AddBehaviour<CameraScreenSpaceCanvas>("CameraScreenSpaceCanvas");
    // FollowerCamComp lists no fields, so this wrapper only marks which camera follows. Its
    // numbers are measured from the scene in FollowerCameraSystem::Awake.
    types.AddBehaviour<FollowerCamSerialized>("FollowerCamSerialized");
    // An empty component that marks the object to be followed. Without one in the scene the
    // following camera stays where it is.
    types.AddBehaviour<FollowerCamTargetSerialized>("FollowerCamTargetSerialized");
    // Brings in the two lists of objects, one for each hand, from which CharacterSystem hides one
    // list when the character starts to carry.
    types.AddBehaviour<CharacterSerialized>("CharacterSerialized");
    types.AddBehaviour<CharacterHandIKSerialized>("CharacterHandIKSerialized");
    types.AddBehaviour<PlayerSerialized>("PlayerSerialized");
    types.AddBehaviour<ClickableButtonEffectSerialized>("ClickableButtonEffectSerialized");
    types.AddBehaviour<CollectibleSerialized>("CollectibleSerialized");
    types.AddBehaviour<CollectibleUISerialized>("CollectibleUISerialized");
    // The class sits in a nested namespace, but content knows it by the bare name. Two classes of
    // the same name in different namespaces would therefore ask for the same string.
    types.AddBehaviour<Mono::ImageComparisonTestMono>("ImageComparisonTestMono");
    types.AddBehaviour<FlagPieceSerialized>("FlagPieceSerialized");
    types.AddBehaviour<CutterSerialized>("CutterSerialized");
    types.AddBehaviour<SaveFlagRewardedSerialized>("SaveFlagRewardedSerialized");
    types.AddBehaviour<CanvasSerialized>("CanvasSerialized");
    types.AddBehaviour<FakeFlagSerialized>("FakeFlagSerialized");
    types.AddBehaviour<FlyGoalSerialized>("FlyGoalSerialized");
    // This type lives outside BroltGame, so it is spelled out in full, while its string follows
    // the same bare form as the others.
    types.AddBehaviour<TheGame::Scripts::Mono::MidSpline>("MidSpline");
    types.AddBehaviour<FlyingPointSerialized>("FlyingPointSerialized");
    types.AddBehaviour<EndTargetSerialized>("EndTargetSerialized");
    types.AddBehaviour<JumpGoalSerialized>("JumpGoalSerialized");
    types.AddBehaviour<SignSerialized>("SignSerialized");
    types.AddBehaviour<FlagExtensionSerialized>("FlagExtensionSerialized");
    types.AddBehaviour<FlagExtensionWithPeopleSerialized>("FlagExtensionWithPeopleSerialized");
    types.AddBehaviour<OperationSerialized>("OperationSerialized");
    types.AddBehaviour<AimAssistSerialized>("AimAssistSerialized");
    types.AddBehaviour<SplineWalkerSerialized>("SplineWalkerSerialized");
    types.AddBehaviour<BrushSerialized>("BrushSerialized");
    types.AddBehaviour<CylinderBrushSerialized>("CylinderBrushSerialized");
    types.AddBehaviour<PaintEffectSerialized>("PaintEffectSerialized");
    types.AddBehaviour<PaintFountainSerialized>("PaintFountainSerialized");
    types.AddBehaviour<PainterSerialized>("PainterSerialized");
    types.AddBehaviour<PainterPositionIndicatorSerialized>("PainterPositionIndicatorSerialized");
    types.AddBehaviour<SimplePainterSerialized>("SimplePainterSerialized");
    types.AddBehaviour<LevelSettingsMono>("LevelSettingsMono");
    // LevelController holds a reference to one of these, which content can only supply if the type
    // has a name here.
    types.AddBehaviour<TemplateReferences>("TemplateReferences");
    types.AddBehaviour<ChoiceGateSerialized>("ChoiceGateSerialized");
    types.AddBehaviour<ComparisonGateSerialized>("ComparisonGateSerialized");
    types.AddBehaviour<ComparisonStampSerialized>("ComparisonStampSerialized");
    types.AddBehaviour<StampSerialized>("StampSerialized");
    types.AddBehaviour<FlagUISerialized>("FlagUISerialized");
    // The qualifier is for the compiler alone; content leaves TargetFlag out.
    types.AddBehaviour<TargetFlag::TargetFlagGateSerialized>("TargetFlagGateSerialized");
    types.AddBehaviour<SplinePositionSerialized>("SplinePositionSerialized");
}

}  // namespace BroltGame
