#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Object.h"

namespace Engine {

class AudioClip;
class AudioSource;

/// An open OpenAL device and the channels that play on it.
class Mixer {
public:
    /// Null while the game is silent.
    static std::unique_ptr<Mixer>& Current();

    /// Throws std::runtime_error when the output cannot be opened.
    explicit Mixer(Audio::Output output);
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    /// Synthesises the clip, unless that has been done.
    ALuint Prepare(const std::shared_ptr<AudioClip>& clip);
    void Play(const AudioSource& source);
    /// Gives the source's latest play its present volume and pitch.
    void Adjust(const AudioSource& source);
    void Stop(const AudioSource& source);

    std::vector<float> Listen(float seconds);

private:
    struct Channel {
        ALuint name = 0;
        ObjectId owner;
        std::uint64_t playNumber = 0;
    };

    static constexpr std::size_t ChannelCount = 24;

    Channel& TakeChannel();

    bool loopback;
    std::unique_ptr<ALCdevice, ALCboolean (*)(ALCdevice*)> device{nullptr, alcCloseDevice};
    ALCcontext* context = nullptr;
    std::array<Channel, ChannelCount> channels;
    std::map<std::shared_ptr<AudioClip>, ALuint> buffers;
    std::uint64_t playCount = 0;
};

}  // namespace Engine
