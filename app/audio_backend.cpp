#include "app/backends.h"

#include "engine/audio/audio_system.h"

namespace app {

// A headless run keeps the world's silent backend; a window run opens the sound device and
// falls back to silence (logged) when there is none. Either way the audio system exists
// before the first frame, so no hook is added while the hooks run.
bool InstallAudio(const Options& options) {
    if (options.headless) eng::AudioSystem::Get();
    else eng::OpenAudioDevice();
    return true;
}

}  // namespace app
