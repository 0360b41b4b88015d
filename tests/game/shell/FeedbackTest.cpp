/*
 * Checks sounds and vibration against the player's settings. The pitch test replays a pickup sound
 * at set intervals, the switch test counts the audio sources playing under SoundManager, and the
 * last one compares the pulses recorded by the scripted services.
 */
#include <gmock/gmock.h>

#include "ecs/DTime.h"
#include "game/shell/feedback/SoundManager.h"
#include "game/shell/feedback/VibrationManager.h"
#include "game/shell/player/PlayerData.h"
#include "services/standins/ScriptedServices.h"
#include "tests/support/GameTest.h"

namespace BroltGame::Sound {
namespace {

using Services::HapticImpact;
using testing::ElementsAre;

using FeedbackTest = Testing::GameTest;

TEST_F(FeedbackTest, QuickPickupsRiseInPitchUntilAPause) {
    IncreasingPitch& pickup = SoundManager::Instance()->diamondCollect;
    // The assignment replaces the whole struct, so the source is carried over by hand. Setup
    // follows because the values have changed.
    pickup = {.source = pickup.source, .minPitch = 1, .maxPitch = 2, .nSteps = 5, .resetDuration = 1};
    pickup.Setup();
    DTime::deltaTime = 0.25f;

    std::vector<float> pitches;
    // Five steps from 1 to 2 lie 0.25 apart. Four silent frames are exactly 1 second and do not
    // reset, so the sixth sound stays at the top pitch of 2; five frames are 1.25 seconds, and the
    // seventh starts again at 1.
    for (const int silentFrames : {1, 1, 1, 1, 4, 5, 1}) {
        pickup.Play();
        pitches.push_back(pickup.source->pitch);
        Step(silentFrames);
    }
    EXPECT_THAT(pitches, ElementsAre(1, 1.25f, 1.5f, 1.75f, 2, 2, 1));
}

TEST_F(FeedbackTest, EachSwitchSilencesItsOwnSources) {
    SoundManager& sounds = *SoundManager::Instance();
    const auto playing = [&sounds] {
        return std::ranges::count_if(sounds.GetSceneObject().GetComponentsInChildren<AudioSource>(),
                                     [](Ref<AudioSource> source) { return source->IsPlaying(); });
    };
    const auto playAll = [&sounds] {
        // The range of each loop deduces a single pointer type, so a sound has to join the list of
        // its own type.
        for (auto* sound : {&sounds.flagCollect, &sounds.diamondCollect}) sound->Play();
        for (auto* sound :
             {&sounds.paint, &sounds.stamp, &sounds.cut, &sounds.confetti, &sounds.levelComplete, &sounds.levelFailed})
            sound->Play();
    };

    PlayerData::SetSoundOn(false);
    // A changed setting needs a frame to reach the sources before sounds are played or counted.
    Step();
    playAll();
    EXPECT_EQ(playing(), 1);  // the music

    PlayerData::SetMusicOn(false);
    Step();
    EXPECT_EQ(playing(), 0);

    PlayerData::SetSoundOn(true);
    Step();
    playAll();
    // Two pickups and six other sounds make 8; the music is still switched off.
    EXPECT_EQ(playing(), 8);
}

TEST_F(FeedbackTest, PulsesNeedBothAMotorAndTheSwitch) {
    Services::ScriptedServices services;
    VibrationManager::Instance()->PlayGemPicked();
    VibrationManager::Instance()->PlayCut();
    PlayerData::SetVibrationOn(false);
    VibrationManager::Instance()->PlayStamp();

    services.hapticsSupported = false;
    Restart();
    VibrationManager::Instance()->PlayStamp();
    // Only the picked gem, Light, and the cut, Heavy, arrive. Neither stamp leaves a pulse.
    EXPECT_THAT(services.pulses, ElementsAre(HapticImpact::Light, HapticImpact::Heavy));
}

}  // namespace
}  // namespace BroltGame::Sound
