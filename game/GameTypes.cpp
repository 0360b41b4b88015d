/*
 * Passes one registry to the register function of each area in turn, then adds LevelController
 * itself.
 */
#include "game/GameTypes.h"

#include "ecs/selftest/TestController.h"
#include "framework/FrameworkTypes.h"
#include "game/LevelController.h"
#include "game/level/LevelTypes.h"
#include "game/screens/ScreenTypes.h"
#include "game/shell/Shell.h"
#include "scene/SceneTypes.h"
#include "services/ServiceTypes.h"

namespace BroltGame {

void RegisterGameTypes(Engine::ContentTypes& types) {
    Services::RegisterServiceTypes(types);
    RegisterSelfTestTypes(types);
    BroltLib::RegisterFrameworkTypes(types);
    Brolt::BroltEcsSceneIntegration::RegisterSceneTypes(types);
    Game::RegisterShellTypes(types);
    RegisterLevelTypes(types);
    RegisterScreenTypes(types);
    // The name is a text of its own, so renaming the class does not change it; whatever refers to
    // the type by name depends on it.
    types.AddBehaviour<LevelController>("LevelController");
}

}  // namespace BroltGame
