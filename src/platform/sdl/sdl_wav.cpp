/*
 * Puts a WAV header before a clip's 16-bit samples, either in one block of bytes or behind an
 * SDL_RWops that yields the same bytes as it is read. WavHeader checks the format and writes the
 * 44 header bytes for both. The stream's state is a WavSource hung on the SDL_RWops: the callbacks
 * reach it through SourceOf, and StreamClose deletes it.
 */
#include "platform/sdl/sdl_wav.h"

#include <algorithm>
#include <cstring>

#include "engine/audio/audio_clip.h"

namespace gh::sdl {
namespace {

// Lowest byte first on every machine, as WAV requires: 44100, which is 0xAC44, goes out as 44 AC
// 00 00.
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
}

void Put16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(uint8_t(v));
  out.push_back(uint8_t(v >> 8));
}

// Copies four characters without the terminating zero, so the tag must have at least four.
void PutTag(std::vector<uint8_t>& out, const char* tag) {
  out.insert(out.end(), tag, tag + 4);
}

// The RIFF header of the clip's WAV file, and how many bytes of samples follow it (whole frames
// only); false with `error` filled for a clip whose format makes no sense.
bool WavHeader(const AudioClip& clip, std::vector<uint8_t>& out, uint32_t& dataBytes,
               std::string* error) {
  if (clip.channels < 1 || clip.channels > 8 || clip.sampleRate < 1000 ||
      clip.sampleRate > 384000) {
    if (error)
      *error = "clip \"" + clip.name + "\" has " + std::to_string(clip.channels) + " channels at " +
               std::to_string(clip.sampleRate) + " Hz";
    return false;
  }
  const uint32_t channels = uint32_t(clip.channels), rate = uint32_t(clip.sampleRate);
  dataBytes = uint32_t(clip.frameCount() * channels * 2);
  PutTag(out, "RIFF");
  // The RIFF size leaves out its own tag and size field, 8 of the 44 header bytes: 1000 stereo
  // frames make 4000 data bytes and a size of 4036.
  Put32(out, 36 + dataBytes);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, uint16_t(channels));
  Put32(out, rate);
  // Bytes per second, then bytes per frame: 44100 Hz stereo gives 176400 and 4.
  Put32(out, rate * channels * 2);
  Put16(out, uint16_t(channels * 2));
  Put16(out, 16);
  PutTag(out, "data");
  Put32(out, dataBytes);
  return true;
}

// What a WavStream reads: `head`, then `tailBytes` bytes at `tail`.
struct WavSource {
  // Keeps the samples alive for as long as `tail` may point into them.
  std::shared_ptr<const AudioClip> clip;
  std::vector<uint8_t> head;
  const uint8_t* tail = nullptr;
  size_t tailBytes = 0;
  // StreamSeek and StreamRead keep this between 0 and size(), so the count of bytes left never
  // goes negative.
  Sint64 at = 0;

  Sint64 size() const { return Sint64(head.size() + tailBytes); }
};

WavSource& SourceOf(SDL_RWops* rw) {
  return *static_cast<WavSource*>(rw->hidden.unknown.data1);
}

Sint64 SDLCALL StreamSize(SDL_RWops* rw) {
  return SourceOf(rw).size();
}

Sint64 SDLCALL StreamSeek(SDL_RWops* rw, Sint64 offset, int whence) {
  WavSource& s = SourceOf(rw);
  const Sint64 from = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? s.at : s.size();
  const Sint64 to = from + offset;
  // A target before the start or an unknown whence returns -1 and leaves the position alone. One
  // past the end is pulled back to the end instead.
  if (whence < RW_SEEK_SET || whence > RW_SEEK_END || to < 0) return SDL_SetError("bad seek");
  s.at = std::min(to, s.size());
  return s.at;
}

size_t SDLCALL StreamRead(SDL_RWops* rw, void* ptr, size_t size, size_t count) {
  WavSource& s = SourceOf(rw);
  if (size == 0) return 0;
  // Rounds down to whole items: with 10 bytes left, 5 items of 4 bytes become 8 bytes and a result
  // of 2.
  const size_t want = std::min(size * count, size_t(s.size() - s.at)) / size * size;
  auto* out = static_cast<uint8_t*>(ptr);
  // A read across the join takes two passes: from offset 40 with a 44-byte head, 10 bytes come as
  // 4 from the head and 6 from the tail.
  for (size_t done = 0; done < want;) {
    const size_t at = size_t(s.at);
    const bool inHead = at < s.head.size();
    const uint8_t* from = inHead ? s.head.data() + at : s.tail + (at - s.head.size());
    const size_t left = inHead ? s.head.size() - at : s.tailBytes - (at - s.head.size());
    const size_t n = std::min(left, want - done);
    std::memcpy(out + done, from, n);
    done += n;
    s.at += Sint64(n);
  }
  return want / size;
}

size_t SDLCALL StreamWrite(SDL_RWops*, const void*, size_t, size_t) {
  SDL_SetError("the stream is read-only");
  return 0;
}

int SDLCALL StreamClose(SDL_RWops* rw) {
  // The source goes first, since the only pointer to it lies inside the SDL_RWops freed next.
  delete &SourceOf(rw);
  SDL_FreeRW(rw);
  return 0;
}

}  // namespace

std::vector<uint8_t> WavBytes(const AudioClip& clip, std::string* error) {
  std::vector<uint8_t> out;
  uint32_t dataBytes = 0;
  if (!WavHeader(clip, out, dataBytes, error)) return {};
  out.reserve(out.size() + dataBytes);
  for (size_t i = 0; i < dataBytes / 2; ++i) Put16(out, uint16_t(clip.samples[i]));
  return out;
}

SDL_RWops* WavStream(std::shared_ptr<const AudioClip> clip, std::string* error) {
  if (!clip) return nullptr;
  auto source = std::make_unique<WavSource>();
  if (SDL_BYTEORDER == SDL_LIL_ENDIAN) {
    uint32_t dataBytes = 0;
    if (!WavHeader(*clip, source->head, dataBytes, error)) return nullptr;
    // The samples in memory are the file's little-endian 16-bit samples already.
    source->tail = reinterpret_cast<const uint8_t*>(clip->samples.data());
    source->tailBytes = dataBytes;
  } else {
    source->head = WavBytes(*clip, error);
    if (source->head.empty()) return nullptr;
  }
  // Moving the shared pointer does not move the samples, so `tail` stays good.
  source->clip = std::move(clip);
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) {
    if (error) *error = SDL_GetError();
    return nullptr;
  }
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->size = StreamSize;
  rw->seek = StreamSeek;
  rw->read = StreamRead;
  rw->write = StreamWrite;
  rw->close = StreamClose;
  // The stream takes ownership only here; on the returns above, the unique_ptr still frees the
  // source.
  rw->hidden.unknown.data1 = source.release();
  return rw;
}

}  // namespace gh::sdl
