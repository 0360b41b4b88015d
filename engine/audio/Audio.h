#pragma once

#include <vector>

namespace Engine {

namespace Audio {

inline constexpr int SampleRate = 44100;

enum class Output {
    None,
    Device,    ///< Without a device the game runs silent, after one warning.
    Loopback,  ///< The mix goes to `Listen`.
};

/// Stops whatever was playing on the output before.
void Start(Output output);
void ShutDown();

/// Mixes the next stretch of sound, in mono. Throws std::logic_error unless the output is the loopback.
std::vector<float> Listen(float seconds);

}  // namespace Audio
}  // namespace Engine
