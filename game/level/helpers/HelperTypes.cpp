/*
 * Ties the behaviour classes of the level's helpers and test scenes to text names in the content
 * types. A single function makes the calls, one for each class, and keeps no state of its own.
 */
#include "game/level/helpers/HelperTypes.h"

#include "engine/content/ContentTypes.h"
#include "game/level/cameratest/CameraPositionAdjustmentSystem.h"
#include "game/level/cameratest/CameraTestController.h"
#include "game/level/gestures/JoystickMono.h"
#include "game/level/helpers/ActiveRagdollMono.h"
#include "game/level/helpers/ColorChangers.h"
#include "game/level/helpers/MeshSyncMono.h"
#include "game/level/helpers/PropRecords.h"
#include "game/level/helpers/RoadMono.h"
#include "game/level/helpers/UnParentMono.h"
#include "game/level/helpers/authoring/SplinePlacer.h"
#include "game/level/helpers/trajectory/TrajectoryExample.h"
#include "game/level/periodic/PeriodicMovementTestController.h"

namespace BroltGame {

void RegisterHelperTypes(ContentTypes& types) {
    using namespace BroltPlugins::PeriodicMovement;

    // The name is a plain string, so renaming the class leaves it as it is.
    types.AddBehaviour<ActiveRagdollMono>("ActiveRagdollMono");
    types.AddBehaviour<AnimatingColorChanger>("AnimatingColorChanger");
    types.AddBehaviour<MeshSyncMono>("MeshSyncMono");
    // The base of the two colour changers, BobbingColorChanger, is left out: its Tint is pure
    // virtual, so no object of it can be made.
    types.AddBehaviour<PipelineAnimatingColorChanger>("PipelineAnimatingColorChanger");
    types.AddBehaviour<RoadMono>("RoadMono");
    types.AddBehaviour<SplinePlacer>("SplinePlacer");
    types.AddBehaviour<UnParentMono>("UnParentMono");
    // Spelled with its namespace, because the using-directive above opens only PeriodicMovement.
    types.AddBehaviour<BroltPlugins::Trajectory::TrajectoryExample>("TrajectoryExample");

    // These six are declared in PropRecords.h. They hold authored data, or nothing at all in the
    // case of EditorPopUp.
    types.AddBehaviour<BakedSkinnedMeshSerialized>("BakedSkinnedMeshSerialized");
    types.AddBehaviour<EditorPopUp>("EditorPopUp");
    types.AddBehaviour<FootPrintMono>("FootPrintMono");
    types.AddBehaviour<FountainContainer>("FountainContainer");
    types.AddBehaviour<HangingPipeSerialized>("HangingPipeSerialized");
    types.AddBehaviour<StarContainerSerialized>("StarContainerSerialized");

    types.AddBehaviour<PeriodicMovementTestController>("PeriodicMovementTestController");
    types.AddBehaviour<PeriodicRotationSerialized>("PeriodicRotationSerialized");
    types.AddBehaviour<PeriodicTranslateSerialized>("PeriodicTranslateSerialized");

    types.AddBehaviour<CamPosAdjustSerialized>("CamPosAdjustSerialized");
    types.AddBehaviour<CamPosAdjustTargetSerialized>("CamPosAdjustTargetSerialized");
    types.AddBehaviour<CameraTestController>("CameraTestController");
    // Lists its knob and both containers as required fields, so a scene that uses this name has to
    // supply all three.
    types.AddBehaviour<JoystickMono>("JoystickMono");
}

}  // namespace BroltGame
