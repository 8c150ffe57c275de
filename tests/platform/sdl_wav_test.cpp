// The music's WAV stream reads the clip's own samples: the same bytes as the WAV file in memory,
// however SDL_mixer seeks and reads it, and the clip lives as long as the stream.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "platform/sdl/sdl_wav.h"

namespace gh::sdl {
namespace {

std::shared_ptr<AudioClip> Clip(int channels, size_t frames) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = "tune";
  clip->channels = channels;
  clip->sampleRate = 22050;
  for (size_t i = 0; i < frames * size_t(channels); ++i)
    clip->samples.push_back(int16_t(int(i * 7919 % 65536) - 32768));
  clip->samples.push_back(5);  // half a frame, which the file leaves out
  return clip;
}

TEST(WavStream, ReadsTheWavBytesWhereverItIsSeekedAndHoldsTheClip) {
  auto clip = Clip(2, 1000);
  const std::vector<uint8_t> file = WavBytes(*clip);
  std::weak_ptr<AudioClip> watch = clip;
  SDL_RWops* rw = WavStream(clip);
  ASSERT_NE(rw, nullptr);
  clip.reset();
  EXPECT_FALSE(watch.expired());  // the stream holds it
  EXPECT_EQ(SDL_RWsize(rw), Sint64(file.size()));

  // Reads across the header's end, in odd pieces, whole items only.
  std::vector<uint8_t> got;
  uint8_t piece[37];
  for (size_t n; (n = SDL_RWread(rw, piece, 1, sizeof piece)) > 0;)
    got.insert(got.end(), piece, piece + n);
  EXPECT_EQ(got, file);

  struct Case {
    Sint64 offset;
    int whence;
    Sint64 at;
  };
  // Each case reads four bytes after its seek.
  for (const Case& c : {Case{40, RW_SEEK_SET, 40}, Case{8, RW_SEEK_CUR, 52},
                        Case{-10, RW_SEEK_END, Sint64(file.size()) - 10},
                        Case{100, RW_SEEK_END, Sint64(file.size())}}) {
    SCOPED_TRACE(c.offset);
    ASSERT_EQ(SDL_RWseek(rw, c.offset, c.whence), c.at);
    uint8_t four[4] = {};
    const size_t left = file.size() - size_t(c.at);
    ASSERT_EQ(SDL_RWread(rw, four, 4, 1), left >= 4 ? 1u : 0u);
    if (left >= 4) {
      EXPECT_EQ(std::vector<uint8_t>(four, four + 4),
                std::vector<uint8_t>(file.begin() + c.at, file.begin() + c.at + 4));
    }
  }
  EXPECT_LT(SDL_RWseek(rw, -1, RW_SEEK_SET), 0);
  EXPECT_EQ(SDL_RWwrite(rw, piece, 1, 1), 0u);

  SDL_RWclose(rw);
  EXPECT_TRUE(watch.expired());  // and lets it go when closed
}

TEST(WavStream, AClipThatMakesNoSenseHasNoStream) {
  auto clip = Clip(1, 10);
  clip->channels = 0;
  std::string error;
  EXPECT_EQ(WavStream(clip, &error), nullptr);
  EXPECT_NE(error.find("tune"), std::string::npos) << error;
}

}  // namespace
}  // namespace gh::sdl
