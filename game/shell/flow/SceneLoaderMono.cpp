/*
 * Covers a scene change with a popup. Start launches a coroutine that shows the popup, saves,
 * loads the scene asynchronously, waits a little longer and then removes the popup and its own
 * object. Both objects are kept across the load.
 */
#include "game/shell/flow/SceneLoaderMono.h"

#include "engine/content/Resources.h"
#include "engine/loop/SceneLoading.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "framework/save/DataManager.h"
#include "game/shell/constants/ResourcesPath.h"

namespace Game::CustomSceneManager {
namespace {

constexpr int PopupSortingOrder = 10;
constexpr float SettlingSeconds = 0.25f;  // the new scene's first moments stay covered

SceneObject& ShowPopup() {
    SceneObject& popup = Scene::Instantiate(*Resources::LoadTemplate(ResourcesPath::LoadingPopup));
    popup.GetComponent<Canvas>()->sortingOrder = PopupSortingOrder;
    Scene::KeepAcrossLoads(popup);
    return popup;
}

Wait Completion(SceneLoading::Operation load) {
    // The handle is captured by value because the condition is still polled after this function
    // has returned.
    return {[load] { return load.IsDone(); }};
}

}  // namespace

// The coroutine runs on this object and still has work to do once the old scene is gone.
void SceneLoaderMono::Awake() { Scene::KeepAcrossLoads(GetSceneObject()); }

void SceneLoaderMono::Start() { StartCoroutine(Switch()); }

Routine SceneLoaderMono::Switch() {
    const Ref<SceneObject> popup = ShowPopup();
    co_await NextFrame();  // the popup is drawn before anything slow happens

    DataManager::Save();
    co_await Completion(SceneLoading::LoadAsync(sceneName));
    co_await NextFrame();
    co_await Seconds(SettlingSeconds);

    // The object that carries the coroutine goes last, when nothing is left to do.
    Scene::Destroy(*popup);
    Scene::Destroy(GetSceneObject());
}

}  // namespace Game::CustomSceneManager
