/*
 * Shows level and frame-rate figures over the game. Update collects frame times, Lines turns them
 * into two texts, and OnGUI draws those. Without a saved login, Awake has the object destroyed.
 */
#include "game/screens/console/DevStatsMono.h"

#include <fmt/core.h>

#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/ui/Gui.h"
#include "game/screens/console/DevWindow.h"
#include "game/shell/flow/CustomSceneManager.h"
#include "game/shell/flow/LevelListAsset.h"
#include "game/shell/player/ABTestManager.h"

namespace BroltGame::DeveloperWindow {
namespace {

constexpr int MeanFrames = 15;

// Divides the frames by their total time and cuts off the fraction: 4 frames in 0.125 seconds give
// 32. Without elapsed time it gives 0, which also covers a call before the first update.
int FrameRate(int frames, float seconds) { return seconds > 0 ? TruncateToInt(1 / (seconds / frames)) : 0; }

}  // namespace

std::array<std::string, 2> DevStatsMono::Lines() const {
    return {fmt::format("Cohort: {}, {}, lvl: {}", ABTestManager::GetCohort(),
                        CustomSceneManager::LoadLevelList()->name, CustomSceneManager::currentLevel),
            fmt::format("FPS: {}, FPS MEAN({} frame): {} ", FrameRate(1, deltaTime), MeanFrames,
                        FrameRate(nFrames, timeTotal))};
}

void DevStatsMono::Awake() {
    if (!DevWindow::LoggedIn()) Scene::Destroy(GetSceneObject());
}

void DevStatsMono::Update() {
    deltaTime = Time::DeltaTime();
    // The sixteenth frame starts a new mean, so the sum covers 1 to 15 frames after an update.
    if (nFrames == MeanFrames) {
        nFrames = 0;
        timeTotal = 0;
    }
    timeTotal += deltaTime;
    ++nFrames;
}

void DevStatsMono::OnGUI() {
    constexpr float FontSizePerWidth = 0.025f;
    constexpr float TopPerHeight = 0.1f;
    constexpr float SecondLinePerTop = 1.1f;
    constexpr float LinePerFontSize = 1.2f;

    const Gui::Style textStyle{TruncateToInt(FontSizePerWidth * Screen::Width()), Colors::Black};
    const float top = std::floor(TopPerHeight * Screen::Height());
    const auto [level, rates] = Lines();
    Gui::Label({0, top}, level, textStyle);
    // Keeps the lines from overlapping on wide screens: at 1000 by 2000 the font is 25 and the
    // first line at 200, so the second goes to 230, not 220.
    Gui::Label({0, std::max(top * SecondLinePerTop, top + LinePerFontSize * textStyle.fontSize)}, rates, textStyle);
}

}  // namespace BroltGame::DeveloperWindow
