// Quaternion shortcuts give the very bits of the general form they stand in for, so that
// switching to them moves no pixel.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/math.h"

namespace gh {
namespace {

TEST(Quat, AboutZIsEulerAboutZBitForBit) {
  for (float deg : {0.0f, -0.0f, 1.0f, -26.0f, 45.0f, 90.0f, 180.0f, -180.0f, 359.9f, 720.0f, 1e-7f,
                    -3.5e4f, 12.345f, INFINITY, NAN}) {
    const Quat a = Quat::AboutZ(deg), e = Quat::Euler(0, 0, deg);
    EXPECT_EQ(std::bit_cast<uint32_t>(a.x), std::bit_cast<uint32_t>(e.x)) << deg;
    EXPECT_EQ(std::bit_cast<uint32_t>(a.y), std::bit_cast<uint32_t>(e.y)) << deg;
    EXPECT_EQ(std::bit_cast<uint32_t>(a.z), std::bit_cast<uint32_t>(e.z)) << deg;
    EXPECT_EQ(std::bit_cast<uint32_t>(a.w), std::bit_cast<uint32_t>(e.w)) << deg;
  }
}

}  // namespace
}  // namespace gh
