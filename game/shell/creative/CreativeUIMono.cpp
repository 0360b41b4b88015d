/*
 * Connects a restart and a skip button to the scene manager when the object wakes.
 */
#include "game/shell/creative/CreativeUIMono.h"

#include "engine/core/FieldVisitor.h"
#include "engine/ui/Button.h"
#include "game/shell/creative/CreativeHelper.h"
#include "game/shell/flow/CustomSceneManager.h"

namespace TheGame::Scripts::Mono {

void CreativeUIMono::Fields(FieldVisitor& field) {
    field.Required("restartButton", restartButton);
    field.Required("skipButton", skipButton);
}

void CreativeUIMono::Awake() {
    // The mode is read at each click and not once on waking, so switching it takes effect while
    // the scene is open.
    restartButton->onClick.AddListener(this, [] {
        if (CreativeHelper::CreativeMode()) CustomSceneManager::RestartLevel();
    });
    skipButton->onClick.AddListener(this, [] {
        if (CreativeHelper::CreativeMode()) CustomSceneManager::LoadNextLevel();
    });
}

}  // namespace TheGame::Scripts::Mono
