/*
 * Passes a haptic pulse on if the device supports it and the player's switch is on.
 */
#include "game/shell/feedback/VibrationManager.h"

#include "engine/core/Platform.h"
#include "game/shell/player/PlayerData.h"
#include "services/Services.h"

bool VibrationManager::PlayHaptic() const { return hapticSupport && BroltGame::PlayerData::VibrationOn(); }

void VibrationManager::OnAwake() {
    // Asked once; until then the flag is false and pulses are dropped.
    hapticSupport = Services::GetHaptics().IsSupported() && !Engine::Platform::IsAndroid();
}

void VibrationManager::Play(Impact impact) const {
    if (PlayHaptic()) Services::GetHaptics().Play(impact);
}
