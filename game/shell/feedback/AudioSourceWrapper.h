#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/FieldVisitor.h"
#include "game/shell/Namespaces.h"

namespace BroltGame::Sound {

/// One of the game's sounds. While the sound switch has its source disabled, it stays silent.
struct AudioSourceWrapper {
    Ref<AudioSource> source;

    void Play() { source->Play(); }
    void Stop() { source->Stop(); }
    bool IsPlaying() const { return source->IsPlaying(); }

    float Pitch() const { return source->pitch; }
    void SetPitch(float pitch) { source->pitch = pitch; }
    float Volume() const { return source->volume; }
    void SetVolume(float volume) { source->volume = volume; }

    void Fields(FieldVisitor& field) { field.Required("source", source); }
};

}  // namespace BroltGame::Sound
