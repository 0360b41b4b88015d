/*
 * Gives each game event a haptic strength: light for picking up and painting, medium for
 * receiving, heavy for cutting and stamping. All of them go through the private Play, which asks
 * PlayHaptic first, so callers need no check of their own.
 */
#pragma once

#include "framework/objects/SceneSingleton.h"
#include "services/Haptics.h"

/// Haptic pulses for the game's events. It never plays on Android.
class VibrationManager final : public BroltLib::Core::SceneSingleton<VibrationManager> {
public:
    static inline const BroltLib::Core::SceneSingletonAttribute Policy{
        .typeName = "VibrationManager",
        .singletonTypePriority = {BroltLib::Core::SceneSingletonAttribute::Type::CreateOnNewSceneObject},
        .destroyOnLoad = false,
    };

    /// Whether the device can and the player wants to.
    bool PlayHaptic() const;

    void PlayFlagPicked() const { Play(Impact::Light); }
    void PlayFlagReceived() const { Play(Impact::Medium); }
    void PlayGemPicked() const { Play(Impact::Light); }
    void PlayGemReceived() const { Play(Impact::Medium); }
    void PlayPaint() const { Play(Impact::Light); }
    void PlayCut() const { Play(Impact::Heavy); }
    void PlayStamp() const { Play(Impact::Heavy); }

private:
    using Impact = Services::HapticImpact;

    void OnAwake() override;
    void Play(Impact impact) const;

    // Fixed once OnAwake has run, whereas the player's switch is read again for each pulse.
    bool hapticSupport = false;
};
