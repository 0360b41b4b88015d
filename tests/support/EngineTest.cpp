#include "tests/support/EngineTest.h"

#include <cmath>
#include <stdexcept>

#include "engine/content/Resources.h"
#include "engine/input/Input.h"
#include "engine/loop/SceneLoading.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UI.h"

namespace Testing {

using namespace Engine;

namespace {

Ref<SceneObject> FindAmong(const std::vector<Transform*>& transforms, const std::string& name) {
    for (const Transform* transform : transforms) {
        if (transform->GetSceneObject().name == name) return transform->GetSceneObject();
        if (const Ref<SceneObject> below = FindAmong(transform->Children(), name)) return below;
    }
    return nullptr;
}

}  // namespace

std::string ContentDir() { return CONTENT_DIR; }

EngineTest::EngineTest()
    : options{.name = "Test",
              .contentDir = ContentDir(),
              .dataDir = dataFolder.Path(),
              .language = "en",
              .offscreen = true,
              .simulatedFrameRate = 60,
              .registerTypes = [this](ContentTypes& types) { RegisterTypes(types); }} {}

void EngineTest::Restart() { application.emplace(options); }

void EngineTest::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) application.value().Update();
}

void EngineTest::StepSeconds(float seconds) {
    Step(static_cast<int>(std::lround(seconds * options.simulatedFrameRate.value())));
}

void EngineTest::StepAndDraw() {
    Step();
    application->Draw();
}

void EngineTest::Tap(Vector2 position) { Drag(position, position, 0); }

void EngineTest::Drag(Vector2 from, Vector2 to, int frames) {
    InputQueue::PressPointer(from);
    Step();
    for (int frame = 1; frame <= frames; ++frame) {
        InputQueue::MovePointer(from + (to - from) * (static_cast<float>(frame) / static_cast<float>(frames)));
        Step();
    }
    InputQueue::ReleasePointer();
    Step();
}

void EngineTest::OpenScene(const std::string& name) {
    SceneLoading::Load(name);
    SceneLoading::CompletePending();
}

void EngineTest::OpenSceneText(const std::string& yaml) { OpenScene(DefineFile("scenes", yaml)); }

SceneObject& EngineTest::Spawn(const std::string& yaml) {
    return Scene::Instantiate(*Resources::LoadTemplate(DefineFile("templates", yaml)));
}

SceneObject& EngineTest::Named(const std::string& name) {
    if (const Ref<SceneObject> found = FindAmong(Scene::Roots(), name)) return *found;
    throw std::out_of_range("there is no object named " + name);
}

Vector2 EngineTest::ScreenPointOf(const SceneObject& object, Vector2 share) {
    const RectTransform* rect = object.GetTransform().AsRect();
    if (!rect) throw std::invalid_argument(object.name + " is no UI object");
    return UI::LocalPointToScreenPoint(*rect, rect->GetRect().position + rect->GetRect().size * share);
}

std::string EngineTest::DefineFile(const std::string& folder, const std::string& yaml) {
    const std::string path = folder + "/Test" + std::to_string(++definedFiles) + ".yaml";
    Resources::Define(path, yaml);
    return path;
}

}  // namespace Testing
