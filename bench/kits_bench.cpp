// Start-up cost of the procedural art and sound kits: a sprite set the size of the game's
// (units, bases, icons of varied complexity), about fifty short sounds and one music loop.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/art/rasterizer.h"
#include "engine/sound/music.h"
#include "engine/sound/synth.h"
#include "support/sound_examples.h"

namespace gh {
namespace {

using art::Shape;
using art::ShapeSprite;

// Twelve hues around the colour wheel, so i and i + 12 give the same colour and i + 6 the opposite
// one. Each channel is a ramp clamped to 0..1, then scaled by `light` and raised by 0.2. For i =
// 0, h is 0 and the ramps give 2, 0 and -2, clamped to 1, 0 and 0: the red (0.8, 0.2, 0.2).
Color Hue(int i, float light = 0.6f) {
  float h = float(i % 12) / 12.0f * 6.0f;
  float r = std::fabs(h - 3) - 1, g = 2 - std::fabs(h - 2), b = 2 - std::fabs(h - 4);
  auto c = [light](float v) { return std::fmin(1.0f, std::fmax(0.0f, v)) * light + 0.2f; };
  return {c(r), c(g), c(b), 1};
}

// Returns 2 * points vertices, alternating between the outer and inner radius. The -kPi / 2 puts
// the first tip straight up, as y grows downwards: centre (48, 50) with outer radius 44 starts at
// (48, 6). Five points give ten vertices, 36 degrees apart.
std::vector<Vec2> Star(Vec2 c, float outer, float inner, int points) {
  std::vector<Vec2> p;
  for (int k = 0; k < points * 2; ++k) {
    float a = kPi * float(k) / float(points) - kPi / 2;
    float r = k % 2 ? inner : outer;
    p.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
  }
  return p;
}

// A fighter facing right, feet at the bottom centre: legs, body, head, arm, weapon, shield.
ShapeSprite Unit(int i) {
  Color body = Hue(i), dark = Hue(i, 0.3f), skin{0.95f, 0.8f, 0.65f, 1};
  ShapeSprite s{128, 128, {}};
  s.shapes.push_back(Shape::Line({56, 88}, {50, 124}, 9, dark));
  s.shapes.push_back(Shape::Line({72, 88}, {80, 124}, 9, dark));
  // The gradient's centre lies up and to the left of the ellipse's own, which makes the body look
  // lit from that side.
  s.shapes.push_back(
      Shape::Ellipse({64, 72}, {20, 26}, art::RadialGradient{{58, 62}, 30, body, dark})
          .WithOutline(Color::Black(), 2.5f));
  s.shapes.push_back(Shape::Circle({64, 34}, 15, skin).WithOutline(Color::Black(), 2));
  s.shapes.push_back(Shape::Polygon({{47, 30}, {64, 14}, {81, 30}, {76, 26}, {52, 26}}, dark)
                         .WithOutline(Color::Black(), 1.5f));
  s.shapes.push_back(Shape::Polyline({{70, 64}, {88, 74}, {98, 62}}, 7, skin));
  // The blade is laid out upright with its grip at the origin, turned by 20 to 59 degrees
  // depending on i, and only then moved to {98, 62}, the last point of the arm, where the hand is.
  Shape blade = Shape::Polygon({{-3, 0}, {3, 0}, {2, -44}, {0, -52}, {-2, -44}},
                               art::LinearGradient{
                                   {0, 0}, {0, -52}, Color(0.6f, 0.6f, 0.65f, 1), Color::White()})
                    .WithOutline(Color(0.2f, 0.2f, 0.25f, 1), 1.2f)
                    .Rotated(float(20 + i % 40))
                    .Moved({98, 62});
  s.shapes.push_back(std::move(blade));
  // Odd fighters carry a shield, a third of the colour wheel away from the body, so the set mixes
  // two levels of complexity.
  if (i % 2)
    s.shapes.push_back(
        Shape::RoundedRect({34, 58}, {16, 30}, 5, Hue(i + 4)).WithOutline(Color::Black(), 2));
  return s;
}

// A fortress: walls, battlements, tower, roof, door, windows, flag.
ShapeSprite Base(int i) {
  Color stone = Hue(i, 0.35f), light = Hue(i, 0.6f);
  ShapeSprite s{200, 180, {}};
  s.shapes.push_back(
      Shape::Rect({20, 70}, {160, 110}, art::LinearGradient{{0, 70}, {0, 180}, light, stone})
          .WithOutline(Color::Black(), 3));
  // Eight battlements 12 wide at a pitch of 20 leave gaps of 8; they run from x = 22 to 174,
  // inside the wall's 20 to 180.
  for (int k = 0; k < 8; ++k)
    s.shapes.push_back(
        Shape::Rect({22.0f + 20 * k, 56}, {12, 16}, stone).WithOutline(Color::Black(), 2));
  s.shapes.push_back(
      Shape::RoundedRect({75, 20}, {50, 90}, 6, light).WithOutline(Color::Black(), 3));
  s.shapes.push_back(
      Shape::Polygon({{68, 24}, {100, 2}, {132, 24}}, Hue(i + 6)).WithOutline(Color::Black(), 2));
  s.shapes.push_back(Shape::RoundedRect({84, 120}, {32, 60}, 14, Color(0.25f, 0.15f, 0.08f, 1)));
  for (int k = 0; k < 3; ++k)
    s.shapes.push_back(Shape::Circle({45.0f + 55 * k, 100}, 7, Color(0.1f, 0.1f, 0.2f, 1)));
  s.shapes.push_back(Shape::Line({100, 2}, {100, -20}, 2, Color::Black(), art::LineCap::Butt));
  s.shapes.push_back(Shape::Polygon({{100, 0}, {130, 8}, {100, 16}}, Hue(i + 2)).Moved({0, 2}));
  return s;
}

// Icons: coins, stars (one self-crossing), arrows and gems.
ShapeSprite Icon(int i) {
  ShapeSprite s{96, 96, {}};
  // Four kinds in turn, so the 60 icons of GameSprites hold 15 of each.
  switch (i % 4) {
    case 0:
      s.shapes.push_back(
          Shape::Circle({48, 48}, 40,
                        art::RadialGradient{
                            {38, 36}, 46, Color(1, 0.95f, 0.5f, 1), Color(0.8f, 0.55f, 0.1f, 1)})
              .WithOutline(Color(0.5f, 0.3f, 0.05f, 1), 4));
      s.shapes.push_back(Shape::Polygon(Star({48, 48}, 22, 10, 5), Color(1, 1, 0.8f, 1)));
      break;
    case 1:
      // Five to seven points, by i % 3: icon 1 has six, icon 5 seven and icon 9 five.
      s.shapes.push_back(
          Shape::Polygon(Star({48, 50}, 44, 20, 5 + i % 3), Hue(i)).WithOutline(Color::Black(), 3));
      break;
    case 2:
      s.shapes.push_back(Shape::Polyline({{10, 80}, {70, 20}}, 6, Hue(i)));
      s.shapes.push_back(Shape::Polygon({{60, 14}, {86, 10}, {82, 36}}, Hue(i, 0.3f)));
      // The outline crosses itself, which exercises the even-odd rule: an area enclosed an even
      // number of times stays unfilled.
      s.shapes.push_back(Shape::Polygon({{4, 70}, {26, 92}, {20, 70}, {26, 76}, {4, 92}},
                                        Hue(i + 3), art::FillRule::EvenOdd));
      break;
    default:
      s.shapes.push_back(Shape::Polygon({{48, 6}, {88, 40}, {48, 90}, {8, 40}},
                                        art::LinearGradient{{8, 6}, {88, 90}, Hue(i), Hue(i + 6)})
                             .WithOutline(Color::White(), 2));
      s.shapes.push_back(
          Shape::Polygon({{48, 6}, {66, 40}, {48, 90}, {30, 40}}, Color(1, 1, 1, 0.3f)));
      break;
  }
  return s;
}

// 150 sprites in all. Bases differ only in hue, so they repeat after twelve; the 60 fighters all
// differ, as their blade angle changes too.
std::vector<ShapeSprite> GameSprites() {
  std::vector<ShapeSprite> sprites;
  for (int i = 0; i < 60; ++i) sprites.push_back(Unit(i));
  for (int i = 0; i < 30; ++i) sprites.push_back(Base(i));
  for (int i = 0; i < 60; ++i) sprites.push_back(Icon(i));
  return sprites;
}

// Ten example recipes in five variants each make 50 sounds. Variant 0 is the recipe as it stands;
// variant 4 has its seed raised by 404 and its frequencies by 28 %.
std::vector<sound::SoundRecipe> GameSounds() {
  using namespace sound;
  std::vector<SoundRecipe> base = {SwordWhoosh(), BowTwang(), ExplosionBoom(), CoinDing(),
                                   ButtonClick(), KickDrum(), SnareDrum(),     HiHat(),
                                   BassVoice(),   LeadVoice()};
  std::vector<SoundRecipe> sounds;
  for (int v = 0; v < 5; ++v)
    for (SoundRecipe r : base) {
      // r is a copy, so each variant is derived from the untouched recipe and the pitch shifts do
      // not build up from one variant to the next.
      r.seed += uint32_t(v * 101);
      for (Layer& l : r.layers) {
        l.startHz *= 1.0f + 0.07f * float(v);
        l.endHz *= 1.0f + 0.07f * float(v);
      }
      sounds.push_back(std::move(r));
    }
  return sounds;
}

// Shared body of the two sprite benchmarks. The shapes are built before the loop, so the timing
// covers rasterising and the release of each image, not the making of the shapes.
void Sprites(benchmark::State& state, float scale) {
  std::vector<ShapeSprite> sprites = GameSprites();
  int64_t pixels = 0;
  for (auto _ : state) {
    for (const ShapeSprite& s : sprites) {
      art::Image img = art::Rasterize(s, scale);
      // Widened before the multiplication, so the product and the running total are both 64-bit.
      pixels += int64_t(img.w) * img.h;
      benchmark::DoNotOptimize(img.rgba.data());
    }
  }
  state.counters["sprites"] = double(sprites.size());
  // The total covers all iterations, and kIsRate divides it by the measured time, which gives a
  // throughput that does not depend on the iteration count.
  state.counters["Mpixels/s"] =
      benchmark::Counter(double(pixels) / 1e6, benchmark::Counter::kIsRate);
}

void BM_RasterizeSprites(benchmark::State& state) {
  Sprites(state, 1.0f);
}
// The same set at scale 2. Mpixels/s can be compared with the run at scale 1 even though the
// images differ in size.
void BM_RasterizeSpritesHiDpi(benchmark::State& state) {
  Sprites(state, 2.0f);
}

void BM_RenderSounds(benchmark::State& state) {
  std::vector<sound::SoundRecipe> sounds = GameSounds();
  double seconds = 0;
  for (auto _ : state)
    for (const sound::SoundRecipe& r : sounds) {
      sound::Pcm pcm = sound::Render(r);
      // Adds up the length of the audio made, not the time spent making it.
      seconds += pcm.Seconds();
      benchmark::DoNotOptimize(pcm.samples.data());
    }
  state.counters["sounds"] = double(sounds.size());
  // Divided by the iterations, this is the playing time of one pass over all the sounds, to set
  // against the time the pass took.
  state.counters["audio s/iter"] = seconds / double(state.iterations());
}

void BM_RenderMusicLoop(benchmark::State& state) {
  sound::MusicPattern music = sound::ExampleMusic();
  for (auto _ : state) {
    sound::Pcm pcm = sound::RenderMusic(music);
    benchmark::DoNotOptimize(pcm.samples.data());
  }
}

// The figure that matters: everything both kits make at start-up, on one core.
void BM_KitsStartup(benchmark::State& state) {
  // All inputs are made before the loop, so only rasterising and rendering are timed, one after
  // the other on the calling thread.
  std::vector<ShapeSprite> sprites = GameSprites();
  std::vector<sound::SoundRecipe> sounds = GameSounds();
  sound::MusicPattern music = sound::ExampleMusic();
  for (auto _ : state) {
    // Each result is a temporary that lives until the end of its statement, so the pointer is
    // valid when DoNotOptimize takes it, and freeing the buffer is part of the measured time.
    for (const ShapeSprite& s : sprites)
      benchmark::DoNotOptimize(art::Rasterize(s, 1.0f).rgba.data());
    for (const sound::SoundRecipe& r : sounds)
      benchmark::DoNotOptimize(sound::Render(r).samples.data());
    benchmark::DoNotOptimize(sound::RenderMusic(music).samples.data());
  }
}

// No iteration count is fixed here, so the library chooses one for each benchmark; the counters
// are therefore rates, per-iteration values or constants.
BENCHMARK(BM_RasterizeSprites)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RasterizeSpritesHiDpi)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderSounds)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderMusicLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KitsStartup)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gh
