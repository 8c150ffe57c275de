// Pictures for the interface: the age emblems, the cards, the stat icons, coins and food, and a
// framed question mark for anything else a record names. All are squares around their centre.
#include <cmath>

#include "game/configs/card_data_config.h"
#include "game/content/art.h"
#include "game/content/card_look.h"
#include "game/content/palette.h"
#include "game/content/unit_look.h"

namespace gh::content {

namespace {

using namespace pal;

// The origin sits at the centre of an icon and y grows upward, so a picture has from -kHalf to
// kHalf on both axes. The drawings below use fixed numbers rather than fractions of kIconSize, so
// a new icon size would move the frame but not the pictures in it.
constexpr float kHalf = kIconSize / 2;

// A plain substring test, case-sensitive and blind to word boundaries, so a short word also
// matches inside a longer one. The callers depend on the order in which they ask.
bool Has(const std::string& s, const char* word) {
  return s.find(word) != std::string::npos;
}

// Paints the whole background, so it has to come before the picture. The outer box stays 3 units
// inside the icon on each side to leave room for its outline.
void Frame(Pen& p, Color top, Color bottom) {
  p.Box({0, 0}, {kIconSize - 6, kIconSize - 6}, 18, Grad{{0, kHalf}, {0, -kHalf}, top, bottom},
        Stroke{kInk.color, 4});
  p.Box({0, 0}, {kIconSize - 18, kIconSize - 18}, 12, Color::Clear(),
        Stroke{Color(1, 1, 1, 0.35f), 2});
}

// Gives every icon the same centred bounds. The callbacks passed in hold copies of what they need,
// so they don't rely on the locals of the function that made them.
void AddIcon(SpriteBook& book, const std::string& id, DrawFn draw) {
  book.Add(id, {-kHalf, -kHalf}, {kHalf, kHalf}, std::move(draw));
}

// ---- little pictures used by several icons ---------------------------------------------------

void SwordGlyph(const Pen& p, float s) {
  // The sword is drawn upright, tip at y 48 and pommel at -27, and the pen does the scaling and
  // tilting. The numbers below can therefore be edited as for a vertical sword.
  Pen q = p.Scaled(s).Turned(-40);
  q.Poly({{-5, -6}, {5, -6}, {4, 40}, {0, 48}, {-4, 40}},
         Grad{{-5, 0}, {5, 0}, kSteelLight, kSteel});
  q.Box({0, -8}, {26, 6}, 2, kGold);
  q.InkedLine({0, -10}, {0, -24}, 6, kLeatherDark);
  q.Circle({0, -27}, 5, kGold);
}

// Two broad blades crossed, bold enough to read as small as a stat icon is shown.
void CrossedBlades(const Pen& p) {
  // One blade is drawn twice at mirrored angles; the second pass lies over the first where they
  // cross.
  for (float a : {-40.0f, 40.0f}) {
    Pen q = p.Turned(a);
    q.Poly({{-9, -14}, {9, -14}, {8, 42}, {0, 56}, {-8, 42}},
           Grad{{-9, 0}, {9, 0}, kSteelLight, kSteel});
    q.Line({0, -10}, {0, 44}, 2.5f, Color(1, 1, 1, 0.6f));
    q.Box({0, -17}, {42, 10}, 4, kGold);
    q.InkedLine({0, -22}, {0, -42}, 10, kLeatherDark);
    q.Circle({0, -48}, 8, kGold);
  }
}

// Traces the heart as a closed curve in 40 steps, then fills it. At t = 0 the height is 13 - 5 - 2
// - 1 = 5, doubled to 10, which is the notch; at t = pi it is -13 - 5 + 2 - 1 = -17, doubled to
// -34, the lower tip. The half width is 16 doubled, or 32, before the scale s.
void HeartGlyph(const Pen& p, float s, Color c) {
  Pen q = p.Scaled(s);
  std::vector<Vec2> pts;
  for (int i = 0; i <= 40; ++i) {
    float t = 2 * kPi * float(i) / 40;
    // The sine is negative for half of the curve. pow accepts a negative base only with a whole
    // exponent, so a fractional one here would give NaN points.
    float x = 16 * std::pow(std::sin(t), 3.0f);
    float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
    pts.push_back({x * 2, y * 2});
  }
  q.Poly(pts, Grad{{-10, 24}, {10, -28}, Mix(c, kWhite, 0.4f), c});
  q.Ellipse({-12, 12}, {6, 4}, Color(1, 1, 1, 0.6f), std::nullopt, 30);
}

// Three copies of one ear fan out from the origin. Each has pairs of grains at heights 4, 13, 22
// and 31, leaning opposite ways, and a single grain at 42 to close the top.
void WheatGlyph(const Pen& p, float s, Color c) {
  Pen q = p.Scaled(s);
  for (float a : {-18.0f, 0.0f, 18.0f}) {
    Pen r = q.Turned(a);
    r.Line({0, -40}, {0, 20}, 3, Shade(c, 0.7f));
    for (int k = 0; k < 4; ++k) {
      float y = 4 + 9.0f * float(k);
      r.Ellipse({-5, y}, {4, 7}, c, kThinInk, 25);
      r.Ellipse({5, y}, {4, 7}, c, kThinInk, -25);
    }
    r.Ellipse({0, 42}, {4, 7}, c, kThinInk);
  }
}

void CoinGlyph(Pen p, Vec2 c, float r) {
  p.Circle(c, r, Grad{c + Vec2(-r, r), c + Vec2(r, -r), Hex(0xfff08a), kGoldDark});
  p.Circle(c, r * 0.72f, Color::Clear(), Stroke{kGoldDark, r * 0.1f});
  p.Poly(StarPoints(c, r * 0.45f, r * 0.2f, 5), Hex(0xfff6b0), std::nullopt);
}

void DrumstickGlyph(const Pen& p, float s) {
  Pen q = p.Scaled(s).Turned(-35);
  // The bone goes first: the meat reaches down to y -10 and so covers the bone's upper end at -6.
  q.InkedLine({0, -30}, {0, -6}, 7, kWhite);
  q.Circle({-5, -34}, 5, kWhite);
  q.Circle({5, -34}, 5, kWhite);
  q.Ellipse({0, 14}, {18, 24}, Grad{{-8, 30}, {8, -8}, Hex(0xe0884a), Hex(0x9a4a22)});
  q.Ellipse({-6, 22}, {5, 8}, Color(1, 1, 1, 0.35f), std::nullopt, 20);
}

void GemGlyph(const Pen& p, float s) {
  Pen q = p.Scaled(s);
  // The two paths after this outline reuse its corners, the widest line at y 10 and the facets
  // running to the tip at -26. Move a corner and the matching path points must follow.
  q.Poly({{-26, 10}, {-14, 24}, {14, 24}, {26, 10}, {0, -26}},
         Grad{{0, 24}, {0, -26}, Hex(0x9af0ff), Hex(0x1a7ad0)});
  q.Path({{-26, 10}, {26, 10}}, 1.5f, Hex(0x0a4a90));
  q.Path({{-14, 24}, {-6, 10}, {0, -26}, {6, 10}, {14, 24}}, 1.5f, Hex(0x0a4a90));
}

// ---- age emblems -----------------------------------------------------------------------------

void AgeStone(Pen& p) {
  // These frame colours, and those of the next three emblems, are repeated in the tables of
  // DrawUnitIcon so that units and emblems of an age match. Only the top colour of the last age
  // differs between the two.
  Frame(p, Hex(0xf2c27a), Hex(0xb0703a));
  p.Circle({0, -10}, 40, Hex(0xffe0a0, 0.6f), std::nullopt);
  Pen q = p.Turned(-30);
  q.InkedLine({0, -44}, {0, 30}, 8, kWood);
  q.Poly({{-4, 38}, {-26, 44}, {-30, 22}, {-4, 18}},
         Grad{{-20, 44}, {-10, 18}, kStoneLight, kStoneDark});
  // The rope is drawn last because it has to pass over both the shaft and the stone head.
  for (float y : {24.0f, 30.0f, 36.0f}) q.Line({-6, y}, {4, y}, 2, kRope);
}

void AgeBronze(Pen& p) {
  Frame(p, Hex(0x9ad0f0), Hex(0x3a80c0));
  // The arc points are filled as one shape, closed by a straight edge from last to first. The
  // helmet is painted next and covers the middle of that edge.
  std::vector<Vec2> crest = ArcPoints({-2, 10}, 40, 170, 20, 12);
  p.Poly(crest, Hex(0xd03a2a));
  // The corners at (22, -12) and (6, -14) cut a notch up from the lower edge, so the frame shows
  // through as the opening below the eye slit.
  p.Poly({{-30, -40},
          {-34, 0},
          {-22, 30},
          {4, 40},
          {30, 26},
          {36, -4},
          {34, -40},
          {22, -40},
          {22, -12},
          {6, -14},
          {4, -40}},
         Grad{{0, 40}, {0, -40}, kBronzeLight, kBronze});
  p.Poly({{6, 0}, {34, -2}, {34, -10}, {6, -8}}, kEye, std::nullopt);
}

void AgeIron(Pen& p) {
  Frame(p, Hex(0xb8dcb0), Hex(0x4a8a48));
  p.Poly({{-34, 40}, {34, 40}, {32, -2}, {0, -46}, {-32, -2}},
         Grad{{-30, 0}, {30, 0}, kSteelLight, kSteel});
  p.Line({0, 36}, {0, -38}, 8, kPlayerSide);
  p.Line({-28, 14}, {28, 14}, 8, kPlayerSide);
}

void AgePowder(Pen& p) {
  Frame(p, Hex(0xe8d4b0), Hex(0xa07850));
  p.Poly({{-40, -8}, {30, 12}, {34, -2}, {-36, -22}}, Grad{{0, 12}, {0, -22}, kTechLight, kIron});
  // The band at the muzzle is turned by 16 degrees to follow the barrel, whose upper edge rises 20
  // over a run of 70. A new slope for the barrel needs a new angle here.
  p.Box({34, 5}, {10, 20}, 3, kIron, kInk, 16);
  p.Circle({-10, -28}, 18, kWoodLight);
  p.Circle({-10, -28}, 5, kIron);
  // The balls stand at x 20, 32 and 44. With a radius of 6, a spacing of 12 makes them just touch.
  for (int k = 0; k < 3; ++k) p.Circle({20 + 12.0f * float(k), -40}, 6, kBlack);
  p.Circle({40, 24}, 10, Hex(0xd0d0d0, 0.8f), std::nullopt);
}

void AgeFuture(Pen& p) {
  Frame(p, Hex(0x5a3a9a), Hex(0x10122e));
  for (Vec2 s : {Vec2(-36, 30), Vec2(30, 38), Vec2(-24, -36), Vec2(36, -20)})
    p.Circle(s, 2, kWhite, std::nullopt);
  Pen q = p.Turned(-35);
  q.Poly({{0, 48}, {14, 20}, {14, -24}, {-14, -24}, {-14, 20}},
         Grad{{-14, 0}, {14, 0}, kWhite, kSteel});
  q.Circle({0, 12}, 7, kCyan);
  q.Poly({{-14, -10}, {-26, -30}, {-14, -24}}, Hex(0xd04040));
  q.Poly({{14, -10}, {26, -30}, {14, -24}}, Hex(0xd04040));
  q.Poly({{-8, -24}, {0, -48}, {8, -24}}, kFire, std::nullopt);
}

// ---- cards -----------------------------------------------------------------------------------

void CardPicture(Pen& p, const std::string& id, const CardDataConfig* card) {
  // The first matching word wins, so the order of this chain is part of its behaviour: an id with
  // both "shield" and "heart" gets the shield. Words in the id come before the card's stat, and
  // the stat is only looked at when there is a card. A star is left for everything else, so some
  // picture is always drawn.
  if (Has(id, "whetstone")) {
    p.Box({0, -24}, {70, 22}, 6, Grad{{0, -14}, {0, -34}, kStoneLight, kStoneDark});
    SwordGlyph(p, 0.9f);
    for (Vec2 s : {Vec2(-10, -6), Vec2(16, -2)})
      p.Poly(StarPoints(s, 8, 3, 4), kFire, std::nullopt);
  } else if (Has(id, "drum")) {
    p.Ellipse({0, -8}, {34, 30}, Grad{{0, 20}, {0, -38}, Hex(0xd06a3a), Hex(0x8a3a1a)});
    p.Ellipse({0, 14}, {34, 10}, Hex(0xf2e4c4));
    for (float x : {-20.0f, 0.0f, 20.0f}) p.Line({x, 8}, {x + 6, -32}, 2, kRope);
    p.InkedLine({-30, 50}, {-6, 18}, 5, kWoodLight);
    p.InkedLine({30, 50}, {8, 18}, 5, kWoodLight);
  } else if (Has(id, "totem")) {
    p.Rect({-20, -48}, {40, 96}, Grad{{-20, 0}, {20, 0}, kWoodLight, kWood});
    for (float y : {24.0f, -12.0f}) {
      p.Circle({-8, y + 4}, 4, kWhite);
      p.Circle({8, y + 4}, 4, kWhite);
      p.Rect({-10, y - 10}, {20, 5}, Hex(0xd03a2a));
    }
    p.Poly({{-20, 40}, {-40, 30}, {-20, 26}}, Hex(0xd03a2a));
    p.Poly({{20, 40}, {40, 30}, {20, 26}}, Hex(0xd03a2a));
  } else if (Has(id, "thunder")) {
    SwordGlyph(p, 1.0f);
    // Painted after the sword so that the bolt crosses in front of the blade.
    p.Poly({{10, 46}, {-8, 8}, {6, 8}, {-10, -40}, {20, 0}, {6, 0}, {22, 46}}, Hex(0xfff06a));
  } else if (Has(id, "leather") || Has(id, "padding")) {
    p.Poly({{-34, 30}, {-14, 40}, {0, 30}, {14, 40}, {34, 30}, {28, -44}, {-28, -44}},
           Grad{{0, 40}, {0, -44}, Hex(0xb07040), Hex(0x6a3a1a)});
    p.Line({0, 28}, {0, -40}, 2, Hex(0x4a2a10));
    for (float y : {10.0f, -10.0f, -30.0f}) p.Line({-24, y}, {24, y}, 1.5f, Hex(0x4a2a10));
  } else if (Has(id, "shield")) {
    p.Circle({0, 0}, 44, Grad{{-20, 30}, {20, -30}, kBronzeLight, kBronzeDark});
    p.Circle({0, 0}, 32, Color::Clear(), Stroke{kBronzeDark, 3});
    p.Circle({0, 0}, 9, kBronzeLight);
  } else if (Has(id, "tent") || Has(id, "heal")) {
    p.Poly({{-46, -40}, {0, 38}, {46, -40}}, Grad{{0, 38}, {0, -40}, kWhite, Hex(0xc8c0b0)});
    p.Poly({{-12, -40}, {0, -6}, {12, -40}}, Hex(0x5a4a3a));
    HeartGlyph(p.Moved({0, 12}), 0.4f, Hex(0x40c060));
  } else if (Has(id, "heart") || Has(id, "titan")) {
    // The glow fades to zero alpha at radius 46, exactly the circle's edge, so no rim shows.
    // Change both radii together.
    p.Circle({0, 0}, 46, Glow{{0, 0}, 46, Hex(0xff8080, 0.6f), Hex(0xff8080, 0)}, std::nullopt);
    HeartGlyph(p, 1.1f, Hex(0xd02a3a));
  } else if (Has(id, "seed") || Has(id, "pouch")) {
    p.Poly({{-32, -40}, {32, -40}, {36, 0}, {12, 22}, {-12, 22}, {-36, 0}},
           Grad{{0, 22}, {0, -40}, Hex(0xd8b880), Hex(0x9a7440)});
    p.InkedLine({-14, 22}, {14, 22}, 5, kRope);
    for (Vec2 s : {Vec2(-6, 34), Vec2(4, 40), Vec2(12, 32)}) p.Ellipse(s, {4, 6}, Hex(0x8a6a2a));
  } else if (Has(id, "irrigation") || Has(id, "water")) {
    p.Rect({-50, -44}, {100, 30}, Hex(0x9a7a4a), std::nullopt);
    p.Rect({-50, -34}, {100, 12}, Hex(0x3aa0e0), std::nullopt);
    p.Poly({{0, 46}, {22, 6}, {18, -6}, {0, -14}, {-18, -6}, {-22, 6}},
           Grad{{0, 46}, {0, -14}, Hex(0xb0f0ff), Hex(0x2a8ad0)});
  } else if (Has(id, "granary") || Has(id, "barn")) {
    p.Rect({-36, -46}, {72, 60}, Grad{{0, 14}, {0, -46}, Hex(0xc04a30), Hex(0x8a2a1a)});
    // The roof starts at y 12 while the wall ends at 14; the overlap of 2 keeps a gap from opening
    // between them.
    p.Poly({{-44, 12}, {0, 46}, {44, 12}}, Hex(0x6a3a22));
    p.Rect({-14, -46}, {28, 36}, Hex(0x4a2a16));
    p.Line({-14, -46}, {14, -10}, 2.5f, kWhite);
    p.Line({14, -46}, {-14, -10}, 2.5f, kWhite);
  } else if (Has(id, "harvest") || Has(id, "golden")) {
    p.Circle({0, 0}, 46, Glow{{0, 0}, 46, Hex(0xfff0a0, 0.6f), Hex(0xfff0a0, 0)}, std::nullopt);
    WheatGlyph(p, 1.0f, kGold);
  } else if (card && card->statType == StatType::UnitHealthMultiplier) {
    HeartGlyph(p, 1.0f, Hex(0xd02a3a));
  } else if (card && card->statType == StatType::FoodProduction) {
    WheatGlyph(p, 1.0f, Hex(0xe8c050));
  } else if (card && card->statType == StatType::UnitDamageMultiplier) {
    SwordGlyph(p, 1.0f);
  } else {
    p.Poly(StarPoints({0, 0}, 44, 20, 5), Grad{{0, 44}, {0, -44}, Hex(0xfff08a), kGoldDark});
  }
}

}  // namespace

void DrawAgeIcon(const std::string& id, AgeStyle style, SpriteBook& book) {
  using Draw = void (*)(Pen&);
  // The style's number is used directly as an index with no range check, so the table must list
  // the functions in the order of the AgeStyle values and grow with them.
  static const Draw kDraw[] = {AgeStone, AgeBronze, AgeIron, AgePowder, AgeFuture};
  Draw draw = kDraw[int(style)];
  AddIcon(book, id, [draw](Pen& p) { draw(p); });
}

// Accepts a null card: the frame then takes the Common colours, and the picture is chosen from the
// id alone, ending in the star.
void DrawCardIcon(const std::string& id, const CardDataConfig* card, SpriteBook& book) {
  const RarityLook look = LookOfRarity(card ? card->cardRarity : Rarity::Common);
  const Color top = look.top, bottom = look.bottom;
  // The callback keeps its own copy, so the caller's card needn't outlive this call. The known
  // flag matters because a default-made config also has some stat type, which must not pick a
  // picture for a card that isn't there.
  CardDataConfig copy = card ? *card : CardDataConfig{};
  const bool known = card != nullptr;
  AddIcon(book, id, [id, copy, known, top, bottom](Pen& p) {
    Frame(p, top, bottom);
    CardPicture(p, id, known ? &copy : nullptr);
  });
}

// Stat icons have no frame, which leaves the glyph the whole square; hence the larger scales here
// than on the cards. An id with none of the words gets a star.
void DrawStatIcon(const std::string& id, SpriteBook& book) {
  AddIcon(book, id, [id](Pen& p) {
    if (Has(id, "health") || Has(id, "heart") || Has(id, "hp")) {
      HeartGlyph(p, 1.3f, Hex(0xe0303c));
    } else if (Has(id, "damage") || Has(id, "attack") || Has(id, "sword")) {
      CrossedBlades(p);
    } else if (Has(id, "food")) {
      DrumstickGlyph(p, 1.4f);
    } else {
      p.Poly(StarPoints({0, 0}, 56, 24, 5), Grad{{0, 56}, {0, -56}, Hex(0xfff08a), kGoldDark});
    }
  });
}

void DrawCoinIcon(const std::string& id, SpriteBook& book) {
  AddIcon(book, id, [id](Pen& p) {
    // The order matters: "xxl" contains "xl" and so must be tested before it, and food is asked
    // first so that its size doesn't turn it into coins. The gem is what remains for an id with
    // none of these words.
    if (Has(id, "food")) {
      DrumstickGlyph(p, 1.5f);
    } else if (Has(id, "xxl")) {
      p.Box({0, -22}, {104, 56}, 8, Grad{{0, 6}, {0, -50}, kWoodLight, kWoodDark});
      // Seven coins run from x -40 to 38, with heights alternating between 10 and 16. They are
      // painted over the box, whose top is at 6, so they seem to heap out of it.
      for (int i = 0; i < 7; ++i)
        CoinGlyph(p, {-40 + 13.0f * float(i), 10 + 6.0f * float(i % 2)}, 14);
      p.Box({0, -18}, {104, 8}, 2, kGoldDark);
      p.Box({0, -30}, {16, 18}, 3, kGold);
    } else if (Has(id, "xl")) {
      p.Poly({{-40, -50}, {40, -50}, {46, -6}, {16, 26}, {-16, 26}, {-46, -6}},
             Grad{{0, 26}, {0, -50}, Hex(0xd8b880), Hex(0x8a6430)});
      p.InkedLine({-18, 24}, {18, 24}, 6, kRope);
      CoinGlyph(p, {0, -14}, 20);
      CoinGlyph(p, {-4, 38}, 14);
      CoinGlyph(p, {14, 34}, 12);
    } else if (Has(id, ".l") || Has(id, "large")) {
      // Builds a pyramid of 3, 2 and 1 coins. Each row starts 15 further right and 26 higher, so
      // the starts are (-30, -30), (-15, -4) and (0, 22). Rows are painted from the bottom, and
      // each overlaps the one below.
      for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 3 - row; ++i)
          CoinGlyph(p, {-30 + 30.0f * float(i) + 15.0f * float(row), -30 + 26.0f * float(row)}, 18);
    } else if (Has(id, ".m") || Has(id, "medium")) {
      CoinGlyph(p, {-16, -14}, 26);
      CoinGlyph(p, {18, -6}, 24);
      CoinGlyph(p, {0, 22}, 26);
    } else if (Has(id, "coin")) {
      CoinGlyph(p, {0, 0}, Has(id, ".s") ? 40.0f : 52.0f);
    } else {
      GemGlyph(p, 1.6f);
    }
  });
}

