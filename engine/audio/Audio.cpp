/*
 * Opens and closes the one mixer behind `Mixer::Current()`, where null means silence. A failed
 * start leaves it null, so the game goes on unheard.
 */
#include "engine/audio/Audio.h"

#include <stdexcept>

#include "engine/audio/internal/Mixer.h"
#include "engine/core/Log.h"

namespace Engine {

void Audio::Start(Output output) {
    // The old mixer has to go first: its destructor clears the current context, which would
    // otherwise be the new one's.
    ShutDown();
    if (output == Output::None) return;
    try {
        Mixer::Current() = std::make_unique<Mixer>(output);
    } catch (const std::runtime_error& error) {
        Log::Warning(std::string("The game runs silent: ") + error.what());
    }
}

void Audio::ShutDown() { Mixer::Current().reset(); }

std::vector<float> Audio::Listen(float seconds) {
    if (!Mixer::Current()) throw std::logic_error("there is no output to listen to");
    return Mixer::Current()->Listen(seconds);
}

}  // namespace Engine
