// The colours the procedural art shares: materials drawn as they are, and the light greys of
// the parts that the side's colour tints (a tint multiplies, so white shows the full colour).
#pragma once

#include "game/content/pen.h"

namespace gh::content::pal {

// Tinted parts: light to dark.
inline constexpr Color kCloth = Hex(0xf4f4f4);
inline constexpr Color kClothShade = Hex(0xc4c6cc);
inline constexpr Color kClothDark = Hex(0x8e9099);
inline constexpr Color kClothDeep = Hex(0x62646c);

inline constexpr Color kWood = Hex(0x9a6433);
inline constexpr Color kWoodDark = Hex(0x5e3b1a);
inline constexpr Color kWoodLight = Hex(0xc08a52);
inline constexpr Color kStone = Hex(0xa3a39a);
inline constexpr Color kStoneDark = Hex(0x6f6e68);
inline constexpr Color kStoneLight = Hex(0xcfcdc2);
inline constexpr Color kBronze = Hex(0xc98b3b);
inline constexpr Color kBronzeLight = Hex(0xf0c070);
inline constexpr Color kBronzeDark = Hex(0x8a5a22);
inline constexpr Color kSteel = Hex(0xc4ccd4);
inline constexpr Color kSteelLight = Hex(0xeef2f6);
inline constexpr Color kSteelDark = Hex(0x6e7884);
inline constexpr Color kIron = Hex(0x4a4f57);
inline constexpr Color kLeather = Hex(0x7d4b25);
inline constexpr Color kLeatherDark = Hex(0x4e2e15);
inline constexpr Color kFur = Hex(0x8f6a44);
inline constexpr Color kFurDark = Hex(0x5f4229);
inline constexpr Color kGold = Hex(0xf0c43c);
inline constexpr Color kGoldDark = Hex(0xa8801c);
inline constexpr Color kBlack = Hex(0x25252b);
inline constexpr Color kWhite = Hex(0xf7f5ee);
inline constexpr Color kRope = Hex(0xcdb27a);
inline constexpr Color kEye = Hex(0x1c1a1a);
inline constexpr Color kCyan = Hex(0x7ff3ff);
inline constexpr Color kCyanDeep = Hex(0x1ab8e0);
inline constexpr Color kTech = Hex(0x454b55);
inline constexpr Color kTechLight = Hex(0x7b8593);
inline constexpr Color kTechDark = Hex(0x2a2e35);
inline constexpr Color kFire = Hex(0xffb12a);
inline constexpr Color kFireDeep = Hex(0xe8501c);

// The side colours the data gives the first age, used where the art bakes a side in (the bases
// and the unit icons).
inline constexpr Color kPlayerSide = Color(0.25f, 0.55f, 0.95f, 1);
inline constexpr Color kEnemySide = Color(0.85f, 0.25f, 0.2f, 1);

}  // namespace gh::content::pal
