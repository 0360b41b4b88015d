#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/TemporaryFolder.h"
#include "engine/loop/Application.h"
#include "engine/scene/SceneObject.h"

namespace Testing {

/// The project's content folder.
std::string ContentDir();

/// Runs the real engine offscreen, in English, at a simulated 60 frames a second, on the project's content and a new
/// data folder. `Resources::Define` adds content of the test's own.
class EngineTest : public testing::Test {
protected:
    EngineTest();

    void SetUp() override { Restart(); }
    void TearDown() override { application.reset(); }

    /// Adds authorable types to the engine's own.
    virtual void RegisterTypes(Engine::ContentTypes&) {}

    /// Ends the application and starts one with the current `options`. The data folder stays.
    void Restart();

    /// Frames without their drawing.
    void Step(int frames = 1);
    void StepSeconds(float seconds);
    /// One frame with its drawing.
    void StepAndDraw();

    /// A frame with the pointer down, then one with it up. Positions are pixels from the bottom left.
    void Tap(Engine::Vector2 position);
    /// Taps the screen where the middle of that UI object is, whatever lies there.
    void TapOn(const Engine::SceneObject& object) { Tap(ScreenPointOf(object)); }
    void TapOn(const std::string& name) { TapOn(Named(name)); }
    /// Presses, moves evenly over so many frames, and releases.
    void Drag(Engine::Vector2 from, Engine::Vector2 to, int frames = 10);

    /// Switches to the named scene at once: it is awake, and starts with the next step.
    void OpenScene(const std::string& name);
    /// The same for a scene that is given as the text of its file, "scenes/Test<n>.yaml".
    void OpenSceneText(const std::string& yaml);
    /// Instantiates a template that is given as the text of its file.
    Engine::SceneObject& Spawn(const std::string& yaml);

    /// The first object of that name, active or not. Throws when there is none.
    static Engine::SceneObject& Named(const std::string& name);
    /// Where a point of a UI object is on the screen. `share` runs from 0 at its bottom left to 1 at its top right.
    static Engine::Vector2 ScreenPointOf(const Engine::SceneObject& object, Engine::Vector2 share = {0.5f, 0.5f});

    Engine::TemporaryFolder dataFolder;
    Engine::ApplicationOptions options;
    std::optional<Engine::Application> application;

private:
    std::string DefineFile(const std::string& folder, const std::string& yaml);

    int definedFiles = 0;
};

}  // namespace Testing
