#include "platform/sdl/sdl_wav.h"

#include "engine/audio/audio_clip.h"

namespace gh::sdl {
namespace {

void Put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
}

void Put16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(uint8_t(v));
  out.push_back(uint8_t(v >> 8));
}

void PutTag(std::vector<uint8_t>& out, const char* tag) {
  out.insert(out.end(), tag, tag + 4);
}

}  // namespace

std::vector<uint8_t> WavBytes(const AudioClip& clip, std::string* error) {
  if (clip.channels < 1 || clip.channels > 8 || clip.sampleRate < 1000 ||
      clip.sampleRate > 384000) {
    if (error)
      *error = "clip \"" + clip.name + "\" has " + std::to_string(clip.channels) + " channels at " +
               std::to_string(clip.sampleRate) + " Hz";
    return {};
  }
  const uint32_t channels = uint32_t(clip.channels), rate = uint32_t(clip.sampleRate);
  const uint32_t dataBytes = uint32_t(clip.frameCount() * channels * 2);  // whole frames only
  std::vector<uint8_t> out;
  out.reserve(44 + dataBytes);
  PutTag(out, "RIFF");
  Put32(out, 36 + dataBytes);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, uint16_t(channels));
  Put32(out, rate);
  Put32(out, rate * channels * 2);
  Put16(out, uint16_t(channels * 2));
  Put16(out, 16);
  PutTag(out, "data");
  Put32(out, dataBytes);
  for (size_t i = 0; i < dataBytes / 2; ++i) Put16(out, uint16_t(clip.samples[i]));
  return out;
}

}  // namespace gh::sdl
