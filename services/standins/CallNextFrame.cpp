/*
 * Runs a function one frame later by way of a throwaway scene object, whose coroutine waits for
 * the frame and then calls it.
 */
#include "services/standins/CallNextFrame.h"

#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"

namespace Services {
namespace {

class Messenger final : public Engine::Behaviour {
public:
    // Takes the action by value: the coroutine outlives the call that starts it, so a reference
    // would dangle.
    Engine::Routine Deliver(std::function<void()> action) {
        co_await Engine::NextFrame();
        Engine::Scene::Destroy(GetSceneObject());
        action();
    }
};

}  // namespace

void CallNextFrame(std::function<void()> action) {
    Engine::SceneObject& object = Engine::Scene::CreateObject("Messenger");
    Engine::Scene::KeepAcrossLoads(object);
    auto& messenger = object.AddComponent<Messenger>();
    messenger.StartCoroutine(messenger.Deliver(std::move(action)));
}

}  // namespace Services
