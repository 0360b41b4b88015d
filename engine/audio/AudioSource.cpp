/*
 * Starts and stops plays on the mixer while counting down their length itself, so a play also ends
 * when there is no mixer. `LateUpdate` does the deferred start, passes on volume and pitch, and
 * then counts.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/internal/Mixer.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Time.h"

namespace Engine {

void AudioSource::Fields(FieldVisitor& field) {
    field("clip", clip);
    field("volume", volume);
    field("pitch", pitch);
    field("loop", loop);
    field("playOnAwake", playOnAwake);
}

void AudioSource::OnEnable() {
    // Now rather than at the first play, which falls in the middle of the action.
    if (clip && Mixer::Current()) Mixer::Current()->Prepare(clip);
    aboutToPlay = playOnAwake;
}

void AudioSource::LateUpdate() {
    if (aboutToPlay) Play();
    if (!playing) return;
    if (Mixer::Current()) Mixer::Current()->Adjust(*this);

    // Counted in seconds of the clip: at pitch 2, three seconds are used up in 1.5. A loop never
    // counts down and ends only by `Stop`.
    if (!loop) remaining -= Time::DeltaTime() * pitch;
    playing = remaining > 0;
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Play() {
    if (!clip || !IsActiveAndEnabled()) return;
    // Otherwise the earlier loop would go on beside the new one.
    if (loop) Stop();

    aboutToPlay = false;
    playing = true;
    remaining = clip->recipe.Length();
    if (Mixer::Current()) Mixer::Current()->Play(*this);
}

void AudioSource::Stop() {
    aboutToPlay = false;
    playing = false;
    if (Mixer::Current()) Mixer::Current()->Stop(*this);
}

}  // namespace Engine
