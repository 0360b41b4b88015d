#pragma once

#include "game/shell/Namespaces.h"

namespace BroltGame::SharedData {

/// What the systems of one level tell each other and the screens.
struct LevelState {
    bool levelFailed = false;
    bool levelCompleted = false;
    /// From the start screen's coming until the first touch.
    bool paused = false;
    float stampPenalty = 0;
    /// Those that reached the counter before the level was over.
    int collectedDiamonds = 0;
    /// Some unit of the flag has passed a comparison gate or stamp.
    bool comparisonPassed = false;
    bool jumped = false;

    bool IsLevelOver() const { return levelFailed || levelCompleted; }
};

}  // namespace BroltGame::SharedData
