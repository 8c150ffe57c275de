// A clip as the bytes of a WAV file in memory, the form SDL_mixer loads and converts to the
// device's format itself.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gh {
struct AudioClip;
}

namespace gh::sdl {

// Empty with `error` filled for a clip whose format makes no sense (no channels, no rate).
std::vector<uint8_t> WavBytes(const AudioClip& clip, std::string* error = nullptr);

}  // namespace gh::sdl
