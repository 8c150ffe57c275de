// A clip as the bytes of a WAV file, the form SDL_mixer loads and converts to the device's format
// itself: in memory for a sound (SDL_mixer converts it once and keeps its own copy), or as a
// stream read from the clip's own samples for the music (SDL_mixer reads it as it plays).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/sdl_handles.h"

namespace gh {
struct AudioClip;
}

namespace gh::sdl {

// Empty with `error` filled for a clip whose format makes no sense (no channels, no rate).
std::vector<uint8_t> WavBytes(const AudioClip& clip, std::string* error = nullptr);

// The same bytes as a read-only stream that holds the clip and reads its samples where they lie,
// so that no copy of them is made (on a big-endian machine it reads a copy); null with `error`
// filled where WavBytes would be empty. Closing the stream lets the clip go.
SDL_RWops* WavStream(std::shared_ptr<const AudioClip> clip, std::string* error = nullptr);

}  // namespace gh::sdl