void DrawUnitIcon(const std::string& id, const UnitLook& look, AgeStyle style, SpriteBook& book) {
  // Both tables are indexed by the style's number without a check, so they need one entry per
  // AgeStyle value, in the same order as kDraw.
  static const Color kTop[] = {Hex(0xf2c27a), Hex(0x9ad0f0), Hex(0xb8dcb0), Hex(0xe8d4b0),
                               Hex(0x7a5aba)};
  static const Color kBottom[] = {Hex(0xb0703a), Hex(0x3a80c0), Hex(0x4a8a48), Hex(0xa07850),
                                  Hex(0x10122e)};
  const Color top = kTop[int(style)], bottom = kBottom[int(style)];
  // The callback holds a pointer to the book it is itself added to, not a copy. The book must
  // therefore stay alive and at the same address for as long as the callback may run. The look is
  // copied.
  const SpriteBook* parts = &book;
  AddIcon(book, id, [look, parts, top, bottom](Pen& p) {
    Frame(p, top, bottom);
    p.Ellipse({0, -40}, {40, 8}, Color(0, 0, 0, 0.25f), std::nullopt);
    // The portrait is fitted to a square 34 smaller than the icon, 17 units a side, which keeps it
    // within the inner line of the frame.
    DrawUnitPortrait(look, *parts, p, kPlayerSide, {kIconSize - 34, kIconSize - 34});
  });
}

// The id serves only as the key; the picture is the same whatever the name.
void DrawPlaceholderIcon(const std::string& id, SpriteBook& book) {
  AddIcon(book, id, [](Pen& p) {
    Frame(p, Hex(0xd0d4dc), Hex(0x80889a));
    p.Path({{-18, 22}, {-12, 36}, {6, 40}, {20, 30}, {18, 12}, {2, 0}, {0, -14}}, 12, kWhite);
    p.Circle({0, -34}, 8, kWhite, std::nullopt);
  });
}

}  // namespace gh::content
