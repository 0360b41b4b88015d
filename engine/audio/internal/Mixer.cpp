/*
 * Plays sources through OpenAL on a fixed set of channels. `Prepare` makes one buffer per clip,
 * and `Play` puts it on the channel that `TakeChannel` gives up, noting the owner and a rising
 * play number. `Adjust` and `Stop` find channels by these notes alone. The OpenAL calls act on the
 * current context, which the constructor sets and the destructor clears, so only one mixer may
 * live at a time.
 */
#include "engine/audio/internal/Mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <stdexcept>
#include <tuple>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/internal/Synthesis.h"
#include "engine/core/MutedStandardError.h"

namespace Engine {
namespace {

ALint SourceValue(ALuint name, ALenum parameter) {
    ALint value = 0;
    alGetSourcei(name, parameter, &value);
    return value;
}

ALCdevice* OpenDeviceQuietly() {
    // Lives until the open call has returned, since OpenAL may print complaints while it tries the
    // devices.
    const MutedStandardError muted;
    return alcOpenDevice(nullptr);
}

}  // namespace

std::unique_ptr<Mixer>& Mixer::Current() {
    static std::unique_ptr<Mixer> current;
    return current;
}

Mixer::Mixer(Audio::Output output) : loopback(output == Audio::Output::Loopback) {
    // Six values for seven places: the last stays 0, which ends the attribute list.
    constexpr std::array<ALCint, 7> LoopbackFormat{
        ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, Audio::SampleRate,
    };

    device.reset(loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : OpenDeviceQuietly());
    if (device) context = alcCreateContext(device.get(), loopback ? LoopbackFormat.data() : nullptr);
    // Catches a missing device too, as the context is then still null. On this throw the
    // destructor does not run, but `device` closes itself.
    if (!context) throw std::runtime_error("there is no sound device");

    alcMakeContextCurrent(context);
    for (Channel& channel : channels) alGenSources(1, &channel.name);
}

Mixer::~Mixer() {
    // Sources go before buffers, because OpenAL refuses to delete a buffer that a source still
    // uses. The device closes after this body, once its context is gone.
    for (const Channel& channel : channels) alDeleteSources(1, &channel.name);
    for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
}

ALuint Mixer::Prepare(const std::shared_ptr<AudioClip>& clip) {
    if (const auto known = buffers.find(clip); known != buffers.end()) return known->second;

    // Done before the map entry is made: if it throws, no empty entry is left to pass for a
    // finished buffer.
    const std::vector<float> samples = clip->recipe.Synthesize();
    const auto bytes = static_cast<ALsizei>(samples.size() * sizeof(float));
    // The key shares ownership of the clip, so its address cannot come to mean another clip while
    // the buffer exists.
    ALuint& buffer = buffers[clip];
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO_FLOAT32, samples.data(), bytes, Audio::SampleRate);
    return buffer;
}

void Mixer::Play(const AudioSource& source) {
    const ALuint buffer = Prepare(source.clip);
    Channel& channel = TakeChannel();
    channel.owner = source.Id();
    // Numbers start at 1, which leaves 0 for "never played" and for "not this source's" in
    // `Adjust`.
    channel.playNumber = ++playCount;

    // OpenAL does not let the buffer of a playing source be exchanged.
    alSourceStop(channel.name);
    alSourcei(channel.name, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(channel.name, AL_LOOPING, source.loop);
    // Needs the owner and number set above to find this channel. It also undoes the zero gain that
    // `Stop` may have left on it.
    Adjust(source);
    alSourcePlay(channel.name);
}

void Mixer::Adjust(const AudioSource& source) {
    // If the source owns plays 4 and 9 and another owns 12, these count as 4, 9 and 0, and play 9
    // is chosen. Earlier plays keep the volume they had.
    const auto recency = [&](const Channel& channel) { return channel.owner == source.Id() ? channel.playNumber : 0; };
    const Channel& latest = *std::ranges::max_element(channels, {}, recency);
    // When the source owns no channel, all count as 0 and the first is returned, which is someone
    // else's.
    if (latest.owner != source.Id()) return;

    alSourcef(latest.name, AL_GAIN, Clamp01(source.volume));
    alSourcef(latest.name, AL_PITCH, std::max(source.pitch, 0.0f));
}

void Mixer::Stop(const AudioSource& source) {
    for (Channel& channel : channels) {
        if (channel.owner != source.Id()) continue;
        // Cutting a wave off would click, but a change of gain is smoothed: the channel runs out unheard.
        alSourcef(channel.name, AL_GAIN, 0);
        alSourcei(channel.name, AL_LOOPING, AL_FALSE);
        // Without an owner, a later `Adjust` cannot make the channel audible again, and
        // `TakeChannel` prefers it to one still in use.
        channel.owner = {};
    }
}

std::vector<float> Mixer::Listen(float seconds) {
    if (!loopback) throw std::logic_error("only the loopback output can be listened to");
    std::vector<float> samples(Synthesis::SampleCount(seconds));
    // In mono one sample is one frame, so the size serves as the frame count.
    alcRenderSamplesSOFT(device.get(), samples.data(), static_cast<ALCsizei>(samples.size()));
    return samples;
}

Mixer::Channel& Mixer::TakeChannel() {
    // The one that will be missed least.
    return *std::ranges::min_element(channels, {}, [](const Channel& channel) {
        // Compared from left to right, with false first: silent channels go before playing ones,
        // then those without an owner, then one-shots before loops, then the oldest. Among owned,
        // playing one-shots 3 and 7 and loop 1, play 3 is cut.
        return std::tuple(SourceValue(channel.name, AL_SOURCE_STATE) == AL_PLAYING, channel.owner != ObjectId{},
                          SourceValue(channel.name, AL_LOOPING), channel.playNumber);
    });
}

}  // namespace Engine
