/*
 * Draws the tab icons, padlock, settings symbols and switch faces and adds them to the SpriteBook
 * that the caller passes in. Each draw function works around the origin and paints from back to
 * front, so the order of its calls decides what overlaps. AddTabAndSettingArt ties every function
 * to its id and size; the switch faces are twice as wide as high, the rest are square.
 */
#include "game/content/ui_art_tabs.h"

#include <cmath>
#include <vector>

#include "game/content/palette.h"
#include "game/content/sprite_book.h"

namespace gh::ui_art {

namespace {

using content::Grad;
using content::Hex;
using content::kInk;
using content::Pen;
using content::Stroke;
using namespace content::pal;

constexpr float kIcon = 128;
constexpr float kPi = 3.14159265f;
// The common outline; smaller details use thinner strokes of their own.
const Stroke kRim{kInk.color, 5};

void AddCentred(content::SpriteBook& book, const char* id, Vec2 size, content::DrawFn draw) {
  book.Add(id, size * -0.5f, size * 0.5f, std::move(draw));
}

// ---- tab icons ---------------------------------------------------------------------------------

void Cog(Pen& p) {
  constexpr int kTeeth = 8;
  std::vector<Vec2> rim;
  // Four corners a tooth: two out on the tooth, two down in the gap after it.
  for (int i = 0; i < kTeeth * 4; ++i) {
    // There are 32 steps of 11.25 degrees. The half step back puts the first two corners at -5.6
    // and 5.6 degrees, so a tooth is centred on the x axis.
    const float a = 2 * kPi * (float(i) - 0.5f) / float(kTeeth * 4);
    // Steps 0 and 1 of each four lie on the tooth at 60, steps 2 and 3 in the gap at 44.
    const float r = (i % 4 < 2) ? 60.0f : 44.0f;
    rim.push_back({r * std::cos(a), r * std::sin(a)});
  }
  p.Poly(rim, Grad{{-40, 50}, {40, -50}, kSteelLight, kSteelDark}, kRim);
  p.Circle({0, 0}, 30, Color::Clear(), Stroke{Hex(0x8a949e), 6});
  p.Circle({0, 0}, 17, Hex(0x2a3140), kRim);
  p.Ellipse({-22, 30}, {12, 6}, Color(1, 1, 1, 0.55f), std::nullopt, 35);
}

void Upgrade(Pen& p) {
  const Color barTop = Hex(0x8fd0ff), barBottom = Hex(0x2f6fc0);
  const float heights[] = {34, 58, 82};
  for (int i = 0; i < 3; ++i) {
    const float x = -40 + 40 * float(i);
    // The bars stand on y = -58 and end at -24, 0 and 24. They share one gradient span, so equal
    // heights have equal colours across the bars.
    p.Rect({x - 15, -58}, {30, heights[i]}, Grad{{0, 30}, {0, -58}, barTop, barBottom},
           Stroke{kInk.color, 4}, 5);
  }
  // Drawn after the bars so that the arrow stands in front of them.
  p.Poly({{-14, -4}, {14, -4}, {14, 26}, {36, 26}, {0, 62}, {-36, 26}, {-14, 26}},
         Grad{{0, 62}, {0, -4}, Hex(0xb6ff7a), Hex(0x2fa42a)}, kRim);
  p.Line({-6, 28}, {-6, 2}, 4, Color(1, 1, 1, 0.5f));
}

// One playing card turned about its foot, with a frame of `frame` and a star in its middle.
void CardLeaf(const Pen& pen, float degrees, Color frame) {
  // Moving to the foot, turning and moving back makes (0, -40), the middle of the card's lower
  // edge, the fixed point. At 0 degrees the moves cancel out.
  Pen p = pen.Moved({0, -40}).Turned(degrees).Moved({0, 40});
  p.Box({0, 4}, {62, 88}, 9, Grad{{0, 48}, {0, -40}, content::Mix(frame, kWhite, 0.35f), frame},
        kRim);
  p.Box({0, 4}, {44, 68}, 6, Hex(0x1c2233), std::nullopt);
  p.Poly(content::StarPoints({0, 2}, 17, 7, 5), Grad{{0, 18}, {0, -16}, Hex(0xfff3a0), kGold},
         Stroke{Hex(0x8a5a06), 2});
}

void Cards(Pen& p) {
  CardLeaf(p, 24, Hex(0x4a8ee8));
  CardLeaf(p, -24, Hex(0xa25ae0));
  // The upright card comes last and covers the inner edges of the two tilted ones.
  CardLeaf(p, 0, Hex(0xf0b030));
}

void Shop(Pen& p) {
  // The handle is half an ellipse from (26, 18) over (0, 48) to (-26, 18). It is drawn before the
  // bag, whose top edge at 22 hides both ends.
  std::vector<Vec2> handle;
  for (int i = 0; i <= 12; ++i) {
    const float a = kPi * float(i) / 12;
    handle.push_back({26 * std::cos(a), 18 + 30 * std::sin(a)});
  }
  p.InkedPath(handle, 10, Hex(0xd06a2a));
  p.Poly({{-48, 22}, {48, 22}, {56, -56}, {-56, -56}},
         Grad{{0, 22}, {0, -56}, Hex(0xff9a4a), Hex(0xc0441c)}, kRim);
  p.Rect({-48, 12}, {96, 10}, Color(1, 1, 1, 0.3f), std::nullopt);
  const Vec2 c{0, -18};
  p.Circle(c, 24, Grad{{-20, 6}, {20, -42}, Hex(0xfff07a), kGoldDark}, Stroke{Hex(0x6a4608), 4});
  p.Poly(content::StarPoints(c, 12, 5, 5), Hex(0xfff6c0), std::nullopt);
}

// ---- the padlock -------------------------------------------------------------------------------

void Lock(Pen& p) {
  std::vector<Vec2> shackle;
  for (int i = 0; i <= 14; ++i) {
    const float a = kPi * float(i) / 14;
    shackle.push_back({30 * std::cos(a), 6 + 36 * std::sin(a)});
  }
  // The arc runs from right to left, so the right leg's end goes in front of the first point and
  // the left one's after the last; otherwise the path would cross itself. The body's top at y = 12
  // covers both legs.
  shackle.insert(shackle.begin(), {30, -4});
  shackle.push_back({-30, -4});
  p.InkedPath(shackle, 14, kSteel);
  p.Box({0, -24}, {96, 72}, 14, Grad{{0, 12}, {0, -60}, Hex(0xffd866), Hex(0xc08a12)}, kRim);
  p.Circle({0, -18}, 10, Hex(0x3a2a10), std::nullopt);
  // Overlaps the circle above in the same colour and without an outline, so the two read as one
  // keyhole.
  p.Poly({{-5, -20}, {5, -20}, {8, -44}, {-8, -44}}, Hex(0x3a2a10), std::nullopt);
  p.Ellipse({-28, -2}, {10, 5}, Color(1, 1, 1, 0.55f), std::nullopt);
}

// ---- settings rows and links -------------------------------------------------------------------

void Music(Pen& p) {
  const Color ink = Hex(0xfff2b0);
  const Stroke rim{Hex(0x3a2a10), 4};
  p.Poly({{-22, 40}, {46, 56}, {46, 36}, {-22, 20}}, ink, rim);
  // The beam, stems and heads all sit 16 units higher on the right than on the left. Moving one
  // part means moving the others with it.
  p.Rect({-26, -34}, {8, 70}, ink, rim);
  p.Rect({42, -18}, {8, 70}, ink, rim);
  p.Ellipse({-36, -38}, {18, 13}, ink, rim, 20);
  p.Ellipse({32, -22}, {18, 13}, ink, rim, 20);
}

void Sound(Pen& p) {
  const Stroke rim{Hex(0x1e2430), 4};
  p.Poly({{-52, 18}, {-30, 18}, {2, 46}, {2, -46}, {-30, -18}, {-52, -18}},
         Grad{{0, 46}, {0, -46}, kSteelLight, kSteelDark}, rim);
  for (float r : {20.0f, 38.0f}) {
    std::vector<Vec2> wave;
    for (int i = 0; i <= 10; ++i) {
      // Eleven points from -45 to 45 degrees, centred on x = 10, so the waves open to the right of
      // the speaker.
      const float a = (-45 + 90 * float(i) / 10) * kPi / 180;
      wave.push_back({10 + r * std::cos(a), r * std::sin(a)});
    }
    p.InkedPath(wave, 9, Hex(0x9fe8ff));
  }
}

void Vibration(Pen& p) {
  const Stroke rim{Hex(0x1e2430), 4};
  p.Box({0, 0}, {54, 100}, 12, Grad{{0, 50}, {0, -50}, Hex(0x5a6478), Hex(0x2a3040)}, rim);
  p.Box({0, 4}, {40, 70}, 4, Grad{{0, 40}, {0, -32}, Hex(0x9fe8ff), Hex(0x3a8ad0)}, std::nullopt);
  p.Circle({0, -40}, 4, Hex(0xc9d2e0), std::nullopt);
  // The sign mirrors the zigzag: on both sides it starts 40 units out and its kinks point outward
  // to 48.
  for (float s : {-1.0f, 1.0f}) {
    const float x = 40 * s;
    p.InkedPath({{x, 30}, {x + 8 * s, 15}, {x, 0}, {x + 8 * s, -15}, {x, -30}}, 6, Hex(0xffd866));
  }
}

void Shield(Pen& p) {
  p.Poly({{0, 60}, {50, 42}, {46, -4}, {28, -38}, {0, -60}, {-28, -38}, {-46, -4}, {-50, 42}},
         Grad{{0, 60}, {0, -60}, Hex(0x8ff0a8), Hex(0x1e8a48)}, kRim);
  p.InkedPath({{-22, 2}, {-6, -16}, {24, 22}}, 12, kWhite);
}

// tailSide is -1 for a tail to the lower left and 1 for the lower right. The tail is drawn first,
// with its root inside the box, so the box hides the joint. For the first bubble in Forum the root
// is at y = -4, the box ends at -10 and the tip reaches about (-53, -27).
void Bubble(Pen& p, Vec2 c, Vec2 size, Color top, Color bottom, float tailSide) {
  p.Poly({{c.x + tailSide * size.x * 0.15f, c.y - size.y * 0.4f},
          {c.x + tailSide * size.x * 0.42f, c.y - size.y * 0.78f},
          {c.x + tailSide * size.x * 0.02f, c.y - size.y * 0.4f}},
         bottom, Stroke{kInk.color, 4});
  p.Box(c, size, size.y * 0.4f, Grad{{0, c.y + size.y / 2}, {0, c.y - size.y / 2}, top, bottom},
        Stroke{kInk.color, 4});
}

void Forum(Pen& p) {
  Bubble(p, {-14, 20}, {92, 60}, Hex(0xffb27a), Hex(0xe05a1e), -1);
  // The second bubble overlaps the first, so it must be drawn after it.
  Bubble(p, {18, -22}, {84, 54}, Hex(0xe8f0ff), Hex(0xa8b8d8), 1);
  for (float x : {-8.0f, 18.0f, 44.0f}) p.Circle({x - 8, -22}, 6, Hex(0x3a4660), std::nullopt);
}

// ---- switch faces ------------------------------------------------------------------------------

constexpr Vec2 kSwitchSize{200, 100};

void SwitchFace(Pen& p, bool on) {
  // Half the track's height, 46, which makes its ends full half circles. It also spans the
  // gradients from top to bottom.
  const float r = kSwitchSize.y / 2 - 4;
  const Vec2 track{kSwitchSize.x - 8, kSwitchSize.y - 8};
  const Grad fill = on ? Grad{{0, r}, {0, -r}, Hex(0x7ef06a), Hex(0x2ea02a)}
                       : Grad{{0, r}, {0, -r}, Hex(0x6a7082), Hex(0x3a3f4c)};
  p.Box({0, 0}, track, r, fill, Stroke{Hex(0x14181f), 5});
  // The knob shares its centre with the rounded end of the track: 96 - 46 puts it at 50 or -50.
  // With a radius of 38 it keeps an even margin of 8.
  const float knobX = (track.x / 2 - r) * (on ? 1.0f : -1.0f);
  p.Circle({knobX, 0}, r - 8, Grad{{0, r}, {0, -r}, Hex(0xffffff), Hex(0xcfd6e0)},
           Stroke{Hex(0x14181f), 4});
}

}  // namespace

void AddTabAndSettingArt(content::SpriteBook& book) {
  const Vec2 square{kIcon, kIcon};
  AddCentred(book, kTabSetting, square, Cog);
  AddCentred(book, kTabUpgrade, square, Upgrade);
  AddCentred(book, kTabCard, square, Cards);
  AddCentred(book, kTabShop, square, Shop);
  AddCentred(book, kLock, square, Lock);
  AddCentred(book, kMusic, square, Music);
  AddCentred(book, kSound, square, Sound);
  AddCentred(book, kVibration, square, Vibration);
  AddCentred(book, kShield, square, Shield);
  AddCentred(book, kForum, square, Forum);
  // Both faces have the same size and differ only in fill and knob side, so one can replace the
  // other without a change of layout.
  AddCentred(book, kSwitchOn, kSwitchSize, [](Pen& p) { SwitchFace(p, true); });
  AddCentred(book, kSwitchOff, kSwitchSize, [](Pen& p) { SwitchFace(p, false); });
}

}  // namespace gh::ui_art
