/*
 * Gathers the feedback sounds that content fills in, for game code to reach through one scene
 * singleton. Two of them rise in pitch and need setting up and updating, so they are also listed
 * in an array that the manager walks.
 */
#pragma once

#include <array>
#include <vector>

#include "framework/objects/SceneSingleton.h"
#include "game/shell/constants/ResourcesPath.h"
#include "game/shell/feedback/AudioSourceWrapper.h"
#include "game/shell/feedback/IncreasingPitch.h"

namespace BroltGame::Sound {

/// The game's named sounds. It follows the player's sound and music switches.
class SoundManager final : public SceneSingleton<SoundManager> {
public:
    static inline const auto Policy = SceneSingletonAttribute::KeptFromResources(ResourcesPath::SoundManager);

    IncreasingPitch flagCollect;
    IncreasingPitch diamondCollect;
    AudioSourceWrapper paint;
    AudioSourceWrapper stamp;
    AudioSourceWrapper cut;
    AudioSourceWrapper confetti;
    AudioSourceWrapper levelComplete;
    AudioSourceWrapper levelFailed;

    static bool SoundOn();
    static bool MusicOn();

    void Fields(FieldVisitor& field) override;
    void Update() override;

private:
    void OnAwake() override;

    // These point at this object's own members, so a copied manager would still drive the sounds
    // of the one it was copied from. A new rising sound must be added here too, or it is neither
    // set up nor updated.
    const std::array<IncreasingPitch*, 2> increasingPitches{&flagCollect, &diamondCollect};
    std::vector<Ref<AudioSource>> soundSources;
    std::vector<Ref<AudioSource>> musicSources;

    // As last applied to the sources.
    bool soundOn = true;
    bool musicOn = true;
};

}  // namespace BroltGame::Sound
