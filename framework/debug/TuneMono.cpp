/*
 * Creates a scene object that gathers pointers to the values which a manager's systems offer for
 * tuning.
 */
#include "framework/debug/TuneMono.h"

#include "ecs/SystemManager.h"
#include "engine/scene/Scene.h"

namespace BroltLib::Tune {

TuneMono& TuneMono::Tune(SystemManager& systemManager) {
    TuneMono& tune = Scene::CreateObject("--- TUNE ---").AddComponent<TuneMono>();
    tune.Setup(systemManager);
    return tune;
}

void TuneMono::Setup(SystemManager& sysManager) {
    systemManager = &sysManager;
    for (const auto& system : sysManager.Systems()) {
        // This must precede TunedFields, since Add records `visited` as the owner of the value.
        visited = system.get();
        if (auto* tunable = dynamic_cast<TuneAttribute*>(visited)) tunable->TunedFields(*this);
    }
}

}  // namespace BroltLib::Tune
