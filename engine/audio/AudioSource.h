#pragma once

#include <memory>

#include "engine/scene/Behaviour.h"

namespace Engine {

class AudioClip;

/// Plays a clip, the same wherever its object is. Disabling it stops it.
class AudioSource final : public Behaviour {
public:
    std::shared_ptr<AudioClip> clip;
    // A change to these reaches the latest play at the end of the frame.
    float volume = 1;
    float pitch = 1;

    bool loop = false;
    /// Plays whenever it becomes enabled, from the end of the frame: until then it can be disabled unheard.
    bool playOnAwake = false;

    void Fields(FieldVisitor& field) override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

    /// Plays from the start, unless it is disabled. An earlier play that is no loop rings out beside the new one.
    void Play();
    void Stop();
    /// By the game's clock, so that the answer is the same with and without a sound device.
    bool IsPlaying() const { return playing; }

private:
    bool aboutToPlay = false;
    bool playing = false;
    float remaining = 0;  ///< Seconds of the clip.
};

}  // namespace Engine
