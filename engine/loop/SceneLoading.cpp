/*
 * Keeps requested scene switches in a queue until CompletePending runs them in order. LoadAsync
 * shares a flag between the queued request and the Operation it returns, and Load goes the same
 * way after reading the scene once up front.
 */
#include "engine/loop/SceneLoading.h"

#include <utility>
#include <vector>

#include "engine/content/ContentError.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneGraph.h"

namespace Engine::SceneLoading {
namespace {

struct Request {
    std::string scene;
    std::shared_ptr<bool> done = std::make_shared<bool>(false);
};

struct State {
    std::vector<Request> pending;
    std::string activeScene;
    int loadCount = 0;
} state;

void SwitchTo(const std::string& scene) {
    try {
        const SceneObject& original = *Resources::LoadScene(scene);
        // Name and count change before the objects are replaced, so code that runs during the
        // replacement already sees the new values.
        state.activeScene = original.name;
        ++state.loadCount;
        SceneGraph::Instance().ReplaceScene(original);
        Resources::NoteVisit(scene);
    } catch (const ContentError& error) {
        Log::Error(error.what());
    }
}

}  // namespace

void Load(std::string_view scene) {
    // Throws here, before anything is queued.
    Resources::LoadScene(scene);
    LoadAsync(scene);
}

Operation LoadAsync(std::string_view scene) {
    state.pending.push_back({std::string(scene)});
    return Operation(state.pending.back().done);
}

std::string ActiveScene() { return state.activeScene; }

int LoadCount() { return state.loadCount; }

void CompletePending() {
    // Emptying the queue first means that a load requested during a switch waits for the next call
    // and does not disturb this loop.
    for (const Request& request : std::exchange(state.pending, {})) {
        // A ContentError is caught inside, so the flag below is set for a failed switch too.
        SwitchTo(request.scene);
        *request.done = true;
    }
}

void Reset() { state = {}; }

}  // namespace Engine::SceneLoading
