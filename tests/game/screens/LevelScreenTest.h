#pragma once

#include <gmock/gmock.h>

#include <string>

#include "engine/loop/SceneLoading.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "game/LevelController.h"
#include "game/level/shared/PrototypeSystem.h"
#include "game/shell/flow/CustomSceneManager.h"
#include "services/standins/ScriptedServices.h"
#include "tests/support/GameTest.h"

namespace BroltGame {

/// The first level, played through the pointer, with scripted adverts.
class LevelScreenTest : public Testing::GameTest {
protected:
    using Video = Services::ScriptedServices::Video;

    void OpenLevel() {
        CustomSceneManager::LoadLevelScene(0);
        AwaitSceneSwitch();
    }

    /// Long enough for an advert's answer, a load and the loading popup.
    void AwaitSceneSwitch() { StepSeconds(0.5f); }

    void BeginRun() { Tap({270, 480}); }

    // Each ends a run at once and lets its popup come in.
    void Win() {
        PrototypeUtils::LevelCompleted(LevelWorld(), 1, 0);
        StepSeconds(0.4f);
    }
    void Lose() {
        PrototypeUtils::LevelFailed(LevelWorld(), 0);
        StepSeconds(0.4f);
    }

    /// Taps a button that asks for a video, and waits for the answer.
    void TapForVideo(const std::string& button, Video outcome) {
        services.video = outcome;
        TapOn(button);
        Step(2);
    }

    static World& LevelWorld() { return Scene::FindObjectOfType<LevelController>()->gameWorld; }
    static bool IsShown(const std::string& name) { return static_cast<bool>(Scene::Find(name)); }
    static std::string CurrentScene() { return SceneLoading::ActiveScene(); }

    /// The visible texts on and below an object.
    static std::vector<std::string> TextsOf(const std::string& name) {
        std::vector<std::string> texts;
        for (const Ref<Text>& label : Named(name).GetComponentsInChildren<Text>()) texts.push_back(label->text);
        return texts;
    }

    Services::ScriptedServices services;
};

}  // namespace BroltGame
