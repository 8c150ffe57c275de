/*
 * Draws the interface's pictures with vector pens and registers them by id in a SpriteBook. Panels
 * and buttons are registered once per entry of an aspect table, and the SpriteFor functions apply
 * the same naming to find the entry nearest to a rectangle. Icons are drawn around the origin in a
 * fixed square or, for the hand, a taller box. UiBook gathers all of this, including the tab and
 * card art, and the two Build functions either publish the book at once or hand it to an
 * ArtOnDemand.
 */
#include "game/content/ui_art.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "game/content/palette.h"
#include "game/content/sprite_book.h"
#include "game/content/ui_art_cards.h"
#include "game/content/ui_art_tabs.h"

namespace gh::ui_art {

namespace {

using content::Glow;
using content::Grad;
using content::Hex;
using content::kInk;
using content::Pen;
using content::SpriteBook;
using content::Stroke;
using namespace content::pal;

// Width over height of the stretchable shapes; each one is drawn with its short side this long.
constexpr float kAspects[] = {0.25f, 0.33f, 0.5f, 0.67f, 1, 1.5f, 2, 2.5f, 3, 4, 5, 6, 8, 10, 12};
constexpr float kShortSide = 96;
constexpr float kIcon = 128;

// Registration and lookup both name variants here, which keeps them in step. Aspect 2.5 gives
// base.w25, 0.25 gives base.h40 and 0.33 gives base.h30. Aspect 1 keeps the bare id; the exact
// comparison works because the values come straight from the table.
std::string VariantId(const char* base, float aspect) {
  if (aspect == 1) return base;
  char buf[48];
  if (aspect > 1)
    std::snprintf(buf, sizeof buf, "%s.w%d", base, int(std::lround(aspect * 10)));
  else
    std::snprintf(buf, sizeof buf, "%s.h%d", base, int(std::lround(10 / aspect)));
  return buf;
}

// Nearest by ratio, so 2.4 picks 2.5 and 0.3 picks 0.33.
std::string NearestVariant(const char* base, Vec2 size) {
  // Written as a negated test so that NaN is caught along with zero and negative sizes; all of
  // them get the square shape.
  if (!(size.x > 0) || !(size.y > 0)) return base;
  // Logarithms make the distance one of ratio, so 2:1 and 1:2 are equally far from square. Between
  // 3 and 4 the border is at about 3.46: 3.48 picks 4 although 3 is nearer by subtraction.
  // Anything wider than 12 gets 12.
  const float want = std::log(size.x / size.y);
  float best = kAspects[0];
  for (float a : kAspects)
    if (std::fabs(std::log(a) - want) < std::fabs(std::log(best) - want)) best = a;
  return VariantId(base, best);
}

// Aspect 2.5 gives 240 by 96, and 0.5 gives 96 by 192.
Vec2 VariantSize(float aspect) {
  return aspect >= 1 ? Vec2(kShortSide * aspect, kShortSide)
                     : Vec2(kShortSide, kShortSide / aspect);
}

// The origin is the middle of the picture, so draw functions work in coordinates from minus half
// to plus half the size.
void AddCentred(SpriteBook& book, const std::string& id, Vec2 size, content::DrawFn draw) {
  book.Add(id, size * -0.5f, size * 0.5f, std::move(draw));
}

// ---- stretchable shapes ------------------------------------------------------------------------

// A flat card with a thin rim; its colour is the image's.
void PanelShape(Pen& p, Vec2 size) {
  // The short side is 96 in every variant, so the radius is always 24.
  const float r = std::min(size.x, size.y) * 0.25f;
  p.Box({0, 0}, size, r, Color::White(), Stroke{Hex(0xb4b4b4), 3});
}

// A raised key: a darker lip below a face that is lit from above, with a gloss along its top.
// White, so that the button's state tint alone decides its colour.
void ButtonShape(Pen& p, Vec2 size) {
  const float shortSide = std::min(size.x, size.y);
  const float r = shortSide * 0.34f;
  const float lip = shortSide * 0.12f;
  p.Box({0, 0}, size, r, Hex(0x8c8c8c), Stroke{Hex(0x1e1e24), 3});
  // The face leaves 3 units for the rim on each side and the lip's height at the bottom. On a 96
  // high button it is 78.48 high and, raised by half the lip, its top lands at 45, the value of
  // top below.
  const Vec2 face{size.x - 6, size.y - 6 - lip};
  const float top = size.y / 2 - 3;
  // The radius shrinks by the same 3 units as the inset, which keeps the face's corners parallel
  // to the outer ones.
  p.Box({0, lip / 2}, face, r - 3, Grad{{0, top}, {0, top - face.y}, Hex(0xf4f4f4), Hex(0xc8c8c8)},
        std::nullopt);
  const float glossH = shortSide * 0.16f;
  // The width never falls below the height, so the rounded ends always fit. At a width of 96 the
  // gloss is about 18.2 wide and 15.4 high.
  const Vec2 gloss{std::max(glossH, face.x - 2.2f * r), glossH};
  p.Box({0, top - shortSide * 0.15f}, gloss, glossH / 2, Color(1, 1, 1, 0.55f), std::nullopt);
}

void AddStretchable(SpriteBook& book, const char* base, void (*shape)(Pen&, Vec2)) {
  for (float a : kAspects) {
    const Vec2 size = VariantSize(a);
    // The function pointer and size are captured by value because the drawing may run long after
    // this loop has ended.
    AddCentred(book, VariantId(base, a), size, [shape, size](Pen& p) { shape(p, size); });
  }
}

// ---- icons ------------------------------------------------------------------------------------

void Coin(Pen& p) {
  // Shapes paint over earlier ones, so each icon goes from back to front. A radius of 60 leaves 4
  // units of the 64 unit half-width for the outline.
  p.Circle({0, 0}, 60, Grad{{-40, 50}, {40, -50}, Hex(0xfff07a), Hex(0xc88a12)},
           Stroke{Hex(0x6a4608), 5});
  p.Circle({0, 0}, 44, Color::Clear(), Stroke{Hex(0xa8700e), 5});
  p.Poly(content::StarPoints({0, -2}, 28, 12, 5), Grad{{0, 28}, {0, -28}, Hex(0xfffbd0), kGold},
         Stroke{Hex(0xa8700e), 2});
  p.Ellipse({-24, 30}, {14, 7}, Color(1, 1, 1, 0.55f), std::nullopt, 35);
}

void Gem(Pen& p) {
  const Color deep = Hex(0x0b3f8a);
  p.Poly({{-58, 16}, {-32, 48}, {32, 48}, {58, 16}, {0, -58}},
         Grad{{0, 48}, {0, -58}, Hex(0x9ff4ff), Hex(0x1670d6)}, Stroke{deep, 5});
  p.Poly({{-32, 48}, {-16, 16}, {16, 16}, {32, 48}}, Color(1, 1, 1, 0.35f), std::nullopt);
  // The facet lines stop a little inside the corners, at 56 against 58, so their ends don't poke
  // through the outline.
  p.Path({{-56, 16}, {56, 16}}, 3, deep);
  p.Path({{-30, 46}, {-16, 16}, {0, -54}, {16, 16}, {30, 46}}, 3, deep);
  p.Ellipse({-30, 32}, {8, 4}, Color(1, 1, 1, 0.8f), std::nullopt, 30);
}

// A roast drumstick: the food the unit buttons cost.
void Food(Pen& p) {
  // The drumstick is drawn upright with a turned pen, which tilts all of its shapes together by 40
  // degrees.
  Pen q = p.Turned(40);
  q.InkedLine({0, -54}, {0, -8}, 14, kWhite);
  q.Circle({-9, -58}, 10, kWhite);
  q.Circle({9, -58}, 10, kWhite);
  q.Ellipse({0, 18}, {34, 42}, Grad{{-16, 50}, {16, -16}, Hex(0xeb9450), Hex(0x8f3f18)},
            Stroke{Hex(0x3c1a08), 5});
  q.Ellipse({-12, 30}, {9, 15}, Color(1, 1, 1, 0.4f), std::nullopt, 15);
  q.Circle({14, 4}, 4, Hex(0x6a2c10, 0.7f), std::nullopt);
  q.Circle({6, 34}, 3, Hex(0x6a2c10, 0.7f), std::nullopt);
}

void Close(Pen& p) {
  p.Circle({0, 0}, 60, Grad{{0, 60}, {0, -60}, Hex(0xff6a5a), Hex(0xb81e1e)},
           Stroke{Hex(0x3a0a0a), 5});
  // The sign flips the slope, so the two passes draw the two diagonals of the cross.
  for (float s : {1.0f, -1.0f}) p.InkedLine({-24, -24 * s}, {24, 24 * s}, 18, kWhite);
}

// Takes the pen by value, so the temporary from Turned can be passed directly. The guard is drawn
// after the blade and covers its lower edge.
void Sword(Pen q) {
  q.Poly({{-8, -10}, {8, -10}, {7, 46}, {0, 58}, {-7, 46}},
         Grad{{-8, 0}, {8, 0}, kSteelLight, kSteelDark});
  q.Line({0, -6}, {0, 46}, 2, Color(1, 1, 1, 0.6f));
  q.Box({0, -13}, {40, 9}, 4, kGold);
  q.InkedLine({0, -18}, {0, -40}, 9, kLeather);
  q.Circle({0, -46}, 7, kGold);
}

void Swords(Pen& p) {
  Sword(p.Turned(40));
  Sword(p.Turned(-40));
}

void Disc(Pen& p) {
  // No outline, since a tint would colour it too.
  p.Circle({0, 0}, 62, Color::White(), std::nullopt);
}

void Star(Pen& p) {
  p.Poly(content::StarPoints({0, -4}, 62, 27, 5), Grad{{0, 58}, {0, -60}, Hex(0xfff3a0), kGold},
         Stroke{Hex(0x8a5a06), 5});
  p.Ellipse({-16, 22}, {12, 6}, Color(1, 1, 1, 0.6f), std::nullopt, 30);
}

// Three arcs of a wireless sign above a dot, struck through in red.
void NoSignal(Pen& p) {
  const Color grey = Hex(0xc9d2e0);
  for (float r : {24.0f, 48.0f, 72.0f}) {
    std::vector<Vec2> arc;
    for (int i = 0; i <= 12; ++i) {
      // Thirteen points run from 45 to 135 degrees, with the seventh straight up. All arcs share
      // the dot's centre at (0, -46), so the largest peaks at y = 26.
      const float a = (45 + 90 * float(i) / 12) * 3.14159265f / 180;
      arc.push_back({r * std::cos(a), -46 + r * std::sin(a)});
    }
    p.InkedPath(arc, 13, grey);
  }
  p.Circle({0, -46}, 10, grey);
  p.InkedLine({-50, 42}, {50, -58}, 14, Hex(0xff4a3a));
}

// A gloved hand pointing down; drawn pointing up and turned, its fingertip at the bottom middle.
void Pointer(Pen& pen) {
  // After the half turn, the fingertip drawn at y = 78 lands at -78, just inside the lower edge at
  // -80. Coordinates below are those before the turn.
  Pen p = pen.Turned(180);
  const Stroke ink{kInk.color, 4};
  const Color glove = Hex(0xfdfdfd);
  const Color shade = Hex(0xd4d8e0);
  p.Ellipse({-30, -16}, {14, 28}, glove, ink, -28);
  p.Box({10, -26}, {84, 80}, 28, content::Grad{{0, 14}, {0, -66}, glove, shade}, ink);
  p.Box({46, -6}, {26, 36}, 13, glove, ink);
  p.Box({24, 2}, {28, 38}, 14, glove, ink);
  // The pointing finger comes after the palm and folded fingers so that it lies over them; the
  // cuff then hides the palm's lower edge.
  p.Box({0, 34}, {30, 88}, 15, content::Grad{{-15, 0}, {15, 0}, glove, shade}, ink);
  p.Box({10, -66}, {74, 20}, 6, Hex(0x3a78d8), ink);
}

void Arrow(Pen& p) {
  p.Poly({{-22, 60}, {22, 60}, {22, 4}, {52, 4}, {0, -60}, {-52, 4}, {-22, 4}},
         Grad{{0, 60}, {0, -60}, Hex(0xfff27a), Hex(0xf0a010)}, Stroke{Hex(0x5a3200), 5});
  p.Line({-10, 52}, {-10, 8}, 5, Color(1, 1, 1, 0.5f));
}

void AddIcons(SpriteBook& book) {
  const Vec2 square{kIcon, kIcon};
  AddCentred(book, kCoin, square, Coin);
  AddCentred(book, kGem, square, Gem);
  AddCentred(book, kFood, square, Food);
  AddCentred(book, kClose, square, Close);
  AddCentred(book, kSwords, square, Swords);
  AddCentred(book, kDisc, square, Disc);
  AddCentred(book, kStar, square, Star);
  AddCentred(book, kNoSignal, square, NoSignal);
  // The hand needs a box 160 high, as it reaches 78 units from the centre.
  AddCentred(book, kPointer, {kIcon, kIcon * 1.25f}, Pointer);
  AddCentred(book, kArrow, square, Arrow);
}

}  // namespace

std::string PanelSpriteFor(Vec2 size) {
  return NearestVariant(kPanel, size);
}
std::string ButtonSpriteFor(Vec2 size) {
  return NearestVariant(kButton, size);
}

namespace {

// Both Build functions start from this one list, so they offer the same ids. A new picture has to
// be added here or in one of the functions it calls.
std::unique_ptr<SpriteBook> UiBook() {
  auto book = std::make_unique<SpriteBook>();
  AddStretchable(*book, kPanel, PanelShape);
  AddStretchable(*book, kButton, ButtonShape);
  AddIcons(*book);
  AddTabAndSettingArt(*book);
  AddCardArt(*book);
  return book;
}

}  // namespace

// Design units are canvas pixels here.
void BuildUiArt(float pixelScale, Assets& assets, ContentTextures& textures) {
  UiBook()->Publish(pixelScale, assets, textures);
}

std::unique_ptr<content::ArtOnDemand> BuildUiArtOnDemand(float pixelScale, Assets& assets,
                                                         ContentTextures& textures) {
  // The sprites are published while the book is still owned here; the move then hands it over
  // along with the draw functions needed later. Both steps must get the same pixelScale, so that
  // the images fit the sprites.
  std::unique_ptr<SpriteBook> book = UiBook();
  book->PublishSprites(pixelScale, assets);
  return std::make_unique<content::ArtOnDemand>(std::move(book), pixelScale, textures);
}

}  // namespace gh::ui_art
