/*
 * Runs the boot sequence as a coroutine: after one frame it shows the banner, loads the saved data
 * and brings up the managers, then waits half a second before opening the last unlocked level.
 */
#include "game/shell/flow/Preload.h"

#include "engine/loop/Application.h"
#include "engine/scene/Routine.h"
#include "framework/save/DataManager.h"
#include "game/shell/feedback/SoundManager.h"
#include "game/shell/feedback/VibrationManager.h"
#include "game/shell/flow/CustomSceneManager.h"
#include "game/shell/localization/LocalizationManager.h"
#include "services/Publisher.h"
#include "services/Services.h"

namespace Game {
namespace {

Routine Boot() {
    constexpr int FrameRate = 60;
    constexpr float TitleSeconds = 0.5f;

    co_await NextFrame();
    Services::GetPublisher().ShowBanner();
    // Comes before whatever reads saved values: the sound and vibration switches, the language and
    // the last unlocked level.
    DataManager::Load();
    VibrationManager::TouchInstance();
    SoundManager::TouchInstance();
    LocalizationManager::Load();
    Application::SetTargetFrameRate(FrameRate);

    co_await Seconds(TitleSeconds);
    CustomSceneManager::LoadLastUnlockedLevel();
}

}  // namespace
}  // namespace Game

void Preload::Start() { StartCoroutine(Game::Boot()); }
