/*
 * Keeps two groups of audio sources in line with the player's saved switches and drives the rising
 * pitches. Update reads both switches every frame but passes on a change only, then advances the
 * pitch timers by the ECS frame time.
 */
#include "game/shell/feedback/SoundManager.h"

#include "ecs/DTime.h"
#include "game/shell/player/PlayerData.h"

namespace BroltGame::Sound {
namespace {

void FollowSwitch(bool on, bool& applied, const std::vector<Ref<AudioSource>>& sources) {
    // Both applied flags begin as true, so sources are expected to start enabled, and a switch
    // saved as off takes effect in the first update.
    if (on == applied) return;
    applied = on;
    for (const Ref<AudioSource>& source : sources) source->SetEnabled(on);
}

}  // namespace

bool SoundManager::SoundOn() { return PlayerData::SoundOn(); }

bool SoundManager::MusicOn() { return PlayerData::MusicOn(); }

void SoundManager::Fields(FieldVisitor& field) {
    field("flagCollect", flagCollect);
    field("diamondCollect", diamondCollect);
    field("paint", paint);
    field("stamp", stamp);
    field("cut", cut);
    field("confetti", confetti);
    field("levelComplete", levelComplete);
    field("levelFailed", levelFailed);
    field("soundSources", soundSources);
    field("musicSources", musicSources);
}

void SoundManager::OnAwake() {
    for (IncreasingPitch* sound : increasingPitches) sound->Setup();
}

void SoundManager::Update() {
    FollowSwitch(SoundOn(), soundOn, soundSources);
    FollowSwitch(MusicOn(), musicOn, musicSources);
    for (IncreasingPitch* sound : increasingPitches) sound->Update(DTime::deltaTime);
}

}  // namespace BroltGame::Sound
